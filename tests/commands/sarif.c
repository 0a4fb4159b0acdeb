#pragma config(Sensor, in1, bumper, sensorTouch)
#pragma config(Sensor, in2, bumper, sensorTouch)
#pragma config(Motor, port2, m, tmotorNone, openLop)
