#pragma config(Motor, port2, , tmotorVex393_MC29, openLop)
