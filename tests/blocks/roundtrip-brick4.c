// options: --platform brick4 --external-controllers
#pragma config(Hubs, S2, HTMotor, none, none, none)
#pragma config(Motor, motorA, , tmotorBrickMedium, openLoop)
#pragma config(Motor, motorD, big, tmotorBrickLarge, PIDControl, reversed, encoder)
#pragma config(Motor, mtr_S2_C1_2, arm, tmotorTetrix, PIDControl, encoder)
#pragma config(MotorPidSetting, motorD, 1, 2, 3, 4, 5, 6, 7, 8)
#pragma config(MotorPidSetting, mtr_S2_C1_2, 255, 255, 65535, 255, 255, 65535, 65535, 65535)

task main()
{
}
