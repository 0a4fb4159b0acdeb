/*
 * One UART_Usage line for UART1 at 115200 baud, then empty main.
 */
#pragma config(UART_Usage, UART1, uartXBeeWiFi, baudRate115200)
task main() {}
