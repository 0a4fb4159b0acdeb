#pragma config(DatalogSeries, 0, "Battery", battery, 10)
task main()
{
}
