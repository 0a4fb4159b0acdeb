/*
 * A potentiometer on in6, a touch sensor and motor left on port2.
 */
#pragma config(Sensor, in6, armAngle, sensorPotentiometer)
#pragma config(Sensor, in3, bumper, sensorTouch)
#pragma config(Motor, port2, left, tmotorStandard, openLoop)
task main() {}
