#pragma config(NetworkDefinition, NetB, Other, ntwkXBee802_15_4, 100, 12, 0013A20040A1B2C9, 2025-06-02)
