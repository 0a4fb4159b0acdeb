/*
 * Data-log series 0 given only the single word speed.
 */
#pragma config(DatalogSeries, 0, speed)
task main() {}
