#pragma config(Motor,  motorA,          left-drive,    tmotorNxt, PIDControl, encoder)
#pragma config(Sensor, S1,     bumper,         sensorTuch)
