// options: --platform nxt --external-controllers
#pragma config(Hubs, S1, HTMotor, HTMotor, HTServo, none)
#pragma config(Hubs, S3, MatrxRbtcs, none, none, none)
#pragma config(Hubs, S4, none, HTMotor, none, none)
#pragma config(Motor, motorA, left, tmotorNxt, PIDControl, driveLeft, encoder)
#pragma config(Motor, motorB, right, tmotorNxt, openLoop, reversed, driveRight)
#pragma config(Motor, motorC, , tmotorNxtEncoderClosedLoop)
#pragma config(Motor, mtr_S1_C1_1, lift, tmotorTetrixEncoderPID, reversed, encoder)
#pragma config(Motor, mtr_S1_C2_2, , tmotorTetrix, openLoop)
#pragma config(Motor, mtr_Matrix_S3_4, spinner, tmotorMatrix, PIDControl, encoder)
#pragma config(MotorPidSetting, motorA, 9, 8, 700, 7, 6, 50, 40, 30)
#pragma config(MotorPidSetting, mtr_Matrix_S3_4, 1, , 2, 3, 4, 5, 6, )

task main()
{
}
