// options: --platform vexi2c
#pragma config(MemorySize, -1, 7, -1)

task main()
{
}
