/*
 * One open-loop standard motor on port1, followed by a single declaration.
 */
#pragma config(Motor, port1, leftMotor, tmotorStandard, openLoop)
int x;
