// the same configuration, written differently
#pragma config(uart_usage, UART1, uartXBeeWiFi, baudRate115200)
task main() {}
