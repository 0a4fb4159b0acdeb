// options: --platform arduino
#pragma config(Servo, srvo_S1_C1_1, claw, tServoStandard, reversed)
