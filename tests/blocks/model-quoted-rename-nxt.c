// options: --platform nxt
#pragma config(StandardModel, "NXT Rover")
#pragma config(RenamedStdModelSensor, S1, "front bumper")

task main()
{
}
