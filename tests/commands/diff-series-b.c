/*
 * Data-log series 0 given only the single word battery.
 */
#pragma config(DatalogSeries, 0, battery)
task main() {}
