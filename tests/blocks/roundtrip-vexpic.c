// options: --platform vexpic
#pragma config(Motor, port1, left, tmotorNormal, openLoop)
#pragma config(Motor, port2, right, tmotorVex393_MC29, openLoop, reversed, driveRight)
#pragma config(Motor, port8, arm, tmotorServoContinuousRotation, openLoop)

task main()
{
}
