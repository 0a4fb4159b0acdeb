// options: --platform arduino --board 12
#pragma config(Motor, motor_4, drive, tmotorDCMotorPWM, PIDControl, reversed, encoder, IOPins, dgtl4, dgtl7)
#pragma config(Motor, motor_9, pump, tmotorTwoPin, openLoop, IOPins, dgtl9, dgtl2)
#pragma config(Motor, servo_3, tilt, tmotorServoStandard, openLoop, reversed, IOPins, dgtl3, None)

task main()
{
}
