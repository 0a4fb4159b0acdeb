// options: --platform arduino --board 12
#pragma config(UART_Usage, UART1, uartXBeeWiFi, baudRate115200, IOPins, anlg0, anlg1)
#pragma config(UART_Usage, UART2, uartNotUsed, baudRate4800)
#pragma config(UART_Usage, UART3, uartCMUCAM, baudRate115200)
#pragma config(I2C_Usage, I2C0, i2cUser, IOPins, dgtl2, dgtl3, more)

task main()
{
}
