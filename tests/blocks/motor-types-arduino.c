// options: --platform arduino --board 0
#pragma config(Motor, motor1, Audio, tmotorSpeaker, openLoop)
#pragma config(Motor, motor2, b, tmotorNxt, openLoop)
#pragma config(Motor, motor3, c, tmotorNoSuchType, openLoop)

task main()
{
}
