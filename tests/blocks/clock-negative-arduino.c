// options: --platform arduino
#pragma config(CPU_Parameters, x, -5)

task main()
{
}
