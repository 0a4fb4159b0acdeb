// options: --platform arduino
#pragma config(cpu_parameters, anything, fast)

task main()
{
}
