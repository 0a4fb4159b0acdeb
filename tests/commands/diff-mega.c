/*
 * Only a CircuitBoardType line for the Mega board, then an empty main.
 */
#pragma config(CircuitBoardType, typeCktBoardMega)
task main() {}
