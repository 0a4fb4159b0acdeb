#pragma config(StandardModel, "NXT Rover")
#pragma config(RenamedStdModelMotor, motorB, driver)
