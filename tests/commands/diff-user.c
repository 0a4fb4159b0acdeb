/*
 * UART1 set to user control at 9600 baud, then empty main.
 */
#pragma config(UART_Usage, UART1, uartUserControl, baudRate9600)
task main() {}
