// Numeric types shared by the configuration record and the host catalogs.
// They are plain 32-bit integers so that values read from program text and
// values from the catalogs mix without casts; the named constants below are
// the values with a fixed role in the configuration rules. The rule facts that
// the record's readers, the checker and the model's edits all ask about (claimed
// sensor types, optional gripper slots, the drive menu mask, reserved words)
// live here once.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string_view>

typedef int32_t TControllerBoardType;  ///< controller board number, 0 = none
typedef int32_t TMotorTypes;           ///< motor type 0..31, 0 = no motor
typedef int32_t TSensorTypes;          ///< sensor type 0..91, 0 = no sensor
typedef int32_t TSensorModes;          ///< sensor mode, 0 = default
typedef int32_t TServoTypes;           ///< servo type, 0 = none
typedef int32_t TSensorPortHub;        ///< hub (motor/servo controller) type, 0 = none
typedef int32_t TMotorDriveSide;       ///< 0 none, 1 left, 2 right
typedef int32_t TMotorIndex;           ///< motor index 0..35
typedef int32_t TServoIndex;           ///< servo index 0..127
typedef int32_t tSensors;              ///< sensor port 0..97
typedef int32_t TSensorHWTypesMask;    ///< hardware-type mask that filters type names
typedef int32_t TThirdPartyHWMask;     ///< third-party hardware mask of menu rows
typedef int32_t TSerialPortMode;       ///< UART use
typedef int32_t TBaudRate;             ///< UART baud-rate code
typedef int32_t TDriveTrainType;
typedef int32_t TGripperArmType;
typedef int32_t TJoystickDriveType;
typedef int32_t TJoystickAxisScaling;

/// Platform kinds, as returned by CToggles::getPlatformKind().
enum : int32_t {
  platformNone = 0,
  platformNxt = 1,
  platformVexPic = 2,
  platformVexI2c = 3,
  platformArduino = 4,
  platformKind5 = 5,
  platformKind6 = 6,
  platformSharedPorts = 7,
  platformBrick4Motor = 8,
  platformKind9 = 9,
  platformBoard10 = 10,
  platformBoard11 = 11,
  platformBoard12 = 12,
  platformBoard13 = 13,
  platformBoard14 = 14,
};
constexpr int32_t kNumbOfPlatformKinds = 15;
/// The brick platforms, whose sensor ports carry motor/servo controller chains.
constexpr bool bIsBrickPlatform(int32_t nKind) { return nKind == platformNxt || nKind == platformBrick4Motor; }

/// Sensor types that mark a port another device claims (a motor's IO pin, a
/// serial port, a board's fixed pin), never a sensor of its own: a Sensor line
/// naming one stores nothing, and no Sensor line is written for one.
constexpr TSensorTypes kClaimedPinSensorTypes[] = {57, 58, 59, 60, 61, 62, 64, 65, 66, 91};
/// Sensor types of the second port of a two-port sensor: its partner's line
/// brings them back, so they are never written and name no sensor.
constexpr TSensorTypes kSecondPortSensorTypes[] = {56, 81};
/// The sensor type of a port a motor uses on the shared-port platform.
constexpr TSensorTypes kSensorTypeMotorOnSharedPort = 91;

/// True when `nType` is one of `types`.
template <size_t N>
constexpr bool bIsSensorTypeOf(const TSensorTypes (&types)[N], TSensorTypes nType) {
  for (TSensorTypes nEach : types)
    if (nEach == nType) return true;
  return false;
}
/// True for a type that marks a pin another device claims.
constexpr bool bIsClaimedPinSensorType(TSensorTypes nType) { return bIsSensorTypeOf(kClaimedPinSensorTypes, nType); }
/// True for the second port of a two-port sensor.
constexpr bool bIsSecondPortSensorType(TSensorTypes nType) { return bIsSensorTypeOf(kSecondPortSensorTypes, nType); }
/// True for a type that another device puts on a port: never a user's sensor.
constexpr bool bIsClaimedSensorType(TSensorTypes nType) {
  return bIsClaimedPinSensorType(nType) || bIsSecondPortSensorType(nType);
}

/// Hardware-type mask the drive-train, gripper-arm and joystick menus are read with.
constexpr TSensorHWTypesMask kDriveMenuMask = 7;
/// Gripper slots that may stay empty (the second motor of each joint).
constexpr bool kOptionalGripperSlots[] = {false, true, false, true};
/// True when gripper slot `nSlot` may stay without a motor; false outside the four slots.
constexpr bool bIsOptionalGripperSlot(int32_t nSlot) {
  return nSlot >= 0 && nSlot < int32_t(std::size(kOptionalGripperSlots)) && kOptionalGripperSlots[nSlot];
}

/// Keywords of the robot language (C with words of its own): a device name
/// that is one of them would not compile.
constexpr std::string_view kReservedWords[] = {
    "auto",   "bool",     "break",  "byte",   "case",     "char",     "const",    "continue", "default",
    "do",     "double",   "else",   "enum",   "extern",   "false",    "float",    "for",      "goto",
    "if",     "inline",   "int",    "long",   "main",     "register", "restrict", "return",   "sbyte",
    "short",  "signed",   "sizeof", "static", "string",   "struct",   "switch",   "task",     "true",
    "typedef", "ubyte",   "union",  "unsigned", "void",   "volatile", "while",    "word",
};
/// True when `sName` (UTF-8) is a keyword of the robot language.
constexpr bool bIsReservedWord(std::string_view sName) {
  for (std::string_view sWord : kReservedWords)
    if (sWord == sName) return true;
  return false;
}

/// Hub types of the daisy-chain table.
enum : int32_t {
  hubNone = 0,
  hubHTMotor = 1,
  hubHTServo = 2,
  hubMatrxRbtcs = 3,
  hubHTTouch = 4,
  hubMSServo = 5,
  hubMSMotor = 6,
  hubNXTSlave = 7,
};

/// Feature toggle 1: "External Motor/Servo Controllers".
constexpr int kToggleExternalControllers = 1;
/// The level every toggle query passes.
constexpr int kToggleQueryLevel = -10;
