// options: --platform vexi2c
#pragma config(MemorySize, 0, 65535, 4096)

task main()
{
}
