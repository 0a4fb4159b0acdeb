// options: --platform vexpic
#pragma config(UART_Usage, UART1, uartVEXLCD, baudRate9600)

task main()
{
}
