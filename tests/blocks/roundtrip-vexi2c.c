// options: --platform vexi2c
#pragma config(Motor, port2, left, tmotorVex393_MC29, PIDControl, driveLeft, encoderPort, dgtl1)
#pragma config(Motor, port3, right, tmotorVex393_MC29, openLoop, encoderPort, None)
#pragma config(Motor, port4, arm, tmotorVex393_MC29, openLoop, dgtl3)

task main()
{
}
