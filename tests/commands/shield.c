/*
 * A circuit board line and two plug-in board lines, then empty main.
 */
#pragma config(CircuitBoardType, typeCktBoardMega2560)
#pragma config(PluginCircuitBoard, typeShieldSparkfunArdumoto)
#pragma config(PluginCircuitBoard, typeShieldDFRobotMotorOld)
task main() {}
