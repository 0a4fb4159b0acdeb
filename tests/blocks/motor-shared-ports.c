// options: --platform sharedports
#pragma config(Motor, motor1, a, tmotorSharedPort, openLoop, port3)
#pragma config(Motor, motor3, c, tmotorSharedPort, openLoop)

task main()
{
}
