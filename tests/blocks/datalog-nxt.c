// options: --platform nxt
#pragma config(DatalogSeries, 0, "Motor speed", motorA, "", 100)
#pragma config(DatalogSeries, 1, Battery)
#pragma config(DatalogSeries, 2, , x)

task main()
{
}
