// options: --platform arduino
#pragma config(Motor, motor_5, m, tmotorDCMotorPWM, openLoop, IOPins, dgtl5, dgtl4)
#pragma config(Sensor, dgtl5, bump, sensorTouch)

task main()
{
}
