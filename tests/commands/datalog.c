/* Two data-log series lines, split by a blank line, sit between declarations. */
int before;
#pragma config(DatalogSeries, 0, "Light level", light, 50)

#pragma config(DatalogSeries, 1, "Battery", battery, 1000)
int after;
