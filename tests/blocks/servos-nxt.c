// options: --platform nxt --external-controllers
#pragma config(Hubs, S1, HTMotor, HTServo, none, none)
#pragma config(Hubs, S2, MatrxRbtcs, none, none, none)
#pragma config(Servo,  srvo_S1_C2_1,    clawServo,            tServoStandard)
#pragma config(Servo, srvo_Matrix_S2_2, wrist, tServoWinch)
#pragma config(Servo, srvo_Matrix_S2_3, , tServoContinuousRotation)
#pragma config(Servo, srvo_S3_C1_1, lift, tServoStandard)
#pragma config(SrvoPosition, home)
#pragma config(SrvoPosition, grab, 0, 10, , 255, 7, 100, 128, 3)
#pragma config(SrvoPosition, odd, 300, -1, open, , 9, 8, 7, 6, 5)

task main()
{
}
