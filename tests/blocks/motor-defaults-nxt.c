// options: --platform nxt --external-controllers
#pragma config(Hubs, S1, HTMotor, none, none, none)
#pragma config(Motor, motorA, , tmotorNxt, PIDControl, encoder, driveRight)
#pragma config(Motor, motorB, motorB, tmotorNxt, PIDControl, encoder)

task main()
{
}
