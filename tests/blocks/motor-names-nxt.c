// options: --platform nxt
#pragma config(Motor, motorA, "left (main), drive", tmotorNxt, openLoop)
#pragma config(Motor, motorB, say"hi, tmotorNormal, encoder)
#pragma config(Motor, motorC, c, tmotorNxtEncoderClosedLoop, encoder)
#pragma config(Motor, motorC, c, tmotorNxt, PIDControl, openLoop, driveRight, driveNone, reversed)
#pragma config(Motor, motorC, c, tmotorNxt, driveLeft)
#pragma config(Motor, motorC, c, tmotorNxt)

task main()
{
}
