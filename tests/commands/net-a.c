#pragma config(NetworkDefinition, NetA, Leader, ntwkXBee802_15_4, 100, 11, 0013A20040A1B2C3, 2024-05-01)
