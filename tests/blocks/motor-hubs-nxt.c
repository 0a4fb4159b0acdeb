// options: --platform nxt --external-controllers
#pragma config(Hubs, S1, HTMotor, HTServo, none, none)
#pragma config(Hubs, S2, MatrxRbtcs, none, none, none)
#pragma config(Hubs, S4, MSMotor, NXTSlave, HTTouch, MSServo)
#pragma config(Motor, mtr_S1_C1_1, lift, tmotorTetrixEncoderPID, encoder)
#pragma config(Motor, mtr_S1_C1_2, other, tmotorNxt, openLoop)
#pragma config(Motor, mtr_Matrix_S2_2, spin, tmotorMatrix, openLoop)
#pragma config(MotorPidSetting, mtr_S1_C1_1, 9, 0, 0, 0, 0, 0, 0, 1234)
#pragma config(RenamedStdModelMotor, motorB, grabber)
#pragma config(RenameMotor, motorC, lifter)

task main()
{
}
