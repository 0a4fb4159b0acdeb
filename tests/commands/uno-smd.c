#pragma config(CircuitBoardType, typeCktBoardUnoSMD)
