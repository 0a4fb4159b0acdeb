// options: --platform arduino --board 8
#pragma config(Sensor, dgtl2, sonar, sensorSONAR_inch)
#pragma config(Sensor, dgtl2, button, sensorTouch)
#pragma config(Sensor, dgtl4, , sensorSONAR_SecondPort)
#pragma config(Sensor, dgtl3, sonar, sensorSONAR_mm)
#pragma config(Sensor, dgtl6, pin, sensorUartPin)

task main()
{
}
