#pragma config(Motor,  port1,           leftMotor,     tmotorNxt, openLoop)
