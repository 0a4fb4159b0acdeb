// options: --platform nxt --external-controllers
#pragma config(Hubs, S1, HTMotor, none, none, none)
#pragma config(DriveTrainMotors, twoWheelDrive, motorB, mtr_S1_C1_1)

task main()
{
}
