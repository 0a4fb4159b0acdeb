// options: --platform vexpic
#pragma config(DriveTrainMotors, hoverDrive, port1)
#pragma config(DriveTrainWheels, 2, 3, 4, 5, 6)
#pragma config(GripperArm, gripperBig)
#pragma config(JoystickDrive, tankDrive, axisScalingCube)

task main()
{
}
