// options: --platform nxt --external-controllers
#pragma config(Hubs, S1, HTServo, none, none, none)
#pragma config(Sensor, S2, "my sensor", sensorTouch)
#pragma config(Servo, srvo_S1_C1_1, "arm (left)", tServoStandard)
#pragma config(SrvoPosition, "open, wide", 10, 20)
#pragma config(DatalogSeries, "a b", x"y, "")

task main()
{
}
