// options: --platform arduino --board 8
#pragma config(CPU_Parameters, ATmega328P, 8000000)
#pragma config(PluginCircuitBoard, typeShieldSparkfunArdumoto)
#pragma config(PluginCircuitBoard, typeShieldDFRobotMotorOld)
#pragma config(PluginCircuitBoard, typeShieldUnknown)
#pragma config(CircuitBoardType, typeCktBoardUnoSMD)
#pragma config(CPU_Parameters, ATmega328P, 12000000)

task main()
{
}
