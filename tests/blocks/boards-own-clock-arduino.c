// options: --platform arduino --board 8
#pragma config(CircuitBoardType, typeCktBoardFIO)
#pragma config(CPU_Parameters, ATmega328P, 16000000)

task main()
{
}
