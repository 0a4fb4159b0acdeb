// options: --platform arduino --board 10
#pragma config(Motor, motor_6, rightWheel, tmotorDCMotorPWM, PIDControl, reversed, IOPins, dgtl6, dgtl7)
#pragma config(Motor, motor_5, a, tmotorDCMotorPWM, openLoop, IOPins, dgtl5, dgtl4)
#pragma config(Motor, motor_3, b, tmotorTwoPin, openLoop, IOPins, dgtl3, dgtl2)
#pragma config(Motor, motor_5, a, tmotorDCMotorPWM, openLoop, IOPins, dgtl5, nowhere)
#pragma config(Motor, servo_9, s, tmotorSharedPort, openLoop)

task main()
{
}
