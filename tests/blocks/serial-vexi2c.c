// options: --platform vexi2c
#pragma config(UART_Usage, UART1, uartVEXLCD, baudRate19200)
#pragma config(UART_Usage, UART2, uartNotUsed, baudRate4800)
#pragma config(I2C_Usage, I2C1, i2cSensors)

task main()
{
}
