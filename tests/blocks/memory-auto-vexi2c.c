// options: --platform vexi2c
#pragma config(MemorySize, auto, 300, 1000)

task main()
{
}
