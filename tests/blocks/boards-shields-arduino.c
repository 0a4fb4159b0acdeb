// options: --platform arduino --board 10
#pragma config(PluginCircuitBoard, typeShieldSparkfunArdumoto)
#pragma config(PluginCircuitBoard, typePluginBoardNone)
#pragma config(PluginCircuitBoard, typeShieldDFRobotMotor)
#pragma config(PluginCircuitBoard, typeShieldParallaxBoeBot)
#pragma config(PluginCircuitBoard, typeShieldDFRobotMotorOld)
#pragma config(CircuitBoardType, typeCktBoardNano)
#pragma config(Motor, motor_5, m, tmotorServoStandard, openLoop)

task main()
{
}
