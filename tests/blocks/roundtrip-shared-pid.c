// options: --platform sharedports
#pragma config(Motor, motor1, left, tmotorSharedPort, PIDControl, encoder, driveLeft)
#pragma config(Motor, motor2, right, tmotorSharedPort, openLoop, reversed, driveRight)
#pragma config(MotorPidSetting, motor1, 3, 1, 500, 12, 0, 25, 55, 900)

task main()
{
}
