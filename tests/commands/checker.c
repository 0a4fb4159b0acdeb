#pragma config(Motor,  port1,           leftMotor,     tmotorNxt, openLoop)
#pragma config(Sensor, in1,    bumper,	sensorTuch)
#pragma config(Sensor, in2,    bumper,         sensorTouch)
