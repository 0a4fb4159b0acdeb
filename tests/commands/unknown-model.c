#pragma config(StandardModel, "NXT Tribble")
