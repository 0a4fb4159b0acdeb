// options: --platform nxt
#pragma config(NetworkDefinition, RobotNet, Leader, ntwkXBee802_15_4, 0x3332, 0x0C, 0013A20040A1B2C3, 2024-05-01)
#pragma config(NetworkNode, Follower, 0013A20040A1B2C4, 2024-05-02, 0x1944)
#pragma config(NetworkNode, Leader, 0013A20040A1B2C3, 2024-05-01, 0x1A44)
#pragma config(NetworkNode, "Spare bot", 13A20040A1B2C5, , 6468)

task main()
{
}
