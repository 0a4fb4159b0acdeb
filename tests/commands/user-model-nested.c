/* A declaration, a touch sensor on S2, then a nested UserModel line. */
int a;
#pragma config(Sensor, S2, old, sensorTouch)
#pragma config(UserModel, "user-models/outer.txt")
