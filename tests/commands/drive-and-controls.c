#pragma config(DriveTrainMotors, twoWheelSkidSteer, port1, port2)
#pragma config(DriveTrainWheels, 2, 1, 1, 0, 0)
#pragma config(GripperArm, gripperArmWithWrist, port3, None, port4, None)
#pragma config(JoystickDrive, tankDrive, axisScalingCubed)
