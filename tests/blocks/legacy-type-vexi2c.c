// options: --platform vexi2c
#pragma config(Motor, port2, m, tmotorReversed, openLoop)

task main()
{
}
