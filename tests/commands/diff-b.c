/*
 * The same ports as diff-a.c, but named right, bumper and arm.
 */
#pragma config(Motor, port2, right, tmotorStandard, openLoop)
#pragma config(Sensor, in3, bumper, sensorTouch)
#pragma config(Sensor, in6, arm, sensorPotentiometer)
task main() {}
