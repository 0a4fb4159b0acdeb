/*
 * Applies textual edits (PATH=VALUE, or a JSON list of set operations) to a robot configuration
 * and refuses any edit that the configuration lines could not carry. applyEdits runs every edit
 * through a CEditor on a copy, gathering one message per refused edit. It then checks for empty
 * required drive or gripper slots and gives motors the names and PID settings a reread would.
 * Finally checkBlockReadsBack writes the copy's block, reads it back and compares. The caller's
 * configuration is replaced only when all of these pass. The parse functions validate the shape of
 * the input before any edit is applied.
 */
#include "robotconfig/model/ConfigurationEdits.h"

#include <algorithm>
#include <array>
#include <cstring>

#include <nlohmann/json.hpp>

#include "robotconfig/drive_serial_network/ProgramTypes.h"
#include "robotconfig/drive_serial_network/SerialPorts.h"
#include "robotconfig/host/HostMessages.h"
#include "robotconfig/host/Platform.h"
#include "robotconfig/motors/MotorIOPins.h"
#include "robotconfig/model/ConfigurationDocument.h"
#include "robotconfig/model/ModelWords.h"
#include "robotconfig/program/ProgramText.h"
#include "robotconfig/sensors/ControllerBoards.h"
#include "robotconfig/sensors/SensorMenus.h"

namespace robotconfig::model {

namespace {

/// Longest device name a configuration line keeps.
constexpr size_t kMaxNameLength = kMaxConfigTokenLength;

/// True for the values that remove a device or empty a slot.
bool bIsNone(const std::string &sValue) { return sValue.empty() || sValue == "none" || sValue == "None"; }

/// Reads true/false (also on/off, yes/no, 1/0); false when the word is neither.
bool parseBool(const std::string &sValue, bool &bResult) {
  // Matching is exact and case-sensitive: "True" or "ON" is neither true nor false and makes the
  // caller refuse.
  static constexpr std::array<const char *, 4> kTrue = {"true", "on", "yes", "1"};
  static constexpr std::array<const char *, 4> kFalse = {"false", "off", "no", "0"};
  for (const char *pz : kTrue)
    if (sValue == pz) return bResult = true, true;
  for (const char *pz : kFalse)
    if (sValue == pz) return bResult = false, true;
  return false;
}

/// The words joined for a message, "(none)" when there are none.
std::string joinWords(const std::vector<std::string> &words) {
  // An empty list still gives readable text inside a refusal message.
  if (words.empty()) return "(none on this platform)";
  std::string sText;
  for (const std::string &sWord : words) sText += (sText.empty() ? "" : ", ") + sWord;
  return sText;
}

/// The items of a comma list, each without the spaces around it ("" gives one empty item).
std::vector<std::string> splitList(const std::string &sValue) {
  std::vector<std::string> items;
  size_t nStart = 0;
  // The loop runs once past the last comma, so "a," gives "a" and "", and "" gives a single empty
  // item.
  while (nStart <= sValue.size()) {
    size_t nEnd = sValue.find(',', nStart);
    if (nEnd == std::string::npos) nEnd = sValue.size();
    std::string sItem = sValue.substr(nStart, nEnd - nStart);
    // On an all-space item both erasures clear it, because find_first_not_of returns npos and
    // find_last_not_of(' ') + 1 wraps to 0.
    sItem.erase(0, sItem.find_first_not_of(' '));
    sItem.erase(sItem.find_last_not_of(' ') + 1);
    items.push_back(std::move(sItem));
    nStart = nEnd + 1;
  }
  return items;
}

/// True for a non-empty run of decimal digits.
bool bIsDigits(const std::string &sText) {
  return !sText.empty() && std::all_of(sText.begin(), sText.end(), [](char c) { return c >= '0' && c <= '9'; });
}

/// Reads a comma list of 1..nMost whole numbers in 0..nMax; false with a message in sError.
bool parseNumbers(const std::string &sValue, size_t nMost, long nMax, std::vector<long> &numbers, std::string &sError) {
  numbers.clear();
  for (const std::string &sWord : splitList(sValue)) {
    // The length cap comes before std::stol, so a digit string too long to fit a long is refused
    // rather than converted. An empty item, as from "" or "1,,2", is not digits.
    if (!bIsDigits(sWord) || sWord.size() > 6 || std::stol(sWord) > nMax) {
      sError = "'" + sWord + "' is not a whole number from 0 to " + std::to_string(nMax);
      return false;
    }
    numbers.push_back(std::stol(sWord));
    // Checked after the push, so the message is given on the (nMost+1)th number; fewer numbers
    // than nMost are accepted.
    if (numbers.size() > nMost) {
      sError = "at most " + std::to_string(nMost) + " numbers";
      return false;
    }
  }
  return true;
}

/// "" when the text can name a device in a program; else why not.
std::string nameProblem(const std::string &sName) {
  // Only ASCII letters, digits and '_' count; any other byte, including UTF-8, makes the name
  // fail.
  const auto bStart = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; };
  const auto bInner = [&](char c) { return bStart(c) || (c >= '0' && c <= '9'); };
  if (sName.size() > kMaxNameLength) return "a name has at most 99 characters";
  // The length check runs first. The first character must be a letter or '_'; the whole name must
  // consist of letters, digits and '_'.
  if (!bStart(sName[0]) || !std::all_of(sName.begin(), sName.end(), bInner))
    return "a name starts with a letter or '_' and holds only letters, digits and '_'";
  if (bIsReservedWord(sName)) return "'" + sName + "' is a word of the language";
  return std::string();
}

/// Edits one configuration; each handler refuses with a message in m_sError.
class CEditor {
 public:
  // Holds a reference: the configuration must outlive the editor, and each accepted edit changes
  // it at once.
  explicit CEditor(CHostRobotConfiguration &config) : m_config(config) {}

  /// Applies one edit; false with the reason in error() when refused.
  bool apply(const TEdit &edit);
  const std::string &error() const { return m_sError; }

 private:
  // Returns false so that each handler can write return fail(...); a later refusal overwrites the
  // message.
  bool fail(std::string sMessage) {
    m_sError = std::move(sMessage);
    return false;
  }
  bool editMotor(const std::string &sPort, const std::string &sField, const std::string &sValue);
  bool editSensor(const std::string &sPort, const std::string &sField, const std::string &sValue);
  bool editServo(const std::string &sPort, const std::string &sField, const std::string &sValue);
  bool editBoard(const std::string &sValue);
  bool editPlugins(const std::string &sValue);
  bool editSlots(const std::string &sGroup, const std::string &sField, const std::string &sValue);
  bool editJoystick(const std::string &sField, const std::string &sValue);
  bool editUart(const std::string &sPort, const std::string &sField, const std::string &sValue);
  bool editI2C(const std::string &sPort, const std::string &sField, const std::string &sValue);
  bool editProgramType(const std::string &sValue);
  bool editFirmware(const std::string &sWord, const std::string &sValue);
  bool editPidSettings(int nMotor, const std::string &sValue);
  bool editWheels(const std::string &sValue);
  bool editServoPosition(const std::string &sName, const std::string &sValue);
  bool editHubs(const std::string &sPort, const std::string &sValue);
  bool editDatalog(const std::string &sNumber, const std::string &sValue);
  /// Refuses a name a program could not use or that another device already has.
  bool checkName(const std::string &sName, const std::string &sOwnPort);
  /// The port word of the device that already uses a name; "" when none.
  std::string deviceNamed(const std::string &sName) const;

  // The configuration being edited; applyEdits passes a copy, never the caller's record.
  CHostRobotConfiguration &m_config;
  std::string m_sError;
};

// Searches motors, then sensors, then servos, for a device that carries this name. Motors and
// sensors count only when they have a type; servos count on any valid port. It returns the first
// owner's port word.
std::string CEditor::deviceNamed(const std::string &sName) const {
  const CString sWide = CString::fromUtf8(sName);
  CString sOther;
  for (int n = 0; n < kMaxNumbOfMotors; ++n) {
    m_config.getUserDefinedMotorNameInConfig(n, sOther);
    // A name left on an untyped motor does not block reuse.
    if (sOther == sWide && m_config.getMotorTypeInConfig(n) != 0) return motorPortWord(m_config, n);
  }
  for (int n = 0; n < sensorPortCount(m_config); ++n) {
    m_config.getUserDefinedSensorNameInConfig(n, sOther);
    if (sOther == sWide && m_config.getSensorTypeInConfig(n) != 0) return sensorPortWord(m_config, n);
  }
  for (int n = 0; n < kMaxNumbOfServos; ++n) {
    m_config.getUserDefinedServoNameInConfig(n, sOther);
    if (sOther == sWide && m_config.bIsValidServoPort(n)) return servoPortWord(m_config, n);
  }
  return std::string();
}

// The owner check compares port words: renaming a device to its own current name is accepted,
// since its port matches sOwnPort.
bool CEditor::checkName(const std::string &sName, const std::string &sOwnPort) {
  const std::string sProblem = nameProblem(sName);
  if (!sProblem.empty()) return fail("'" + sName + "' cannot name a device: " + sProblem);
  const std::string sOwner = deviceNamed(sName);
  // For example, naming port2's motor "left" while port1's motor is already "left" fails, and the
  // message names port1.
  if (!sOwner.empty() && sOwner != sOwnPort) return fail("the name '" + sName + "' is already used by " + sOwner);
  return true;
}

bool CEditor::editMotor(const std::string &sPort, const std::string &sField, const std::string &sValue) {
  // A port word the platform or board does not have is refused, and the message lists every valid
  // motor port.
  const int nMotor = findMotorPort(m_config, sPort);
  if (nMotor < 0) {
    std::vector<std::string> ports;
    for (int n = 0; n < kMaxNumbOfMotors; ++n)
      if (m_config.bIsValidMotorPort(n)) ports.push_back(motorPortWord(m_config, n));
    return fail("no motor port '" + sPort + "' on this platform and board; motor ports: " + joinWords(ports));
  }
  bool bFlag = false;
  // Setting the type is the only field that works on an empty port; every other field below needs
  // a type first.
  if (sField == "type") {
    if (bIsNone(sValue)) {
      // Removing a motor frees its name: a named motor without a type would still be written.
      m_config.setMotorTypeInConfig(nMotor, 0);
      m_config.setUserDefinedMotorNameInConfig(nMotor, CString(), emptyLineNumber);
      return true;
    }
    const std::vector<std::string> choices = motorTypeChoices(m_config, nMotor);
    if (std::find(choices.begin(), choices.end(), sValue) == choices.end())
      return fail("'" + sValue + "' is not a motor type port " + sPort + " can take; choose one of: " + joinWords(choices));
    // The word has already been checked against this port's choices; it is resolved with the
    // port's analog-or-digital mask.
    m_config.setMotorTypeInConfig(nMotor, getMotorTypedefNameIndex(CString::fromUtf8(sValue), m_config.getAorDMotorTypeMask(nMotor)));
    // A newly typed motor with no name receives its default name.
    m_config.setEmptyMotorNameToDefaultName(nMotor);
    return true;
  }
  if (m_config.getMotorTypeInConfig(nMotor) <= 0) return fail("port " + sPort + " has no motor; set its type first");
  if (sField == "name") {
    if (!sValue.empty() && !checkName(sValue, sPort)) return false;
    m_config.setUserDefinedMotorNameInConfig(nMotor, CString::fromUtf8(sValue), emptyLineNumber);
    // The line reader gives an empty name the default one; so does the edit.
    m_config.setEmptyMotorNameToDefaultName(nMotor);
    return true;
  }
  // Turning PID control on is refused unless the encoder is already on; turning it off, and the
  // other two flags, are set directly.
  if (sField == "reversed" || sField == "pidControl" || sField == "encoder") {
    if (!parseBool(sValue, bFlag)) return fail("'" + sValue + "' is not true or false");
    if (sField == "reversed") m_config.setMotorReversedInConfig(nMotor, bFlag);
    else if (sField == "encoder") m_config.setMotorEncoderInConfig(nMotor, bFlag);
    else if (bFlag && !m_config.getMotorEncoderInConfig(nMotor)) return fail("PID control needs the motor's encoder");
    else m_config.setMotorPIDControlledInConfig(nMotor, bFlag);
    return true;
  }
  if (sField == "encoderPort") {
    if (!pPlatformData->bPlatformAssociatesEncoderSensorWithMotor())
      return fail("motors on this platform do not name an encoder port");
    // "none" unmaps with -1; any other word must name a sensor port on this board.
    const int nEncoderPort = bIsNone(sValue) ? -1 : findSensorPort(m_config, sValue);
    if (nEncoderPort < 0 && !bIsNone(sValue)) return fail("no sensor port '" + sValue + "' on this board");
    if (nEncoderPort >= 0) m_config.setMotorEncoderInConfig(nMotor, true);
    // Naming a port also turns on the motor's encoder flag; unmapping leaves the flag as it was.
    m_config.setMapEncoderToMotor(nMotor, nEncoderPort);
    // An I2C encoder that no motor uses any more goes, as the next read would drop it.
    m_config.clearUnusedVexI2CEncoders();
    return true;
  }
  if (sField == "pidSettings") return editPidSettings(nMotor, sValue);
  if (sField == "driveSide") {
    // Drive sides are chosen by word, with no "none" shorthand.
    const int nSide = menuValue(nDriveSideMenu, sValue);
    if (nSide < 0) return fail("'" + sValue + "' is not a drive side; choose one of: " + joinWords(menuWords(nDriveSideMenu)));
    m_config.setMotorDriveSideInConfig(nMotor, nSide);
    return true;
  }
  return fail("a motor has no setting '" + sField + "'; settings: type, name, reversed, pidControl, encoder, encoderPort, driveSide, pidSettings");
}

bool CEditor::editSensor(const std::string &sPort, const std::string &sField, const std::string &sValue) {
  const int nPort = findSensorPort(m_config, sPort);
  // An index beyond the port count is refused as well.
  if (nPort < 0 || nPort >= sensorPortCount(m_config)) return fail("no sensor port '" + sPort + "' on this board");
  // The type before this edit; the field checks below depend on it.
  const TSensorTypes nOld = m_config.getSensorTypeInConfig(nPort);
  if (sField == "type") {
    // A pin that a motor, a serial port or the board holds is changed there.
    if (bIsClaimedSensorType(nOld))
      return fail("port " + sPort + " holds " + utf8(getSensorTypeString(nOld)) + ", which the device using it sets");
    if (bIsNone(sValue)) {
      // Removing a sensor frees its name and mode: a named port would still be written as sensorNone.
      m_config.setSensorTypeInConfig(nPort, 0);
      m_config.setSensorModeInConfig(nPort, 0);
      m_config.setUserDefinedSensorNameInConfig(nPort, CString(), emptyLineNumber);
      return true;
    }
    const std::vector<std::string> choices = sensorTypeChoices();
    if (std::find(choices.begin(), choices.end(), sValue) == choices.end())
      return fail("'" + sValue + "' is not a sensor type of this platform; choose one of: " + joinWords(choices));
    m_config.setSensorTypeInConfig(nPort, getSensorTypeIndex(CString::fromUtf8(sValue), true));
    return true;
  }
  // Name and mode need a sensor that this editor owns, so a claimed pin counts as having no
  // sensor.
  if (nOld == 0 || bIsClaimedSensorType(nOld)) return fail("port " + sPort + " has no sensor; set its type first");
  if (sField == "name") {
    if (!sValue.empty() && !checkName(sValue, sPort)) return false;
    m_config.setUserDefinedSensorNameInConfig(nPort, CString::fromUtf8(sValue), emptyLineNumber);
    return true;
  }
  if (sField == "mode") {
    if (bIsNone(sValue)) {
      m_config.setSensorModeInConfig(nPort, 0);
      return true;
    }
    const std::vector<std::string> choices = sensorModeChoices(nOld);
    if (std::find(choices.begin(), choices.end(), sValue) == choices.end())
      return fail("'" + sValue + "' is not a mode of " + utf8(getSensorTypeString(nOld)) + "; choose one of: " + joinWords(choices));
    // The mode has been validated against the current type's choices, so it is resolved against
    // that type.
    m_config.setSensorModeInConfig(nPort, getSensorModeIndex(nOld, CString::fromUtf8(sValue), true));
    return true;
  }
  return fail("a sensor has no setting '" + sField + "'; settings: type, name, mode");
}

bool CEditor::editServo(const std::string &sPort, const std::string &sField, const std::string &sValue) {
  // Servo ports accept type and name edits only.
  const int nServo = findServoPort(m_config, sPort);
  if (nServo < 0) return fail("no servo port '" + sPort + "' on this platform");
  if (sField == "type") {
    if (bIsNone(sValue)) {
      // Removing a servo frees its name; a controller's port keeps only its default line.
      m_config.setServoType(nServo, 0);
      m_config.setUserDefinedServoNameInConfig(nServo, CString(), emptyLineNumber);
      m_config.setEmptyServoNameToDefaultName(nServo);
      return true;
    }
    const std::vector<std::string> choices = servoTypeChoices();
    if (std::find(choices.begin(), choices.end(), sValue) == choices.end())
      return fail("'" + sValue + "' is not a servo type; choose one of: " + joinWords(choices));
    m_config.setServoType(nServo, getServoTypedefNameIndex(CString::fromUtf8(sValue)));
    return true;
  }
  if (sField == "name") {
    if (!sValue.empty() && !checkName(sValue, sPort)) return false;
    m_config.setUserDefinedServoNameInConfig(nServo, CString::fromUtf8(sValue), emptyLineNumber);
    // Clearing the name restores the default name; a non-empty name is stored as given.
    if (sValue.empty()) m_config.setEmptyServoNameToDefaultName(nServo);
    return true;
  }
  return fail("a servo has no setting '" + sField + "'; settings: type, name");
}

bool CEditor::editBoard(const std::string &sValue) {
  // An empty choice list means the platform has no board selection, and that is reported before
  // the word is looked up.
  const std::vector<std::string> choices = boardChoices();
  if (choices.empty()) return fail("this platform has no board selection");
  const int nBoard = menuValue(getArduinoCircuitBoardTypeMenuDefn(), sValue);
  if (nBoard < 0) return fail("'" + sValue + "' is not a board of this platform; choose one of: " + joinWords(choices));
  // Choosing the current board again makes no change and skips the updates.
  if (nBoard == m_config.getCircuitBoardType()) return true;
  m_config.setCircuitBoardType(nBoard);
  // The setter runs first, so the plug-in update sees the new board.
  m_config.updateCircuitBoardAndPlugInBoardTypes();
  // Port words follow the IDE's board; it follows the program's, as when a CircuitBoardType line is read,
  // so that the read-back check sees the ports the new board names.
  m_config.modifyBoardTypeIfDifferentFromIDESetting();
  return true;
}

bool CEditor::editPlugins(const std::string &sValue) {
  // Only Arduino platforms accept plug-in boards.
  if (m_config.getSettings().nPlatformKind != platformArduino) return fail("only Arduino boards take plug-in boards");
  std::array<int32_t, kNumbOfPluginSlots> slots{};
  size_t nSlot = 0, nStart = 0;
  // "none" (or "") leaves every slot at 0. Otherwise each comma-separated word is looked up as it
  // stands, without trimming spaces.
  while (nStart <= sValue.size() && !bIsNone(sValue)) {
    size_t nEnd = sValue.find(',', nStart);
    if (nEnd == std::string::npos) nEnd = sValue.size();
    const std::string sWord = sValue.substr(nStart, nEnd - nStart);
    // For example, "A,,B" looks up an empty word as well, which the menu must know or the edit
    // fails.
    const int nPlugin = menuValue(nPluginCircuitBoardTypes, sWord);
    if (nPlugin < 0)
      return fail("'" + sWord + "' is not a plug-in board; choose from: " + joinWords(menuWords(nPluginCircuitBoardTypes)));
    nStart = nEnd + 1;
    // The menu's "no board" word fills no slot, as a slot the menu leaves at None.
    if (nPlugin == 0) continue;
    if (nSlot >= slots.size()) return fail("a board takes at most 3 plug-in boards");
    slots[nSlot++] = nPlugin;
  }
  // The record has no setter of its own for the slots: the line reader fills them as here.
  const int32_t nClock = m_config.getCpuClockSpeed();
  m_config.settings.nPluginBoardTypes = slots;
  m_config.updateCircuitBoardAndPlugInBoardTypes();
  // The clock speed was read before the update and is set again after it, so changing plug-ins
  // leaves the clock as it was.
  m_config.setCpuClockSpeed(static_cast<unsigned>(nClock));
  return true;
}

bool CEditor::editSlots(const std::string &sGroup, const std::string &sField, const std::string &sValue) {
  if (!pPlatformData->pPlatformParms->bSupportsDriveTrainConfig) return fail("this platform has no drive-train settings");
  const bool bDrive = sGroup == "drive";
  const TDeviceTypeMenuItem *pTable = bDrive ? nDriveTrainTypes : nGripperArmTypes;
  if (sField == "type") {
    // "none" sets type 0, so the drive train or gripper arm takes no motors.
    const int nType = bIsNone(sValue) ? 0 : menuValue(pTable, sValue, kDriveMenuMask);
    if (nType < 0) return fail("'" + sValue + "' is not a type; choose one of: " + joinWords(menuWords(pTable, kDriveMenuMask)));
    if (bDrive) m_config.setDriveTrainType(nType);
    else m_config.setGripperArmType(nType);
    return true;
  }
  // The slot count comes from the type now set, so a type edit should come before its motor edits
  // in the same list.
  const int nCount = bDrive ? m_config.getNumbOfMotorsForDriveTrain() : m_config.getNumbOfMotorsForGripperArm();
  int nSlot = -1;
  // Only "motor" followed by a single digit matches: "motor1" gives slot 0, while "motor0" gives
  // -1 and "motor10" fails the length check.
  if (sField.size() == 6 && sField.compare(0, 5, "motor") == 0) nSlot = sField[5] - '1';
  if (nSlot < 0 || nSlot >= nCount)
    return fail("no slot '" + sField + "'; the type takes motor1 to motor" + std::to_string(nCount));
  int nMotor = -1;
  // "none" empties the slot with index -1; a required slot left empty is caught later by
  // emptySlotProblems.
  if (!bIsNone(sValue)) {
    nMotor = findMotorPort(m_config, sValue);
    if (nMotor < 0) return fail("no motor port '" + sValue + "' on this platform and board");
    // A slot names a motor: a port without one would be written as a Motor line with no type.
    if (m_config.getMotorTypeInConfig(nMotor) <= 0) return fail("port " + sValue + " has no motor; set its type first");
  }
  // The gripper arm takes the same slot rules as the drive train.
  if (bDrive) m_config.setDriveTrainMotorIndex(nSlot, nMotor);
  else m_config.setGripperArmMotorIndex(nSlot, nMotor);
  return true;
}

bool CEditor::editJoystick(const std::string &sField, const std::string &sValue) {
  if (!pPlatformData->pPlatformParms->bSupportsJoystickDriveConfig) return fail("this platform has no joystick drive");
  const bool bType = sField == "type";
  if (!bType && sField != "scaling") return fail("the joystick drive has no setting '" + sField + "'; settings: type, scaling");
  const TDeviceTypeMenuItem *pTable = bType ? nJoystickDriveTypes : nJoystickAxisScalingTypes;
  // "none" means type 0 for the drive type only; for scaling, "none" is looked up in the menu like
  // any other word.
  const int nValue = bIsNone(sValue) && bType ? 0 : menuValue(pTable, sValue, kDriveMenuMask);
  if (nValue < 0) return fail("'" + sValue + "' is not offered; choose one of: " + joinWords(menuWords(pTable, kDriveMenuMask)));
  if (bType) m_config.setJoystickMotorDriveType(nValue);
  else m_config.setJoystickMotorAxisScaling(nValue);
  return true;
}

bool CEditor::editUart(const std::string &sPort, const std::string &sField, const std::string &sValue) {
  // The port word is looked up in the UART index table and must fall within both the board's UART
  // count and the table's size.
  const int nPort = menuValue(nUartIndex, sPort);
  if (nPort < 0 || nPort >= std::min(m_config.getMaxNumbOfUARTPorts(), kMaxNumbOfSerialPorts))
    return fail("no UART '" + sPort + "' on this board");
  if (sField == "use") {
    const int nMode = menuValue(nUARTTypes, sValue);
    if (nMode < 0) return fail("'" + sValue + "' is not a UART use; choose one of: " + joinWords(menuWords(nUARTTypes)));
    m_config.setUARTType(nPort, nMode);
    // Choosing a use also resets the baud rate to that use's default, so a baud edit in the same
    // list must come after it.
    m_config.setBaudRate(nPort, getDefaultBaudRateForUartMode(nMode));
    // A UART_Usage line claims the port's pins whatever its use.
    m_config.setUartIOPinsInConfig(nPort);
    return true;
  }
  if (sField == "baud") {
    const int nBaud = menuValue(nUARTBaudRates, sValue);
    if (nBaud < 0) return fail("'" + sValue + "' is not a baud rate; choose one of: " + joinWords(menuWords(nUARTBaudRates)));
    m_config.setBaudRate(nPort, nBaud);
    // A baud change claims the port's pins again, as a use change does.
    m_config.setUartIOPinsInConfig(nPort);
    return true;
  }
  return fail("a UART has no setting '" + sField + "'; settings: use, baud");
}

bool CEditor::editI2C(const std::string &sPort, const std::string &sField, const std::string &sValue) {
  const int nPort = menuValue(nI2CIndex, sPort);
  if (nPort < 0 || nPort >= std::min(m_config.getMaxNumbOfI2CPorts(), kMaxNumbOfSerialPorts))
    return fail("no I2C port '" + sPort + "' on this board");
  if (sField != "use") return fail("an I2C port has no setting '" + sField + "'; settings: use");
  // Unlike the UART, I2C has no rate; its use is the only field.
  const int nMode = menuValue(nI2CTypes, sValue);
  if (nMode < 0) return fail("'" + sValue + "' is not an I2C use; choose one of: " + joinWords(menuWords(nI2CTypes)));
  // The record keeps the use without a setter; the I2C_Usage reader stores it so too.
  m_config.settings.nI2CMode[size_t(nPort)] = nMode;
  // Claims the port's pins after storing the use, as a UART edit does.
  m_config.setI2CIOPinsInConfig(nPort);
  return true;
}

bool CEditor::editProgramType(const std::string &sValue) {
  // The word must be in the program-type menu; whether the lines can carry it is checked next.
  const int nType = menuValue(nProgramTypes, sValue);
  if (nType < 0) return fail("'" + sValue + "' is not a program type; choose one of: " + joinWords(menuWords(nProgramTypes)));
  // Only some platforms and values have a ProgramType line; a value no line
  // carries would be lost on writing.
  CHostRobotConfiguration written(m_config);
  written.settings.nProgramType = nType;
  CString sBlock;
  written.buildSourceCodeForConfiguration(sBlock, false);
  if (!findWrittenDevices(written, sBlock).keywords.count(configTypeProgramType))
    return fail("the configuration lines of this platform cannot carry program type '" + sValue + "'");
  m_config.settings.nProgramType = nType;
  return true;
}

bool CEditor::editFirmware(const std::string &sWord, const std::string &sValue) {
  bool bOn = false;
  if (!parseBool(sValue, bOn)) return fail("'" + sValue + "' is not true or false");
  // Feature words are matched exactly against the feature table, and the flag is reached through
  // its member pointer.
  for (const TFirmwareFeature &feature : kFirmwareFeatures)
    if (sWord == feature.pzWord) {
      m_config.settings.*(feature.pFlag) = bOn ? 1 : 0;
      return true;
    }
  return fail("no firmware feature '" + sWord + "'; features: fwTimedServo, fwSounds");
}

bool CEditor::editPidSettings(int nMotor, const std::string &sValue) {
  // "default", "none" and "" all restore the defaults for the motor's current type, whether or not
  // PID control is on.
  if (sValue == "default" || bIsNone(sValue)) {
    m_config.setMotorPidSettingsDefaultInConfig(nMotor, m_config.getMotorTypeInConfig(nMotor));
    return true;
  }
  // The MotorPidSetting line is written only for a motor under PID control.
  if (!m_config.getMotorPIDControlledInConfig(nMotor)) return fail("PID settings need PID control turned on for the motor");
  std::vector<long> numbers;
  std::string sError;
  // The list is capped at eight numbers, each up to 65535. Fewer than eight passes the parse with
  // no message, so the generic format message is given.
  if (!parseNumbers(sValue, 8, 65535, numbers, sError) || numbers.size() != 8)
    return fail(sError.empty() ? "PID settings are eight numbers B1,B2,B3,B4,W1,W2,W3,W4, or default" : sError);
  // Only B1 to B4 have this lower limit, because they are stored in 8 bits: "256,0,0,0,0,0,0,0"
  // fails here.
  if (std::any_of(numbers.begin(), numbers.begin() + 4, [](long n) { return n > 255; }))
    return fail("the first four PID settings (B1 to B4) are from 0 to 255");
  TPidSettings pid{};
  // Every value has been range-checked, so these casts do not truncate.
  pid.B1 = uint8_t(numbers[0]), pid.B2 = uint8_t(numbers[1]), pid.B3 = uint8_t(numbers[2]), pid.B4 = uint8_t(numbers[3]);
  pid.W1 = uint16_t(numbers[4]), pid.W2 = uint16_t(numbers[5]), pid.W3 = uint16_t(numbers[6]), pid.W4 = uint16_t(numbers[7]);
  m_config.setMotorPidSettings(nMotor, pid);
  return true;
}

bool CEditor::editWheels(const std::string &sValue) {
  std::vector<long> numbers;
  std::string sError;
  // The most numbers accepted is the wheel array's size; wheels left out are set to 0 below, so
  // "4,6" on a larger array stores 4, 6, then zeros.
  if (!parseNumbers(sValue, m_config.settings.nDriveTrainWheels.size(), 65535, numbers, sError)) return fail(sError);
  // The record has no setter for the wheels: the DriveTrainWheels reader stores them so too.
  for (size_t n = 0; n < m_config.settings.nDriveTrainWheels.size(); ++n)
    m_config.settings.nDriveTrainWheels[n] = uint16_t(n < numbers.size() ? numbers[n] : 0);
  return true;
}

bool CEditor::editServoPosition(const std::string &sName, const std::string &sValue) {
  const std::string sProblem = nameProblem(sName);
  if (!sProblem.empty()) return fail("'" + sName + "' cannot name a position set: " + sProblem);
  TConfigurationSettings &settings = m_config.settings;
  // The stored count is clamped, so an out-of-range count cannot index past the arrays.
  const int nCount = std::clamp(settings.nNumbOfServoPositions, 0, kMaxNumbOfServoPositionSets);
  int nSet = 0;
  while (nSet < nCount && m_config.sServoPositionNames[size_t(nSet)] != CString::fromUtf8(sName)) ++nSet;
  // The record keeps the sets without setters; the SrvoPosition reader stores them so too.
  if (bIsNone(sValue)) {
    // Removal needs an existing set; for a new name, nSet equals nCount.
    if (nSet == nCount) return fail("no servo position set '" + sName + "'");
    // Later sets move down one place: for sets A, B, C, removing B leaves A, C and a count of 2.
    for (int n = nSet; n + 1 < nCount; ++n) {
      m_config.sServoPositionNames[size_t(n)] = m_config.sServoPositionNames[size_t(n + 1)];
      settings.nServoPositions[size_t(n)] = settings.nServoPositions[size_t(n + 1)];
    }
    // nCount is at least 1 here, because a set was found.
    m_config.sServoPositionNames[size_t(nCount - 1)].Empty();
    // The freed set holds what a record that never read it holds.
    settings.nServoPositions[size_t(nCount - 1)] = CHostRobotConfiguration().getSettings().nServoPositions[size_t(nCount - 1)];
    // The last slot, now freed, was reset above to the value a fresh record holds.
    settings.nNumbOfServoPositions = nCount - 1;
    return true;
  }
  std::vector<long> numbers;
  std::string sError;
  // At most one number per position in a set, each from 0 to 255; "" fails because an empty item
  // is not digits.
  if (!parseNumbers(sValue, kNumbOfServoPositionsPerSet, 255, numbers, sError)) return fail(sError);
  // A new name when every set is in use; replacing an existing set is still allowed.
  if (nSet == kMaxNumbOfServoPositionSets) return fail("a program holds at most 40 servo position sets");
  std::array<uint8_t, kNumbOfServoPositionsPerSet> positions;
  // A position the set leaves out is the middle one, as the reader takes an empty one.
  positions.fill(128);
  // For example, "10,20" gives 10, 20 and then 128 in every remaining position.
  for (size_t n = 0; n < numbers.size() && n < positions.size(); ++n) positions[n] = uint8_t(numbers[n]);
  m_config.sServoPositionNames[size_t(nSet)] = CString::fromUtf8(sName);
  settings.nServoPositions[size_t(nSet)] = positions;
  // Only a new name increases the count; a matching name replaces its set where it stands.
  if (nSet == nCount) settings.nNumbOfServoPositions = nCount + 1;
  return true;
}

bool CEditor::editHubs(const std::string &sPort, const std::string &sValue) {
  static constexpr const char *kHubPorts[] = {"S1", "S2", "S3", "S4"};
  // The platform and toggle checks come before the port is used, so a bad port on a platform
  // without chains reports the platform instead.
  const auto found = std::find(std::begin(kHubPorts), std::end(kHubPorts), sPort);
  if (!bIsBrickPlatform(m_config.getSettings().nPlatformKind)) return fail("only brick platforms take controller chains");
  if (found == std::end(kHubPorts)) return fail("no sensor port '" + sPort + "' for a controller chain; ports: S1, S2, S3, S4");
  if (!pToggles->bIsToggleEnabled(kToggleExternalControllers, kToggleQueryLevel))
    return fail("controller chains need \"External Motor/Servo Controllers\" turned on");
  std::array<TSensorPortHub, kNumbOfHubChainPositions> chain{};
  size_t nPosition = 0;
  // "none" or "" empties the chain, and any position not given stays 0.
  for (const std::string &sWord : bIsNone(sValue) ? std::vector<std::string>() : splitList(sValue)) {
    int nHub = -1;
    // The loop does not break, so if two table entries share a word, the later index wins.
    for (int n = 0; pzMuxTypes[n] != nullptr; ++n)
      if (sWord == utf8(pzMuxTypes[n])) nHub = n;
    if (nHub < 0) {
      std::vector<std::string> words;
      for (int n = 0; pzMuxTypes[n] != nullptr; ++n) words.push_back(utf8(pzMuxTypes[n]));
      return fail("'" + sWord + "' is not a controller; choose from: " + joinWords(words));
    }
    // The chain array's size caps the number of controllers.
    if (nPosition >= chain.size()) return fail("a chain holds at most 4 controllers");
    chain[nPosition++] = nHub;
  }
  // Devices on controllers the chain loses go with them: no line could name them any more.
  const int nPort = int(found - std::begin(kHubPorts));
  // Read before the chain is replaced below, to find the controllers that are being lost.
  const auto &old = m_config.getSettings().nSensorPortHubs[size_t(nPort)];
  for (int nPos = 0; nPos < kNumbOfHubChainPositions; ++nPos) {
    const TSensorPortHub nHub = old[size_t(nPos)];
    // A position keeps its devices when its controller is unchanged, and an empty old position has
    // none to lose.
    if (nHub == chain[size_t(nPos)] || nHub <= 0) continue;
    // Every motor and servo on a lost or replaced controller loses its type and name.
    for (int m = 0; m < m_config.getMotorMuxNumbOfMotors(nHub); ++m) {
      const int nMotor = m_config.getDeviceIndexOnMotorHub(nHub, nPort, nPos, m);
      // Skips any device position that has no motor index.
      if (!CRobotConfigurationBasic::bIsMotorIndex(nMotor)) continue;
      m_config.setMotorTypeInConfig(nMotor, 0);
      m_config.setUserDefinedMotorNameInConfig(nMotor, CString(), emptyLineNumber);
    }
    for (int n = 0; n < m_config.getServoMuxNumbOfServos(nHub); ++n) {
      const int nServo = m_config.getDeviceIndexOnServoHub(nHub, nPort, nPos, n);
      if (!CRobotConfigurationBasic::bIsServoIndex(nServo)) continue;
      m_config.setServoType(nServo, 0);
      m_config.setUserDefinedServoNameInConfig(nServo, CString(), emptyLineNumber);
    }
  }
  // The record has no setter for a chain: the Hubs reader stores it so, and the sensor port follows.
  m_config.settings.nSensorPortHubs[size_t(nPort)] = chain;
  // Runs after the chain is stored: the sensor ports and default device names are worked out from
  // the new chains.
  m_config.configureNXTSensorPortsForTetrixHubs();
  m_config.configureDefaultMotorAndServoNamesForEquippedHubs(true);
  return true;
}

bool CEditor::editDatalog(const std::string &sNumber, const std::string &sValue) {
  std::vector<std::vector<CString>> series = m_config.getDatalogSeries();
  // Up to three digits are read, so the number cannot overflow; anything else, including "0",
  // gives 0 and is refused below.
  const size_t nSeries = bIsDigits(sNumber) && sNumber.size() < 4 ? size_t(std::stoi(sNumber)) : 0;
  // One past the last series adds a new series; for example, with two series, 3 adds and 4 is
  // refused.
  if (nSeries < 1 || nSeries > series.size() + 1)
    return fail("no data-log series '" + sNumber + "'; series 1 to " + std::to_string(series.size() + 1) + " (the last adds one)");
  if (bIsNone(sValue)) {
    if (nSeries > series.size()) return fail("no data-log series " + sNumber + " to remove");
    // Later series move down one number.
    series.erase(series.begin() + long(nSeries - 1));
  } else {
    std::vector<CString> words;
    for (const std::string &sWord : splitList(sValue)) words.push_back(CString::fromUtf8(sWord));
    // The keyword takes one token, so a series can hold one value fewer than the token limit.
    if (words.size() + 1 > size_t(kMaxConfigTokens))
      return fail("a data-log series has at most " + std::to_string(kMaxConfigTokens - 1) + " values");
    if (nSeries > series.size()) series.push_back(words);
    else series[nSeries - 1] = words;
  }
  // The host keeps the series without setters: they are read again as DatalogSeries lines.
  m_config.clearDatalogSeries();
  CString sError;
  for (const std::vector<CString> &words : series) {
    TTokenizedConfigParms parms;
    // Each series is rebuilt as a tokenized DatalogSeries line: the keyword in slot 0 and the
    // values from slot 1 on.
    parms.sParms[0] = L"DatalogSeries";
    // This relies on the count starting at 0: values {a, b} fill slots 1 and 2 and leave the count
    // at 2.
    for (const CString &sWord : words) parms.sParms[size_t(++parms.nNumbOfParms)] = sWord;
    // Counts the keyword as well, so {a, b} ends with a count of 3.
    ++parms.nNumbOfParms;
    // The parse result and sError are not checked; the edit returns true whatever the parser says.
    m_config.bParseConfigDefinitionLine(parms, false, emptyLineNumber, CString(), sError);
  }
  return true;
}

bool CEditor::apply(const TEdit &edit) {
  // Splits the path at every dot: "motor.port1.name" gives three parts, and "a..b" gives an empty
  // middle part.
  std::vector<std::string> parts;
  size_t nStart = 0;
  for (;;) {
    const size_t nDot = edit.sPath.find('.', nStart);
    parts.push_back(edit.sPath.substr(nStart, nDot == std::string::npos ? std::string::npos : nDot - nStart));
    if (nDot == std::string::npos) break;
    nStart = nDot + 1;
  }
  const std::string &sSection = parts[0];
  const std::string &sValue = edit.sValue;
  const size_t nParts = parts.size();
  // A device path without a setting sets the device's type.
  const std::string sDeviceField = nParts == 3 ? parts[2] : "type";
  // Device paths take two or three parts; with two parts the value sets the type.
  if ((sSection == "motor" || sSection == "sensor" || sSection == "servo") && (nParts == 2 || nParts == 3)) {
    if (sSection == "motor") return editMotor(parts[1], sDeviceField, sValue);
    if (sSection == "sensor") return editSensor(parts[1], sDeviceField, sValue);
    return editServo(parts[1], sDeviceField, sValue);
  }
  // With two parts, a UART or I2C path sets its use.
  if (sSection == "uart" && (nParts == 2 || nParts == 3)) return editUart(parts[1], nParts == 3 ? parts[2] : "use", sValue);
  if (sSection == "i2c" && (nParts == 2 || nParts == 3)) return editI2C(parts[1], nParts == 3 ? parts[2] : "use", sValue);
  if (sSection == "joystick" && nParts == 2) return editJoystick(parts[1], sValue);
  // Tested before the generic drive test below; otherwise "wheels" would be taken as a slot name
  // and refused.
  if (sSection == "drive" && nParts == 2 && parts[1] == "wheels") return editWheels(sValue);
  if (sSection == "servoPosition" && nParts == 2) return editServoPosition(parts[1], sValue);
  if (sSection == "hubs" && nParts == 2) return editHubs(parts[1], sValue);
  if (sSection == "datalog" && nParts == 2) return editDatalog(parts[1], sValue);
  if ((sSection == "drive" || sSection == "gripper") && nParts == 2) return editSlots(sSection, parts[1], sValue);
  if (sSection == "board" && nParts == 1) return editBoard(sValue);
  if (sSection == "plugins" && nParts == 1) return editPlugins(sValue);
  if (sSection == "programType" && nParts == 1) return editProgramType(sValue);
  if (sSection == "firmware" && nParts == 2) return editFirmware(parts[1], sValue);
  // Any other section, or a known section with the wrong number of parts, is refused with the full
  // path help.
  return fail(std::string("unknown path; paths are:\n") + editPathHelp());
}

/// Slots of the drive train and gripper arm that a line cannot leave empty,
/// as "PATH: reason" messages; checked once all edits are made, since the
/// type comes before its motors.
std::vector<std::string> emptySlotProblems(const CRobotConfigurationBasic &config) {
  // Run on the edited copy only after every edit has been applied, so a type and its motors may
  // arrive in any order within one list.
  std::vector<std::string> problems;
  const std::string sDrive = tableWord(nDriveTrainTypes, config.getDriveTrainType());
  for (int nSlot = 0; nSlot < config.getNumbOfMotorsForDriveTrain(); ++nSlot)
    if (!config.bIsValidMotorPort(config.getDriveTrainMotorIndex(nSlot)))
      problems.push_back("drive.motor" + std::to_string(nSlot + 1) + ": the drive train " + sDrive +
                         " needs a motor in this slot");
  const std::string sGripper = tableWord(nGripperArmTypes, config.getGripperArmType());
  // At most four gripper slots are checked, and optional slots may stay empty.
  for (int nSlot = 0; nSlot < std::min(config.getNumbOfMotorsForGripperArm(), 4); ++nSlot)
    if (!bIsOptionalGripperSlot(nSlot) && !config.bIsValidMotorPort(config.getGripperArmMotorIndex(nSlot)))
      problems.push_back("gripper.motor" + std::to_string(nSlot + 1) + ": the gripper arm " + sGripper +
                         " needs a motor in this slot");
  return problems;
}

/// Gives motors the names and PID settings the line reader would: a motor
/// written with its default name reads back with that name, an unwritten one
/// with none; a motor without PID settings of its own gets its type's when
/// written, and none (as after clearing) when not.
void settleMotorDefaults(CHostRobotConfiguration &config) {
  // The block is written from a copy, so writing does not change config before the loop reads it.
  CHostRobotConfiguration written(config);
  CString sBlock, sName, sDefault, sHubDefault;
  written.buildSourceCodeForConfiguration(sBlock, false);
  const TWrittenDevices devices = findWrittenDevices(written, sBlock);
  // A model's motors come back from its model line: they keep what the model gave them.
  const bool bModel = !config.getStandardModelName().IsEmpty() || !config.getModelNameUserFile().IsEmpty();
  // For each motor: the PID defaults follow whether a line is written for it; a name equal to one
  // of its defaults is dropped, and restored only if the motor is written.
  for (int n = 0; n < kMaxNumbOfMotors; ++n) {
    const bool bWritten = devices.motors.count(n) != 0;
    // With a model set, motors without their own line are left as the model gave them.
    if (bModel && !bWritten) continue;
    config.getUserDefinedMotorNameInConfig(n, sName);
    config.getDefaultMotorName(n, sDefault);
    config.getDefaultMotorNameAdjustedForTetrix(n, sHubDefault);
    // Only motors still on default PID settings are touched: a written motor takes its written
    // type's defaults, and an unwritten one takes the empty settings.
    if (config.bIsMotorUsingDefaultPidSettings(n)) {
      if (bWritten) config.setMotorPidSettingsDefaultInConfig(n, written.getMotorTypeInConfig(n));
      else config.setMotorPidSettings(n, emptyPidSettings);
    }
    // A custom name is kept; an empty name or either default name goes on below.
    if (!sName.IsEmpty() && sName != sDefault && sName != sHubDefault) continue;
    // Clearing the name first means an unwritten motor ends with no name.
    config.setUserDefinedMotorNameInConfig(n, CString(), emptyLineNumber);
    // A written motor then takes its default name again, as the reader would give it.
    if (bWritten) config.setEmptyMotorNameToDefaultName(n);
  }
}

}  // namespace

// The path forms that CEditor::apply accepts; its unknown-path refusal includes this text.
const char *editPathHelp() {
  return "  motor.PORT[.type|.name|.reversed|.pidControl|.encoder|.encoderPort|.driveSide]=VALUE\n"
         "  motor.PORT.pidSettings=B1,B2,B3,B4,W1,W2,W3,W4|default\n"
         "  sensor.PORT[.type|.name|.mode]=VALUE\n"
         "  servo.PORT[.type|.name]=VALUE\n"
         "  board=WORD   plugins=WORD[,WORD...]   programType=WORD   firmware.FEATURE=true|false\n"
         "  drive.type=WORD   drive.motorN=PORT   drive.wheels=N[,N...]   gripper.type=WORD   gripper.motorN=PORT\n"
         "  servoPosition.NAME=N[,N...]|none   hubs.S1..S4=CONTROLLER[,CONTROLLER...]|none\n"
         "  datalog.N=VALUE[,VALUE...]|none   (the parameters of the Nth DatalogSeries line; one past the last adds one)\n"
         "  joystick.type=WORD   joystick.scaling=WORD\n"
         "  uart.PORT[.use|.baud]=WORD   i2c.PORT[.use]=WORD\n";
}

// Splits at the first '=', so the value may contain further '=' characters. The path must be
// non-empty, but an empty value is allowed.
bool parseEditAssignment(const std::string &sText, TEdit &edit, std::string &sError) {
  const size_t nEquals = sText.find('=');
  if (nEquals == std::string::npos || nEquals == 0) {
    sError = "'" + sText + "' is no edit: write PATH=VALUE";
    return false;
  }
  edit.sPath = sText.substr(0, nEquals);
  edit.sValue = sText.substr(nEquals + 1);
  return true;
}

bool parseJsonNestedAtMost(const std::string &sText, int nMaxDepth, nlohmann::json &value, std::string &sError) {
  // Brackets inside strings do not nest; a string ends at a quote no backslash escapes.
  int nDepth = 0;
  bool bInString = false;
  // Counts the depth without parsing, so the depth limit is applied before the JSON parser runs.
  for (size_t n = 0; n < sText.size(); ++n) {
    const char c = sText[n];
    if (bInString) {
      // Skips the escaped character, so \" does not end the string.
      if (c == '\\') ++n;
      else if (c == '"') bInString = false;
    } else if (c == '"') {
      bInString = true;
    } else if ((c == '[' || c == '{') && ++nDepth > nMaxDepth) {
      // Marks value as discarded, so a caller that tests value sees a failure, not stale data.
      value = nlohmann::json(nlohmann::json::value_t::discarded);
      sError = "nested deeper than " + std::to_string(nMaxDepth) + " levels of arrays and objects";
      return false;
    } else if (c == ']' || c == '}') {
      --nDepth;
    }
  }
  // Parses without exceptions; invalid input, including unbalanced closers that made the count
  // negative, shows up as discarded.
  value = nlohmann::json::parse(sText, nullptr, false);
  if (value.is_discarded()) sError = "not valid JSON";
  return !value.is_discarded();
}

// Parses the text with a nesting limit, then validates it as an edit list; a failure message is
// prefixed with "the edits are".
bool parseEditList(const std::string &sJson, std::vector<TEdit> &edits, std::string &sError) {
  edits.clear();
  nlohmann::json list;
  if (!parseJsonNestedAtMost(sJson, kEditListDepth, list, sError)) {
    sError = "the edits are " + sError;
    return false;
  }
  return parseEditList(list, edits, sError);
}

// Each item must be an object with at most the keys op, path and value. The op, if present, must
// be "set"; path must be a non-empty string; value must be present.
bool parseEditList(const nlohmann::json &list, std::vector<TEdit> &edits, std::string &sError) {
  edits.clear();
  if (!list.is_array()) {
    sError = "the edits must be a JSON list of {\"op\": \"set\", \"path\": ..., \"value\": ...}";
    return false;
  }
  // Items are collected here, so edits stays empty when any item fails.
  std::vector<TEdit> parsed;
  for (size_t n = 0; n < list.size(); ++n) {
    const nlohmann::json &item = list[n];
    const std::string sWhere = "edit " + std::to_string(n + 1) + ": ";
    if (!item.is_object()) {
      sError = sWhere + "an edit is an object";
      return false;
    }
    for (const auto &[sKey, value] : item.items())
      if (sKey != "op" && sKey != "path" && sKey != "value") {
        sError = sWhere + "unknown key '" + sKey + "'";
        return false;
      }
    const auto op = item.find("op");
    // A missing op counts as "set".
    if (op != item.end() && (!op->is_string() || op->get<std::string>() != "set")) {
      sError = sWhere + "unknown operation " + op->dump() + "; the operation is \"set\"";
      return false;
    }
    const auto path = item.find("path");
    if (path == item.end() || !path->is_string() || path->get<std::string>().empty()) {
      sError = sWhere + "\"path\" must be a non-empty string";
      return false;
    }
    const auto value = item.find("value");
    TEdit edit{path->get<std::string>(), std::string()};
    // A missing value is refused, while an explicit null is accepted below.
    if (value == item.end()) {
      sError = sWhere + "\"value\" is missing";
      return false;
    }
    // A string is taken as is, a boolean becomes "true" or "false", an integer becomes its decimal
    // text, and null becomes "", which the handlers read as none. Any other value is refused.
    if (value->is_string()) edit.sValue = value->get<std::string>();
    else if (value->is_boolean()) edit.sValue = value->get<bool>() ? "true" : "false";
    else if (value->is_number_integer()) edit.sValue = value->dump();
    else if (!value->is_null()) {
      sError = sWhere + "\"value\" must be a string, true/false, an integer or null";
      return false;
    }
    parsed.push_back(std::move(edit));
  }
  edits = std::move(parsed);
  return true;
}

// Returns an empty list and replaces config only when every edit is accepted and the block reads
// back unchanged. Otherwise it returns the messages and leaves config as it was.
std::vector<std::string> applyEdits(CHostRobotConfiguration &config, const std::vector<TEdit> &edits) {
  // Every edit works on this copy, so a refusal partway through changes nothing in the caller's
  // record.
  CHostRobotConfiguration edited(config);
  CEditor editor(edited);
  std::vector<std::string> errors;
  // Applying continues after a refusal, so one call reports every bad edit, each prefixed with its
  // path.
  for (const TEdit &edit : edits)
    if (!editor.apply(edit)) errors.push_back(edit.sPath + ": " + editor.error());
  // The slot check runs only when every edit was accepted.
  if (errors.empty()) errors = emptySlotProblems(edited);
  if (!errors.empty()) return errors;
  // Names and PID settings are settled before the read-back check, so they match what a reread
  // produces.
  settleMotorDefaults(edited);
  // The last word is the block's: what it cannot carry is refused, not lost.
  const std::string sCarried = checkBlockReadsBack(edited);
  if (!sCarried.empty()) {
    std::string sPaths;
    // The read-back failure cannot be tied to one edit, so the message names every path in the
    // list.
    for (const TEdit &edit : edits) sPaths += (sPaths.empty() ? "" : ", ") + edit.sPath;
    return {sPaths + ": " + sCarried};
  }
  config = edited;
  return errors;
}

// An empty string when the written block reads back into the same configuration. Otherwise the
// reason: a line the reader refuses, or the document fields that would read back differently.
std::string checkBlockReadsBack(const CHostRobotConfiguration &config) {
  CHostRobotConfiguration written(config);
  CString sBlock;
  // Written from a copy, so the configuration passed in stays as given.
  written.buildSourceCodeForConfiguration(sBlock, false);
  CHostSelectionScope selection;
  CCapturingMessageSink quiet;
  CHostRobotConfiguration reread;
  // Reads the block into a fresh record; only the first refused line is quoted.
  const std::vector<TConfigurationDiagnostic> refused = readProgramConfiguration(reread, CProgramText(sBlock.toUtf8()));
  if (!refused.empty())
    return "the configuration lines cannot carry this: the written line would be refused (" +
           refused.front().sMessage.toUtf8() + "); choose another value";
  if (written.compareConfiguration(reread) == configCompareSame) return std::string();
  // Say what would change, as the documents show it.
  nlohmann::json before = nlohmann::json::parse(configurationDocument(written, {true, false}).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
  nlohmann::json after = nlohmann::json::parse(configurationDocument(reread, {true, false}).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
  // The blocks are left out of the comparison, since a difference in them would only repeat the
  // field differences.
  before.erase("block");
  after.erase("block");
  std::string sChanges;
  for (const nlohmann::json &change : nlohmann::json::diff(before, after)) {
    // Only changed values are listed; added or removed fields leave the list empty, and the
    // message then ends without details.
    if (change.value("op", "") != "replace") continue;
    sChanges += (sChanges.empty() ? "" : ", ") + change["path"].get<std::string>() + " would read back as " + change["value"].dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  }
  return "the configuration lines cannot carry this" + (sChanges.empty() ? std::string() : ": " + sChanges);
}

}  // namespace robotconfig::model
