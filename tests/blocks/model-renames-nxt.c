// options: --platform nxt
#pragma config(StandardModel, "NXT Rover")
#pragma config(RenamedStdModelMotor, motorB, grabber)
#pragma config(RenamedStdModelSensor, S4, eye)
#pragma config(RenamedStdModelSensor, S1, bumper)

task main()
{
}
