// options: --platform vexi2c
#pragma config(Motor, port2, left, tmotorVex393_MC29, openLoop, encoderPort, I2C_1)
#pragma config(Motor, port3, right, tmotorVex393_MC29, openLoop, encoderPort, nowhere)
#pragma config(Motor, port4, arm, tmotorVex393_MC29, openLoop, I2C_2)
#pragma config(Motor, port5, lift, tmotorVex393_MC29, openLoop, encoderPort, I2C_2)
#pragma config(Motor, port5, lift, tmotorVex393_MC29, openLoop, None)

task main()
{
}
