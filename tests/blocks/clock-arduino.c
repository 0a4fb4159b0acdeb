// options: --platform arduino --board 22
#pragma config(CPU_Parameters, ATmega328P, 16000000)

task main()
{
}
