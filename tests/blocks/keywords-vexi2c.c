// options: --platform vexi2c
#pragma config(CLICK, 1, 2)
#pragma config(Start)
#pragma config(analog, dgtl8, whatever)
#pragma config(FirmwareFeatures, fwSounds)
#pragma config(FirmwareFeatures, fwTimedServo)
#pragma config(FirmwareFeatures)
#pragma config(ProgramType, StandaloneWiFi)
#pragma config(JoystickDrive, arcadeDriveLeftStick, axisScalingLinear)

task main()
{
}
