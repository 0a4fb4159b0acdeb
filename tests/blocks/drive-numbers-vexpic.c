// options: --platform vexpic
#pragma config(DriveTrainMotors, 8)
#pragma config(GripperArm, 3)
#pragma config(JoystickDrive, 9, 7)

task main()
{
}
