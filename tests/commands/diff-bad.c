/* A declaration, then a UART_Usage line naming UART7, then main. */
int x;
#pragma config(UART_Usage, UART7, uartUserControl, baudRate9600)
task main() {}
