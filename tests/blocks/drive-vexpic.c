// options: --platform vexpic
#pragma config(DriveTrainMotors, fourWheelDrive, port1, port2, port3, port4)
#pragma config(DriveTrainWheels, 4, -1, None, 70000, x)
#pragma config(GripperArm, gripperClawLift, port5, None, port6, bogus)
#pragma config(JoystickDrive, arcadeDriveRightStick, axisScalingSquared)

task main()
{
}
