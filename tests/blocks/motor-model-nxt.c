// options: --platform nxt
#pragma config(StandardModel, "NXT Rover")
#pragma config(RenamedStdModelMotor, motorB, grabber)

task main()
{
}
