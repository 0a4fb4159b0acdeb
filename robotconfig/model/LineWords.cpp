/*
 * Answers, for each parameter position of a configuration line, what kind of value it holds and
 * which words it admits. A table of line layouts maps each keyword to the kinds of its leading
 * parameters and the one kind every later parameter repeats. parameterKind reads that table, and
 * choicesOfKind turns a kind into words through the ModelWords lookups, often gated by platform
 * parameters or toggles; parameterChoices chains the two. Some kinds depend on the line itself:
 * motor types on the named port, sensor modes on the named type, and motor options on the
 * parameters just before. Program types are found by writing a block on a copy of the record for
 * each candidate.
 */
#include "robotconfig/model/LineWords.h"

#include <algorithm>

#include "robotconfig/drive_serial_network/ProgramTypes.h"
#include "robotconfig/drive_serial_network/SerialPorts.h"
#include "robotconfig/host/CatalogRows.h"
#include "robotconfig/host/Networking.h"
#include "robotconfig/host/Platform.h"
#include "robotconfig/host/StandardModels.h"
#include "robotconfig/model/ConfigurationDocument.h"
#include "robotconfig/model/ModelWords.h"
#include "robotconfig/motors/MotorIOPins.h"
#include "robotconfig/motors/MotorLines.h"
#include "robotconfig/sensors/ControllerBoards.h"

namespace robotconfig::model {

namespace {

/// One keyword's parameters: the kind of each leading parameter, then the
/// kind every later parameter repeats (kOther when it has none).
struct TLineLayout {
  // Matched against the result of TConfigTypeDefns::lookupConfigType on the line's first word.
  TConfigTypes nKeyword;
  // Kinds of parameters 1, 2, … after the keyword, in that order; may be empty.
  std::vector<TParmKind> leading;
  // Kind of every parameter past the leading ones; kOther offers nothing.
  TParmKind nRest;
};

using K = TParmKind;

/// The parameters of each keyword as its reader takes them.
const std::vector<TLineLayout> &lineLayouts() {
  // Built once, on the first call, and searched in order by keywordParameters and parameterKind,
  // so only the first row for a keyword counts. For configTypeMotor, parameter 1 is a motor port,
  // 2 a name, 3 a motor type, and 4 onward motor options. configTypeFirmwareFeatures has no
  // leading kinds, so each of its parameters is a firmware feature. A keyword without a row gets
  // kOther everywhere.
  static const std::vector<TLineLayout> kLayouts = {
      {configTypeMotor, {K::kMotorPort, K::kName, K::kMotorType}, K::kMotorOption},
      {configTypeSensor, {K::kSensorPort, K::kName, K::kSensorType}, K::kSensorMode},
      {configTypeServo, {K::kServoPort, K::kName, K::kServoType}, K::kOther},
      {configTypeHubs, {K::kHubPort}, K::kHub},
      {configTypeMotorPidSetting, {K::kMotorPort}, K::kOther},
      {configTypeRenameMotor, {K::kMotorPort}, K::kOther},
      {configTypeRenameSensor, {K::kSensorPort}, K::kOther},
      {configTypeDriveTrainMotors, {K::kDriveTrain}, K::kMotorPort},
      {configTypeGripperArm, {K::kGripperArm}, K::kMotorPort},
      {configTypeJoystickDrive, {K::kJoystickDrive, K::kJoystickScaling}, K::kOther},
      {configTypeFirmwareFeatures, {}, K::kFirmware},
      {configTypeCircuitBoardType, {K::kBoard}, K::kOther},
      {configTypePluginCircuitBoard, {K::kPlugin}, K::kOther},
      {configTypeProgramType, {K::kProgramType}, K::kOther},
      {configTypeUartUsage, {K::kUartPort, K::kUartUse, K::kBaudRate}, K::kOther},
      {configTypeI2CUsage, {K::kI2CPort, K::kI2CUse}, K::kOther},
      {configTypeNetworkDefinition, {K::kOther, K::kOther, K::kNetworkType}, K::kOther},
      {configTypeStandardModel, {K::kStandardModel}, K::kOther},
  };
  return kLayouts;
}

/// What each kind of parameter is called, in enum order.
constexpr const char *kParmKindNames[] = {
    "value",          "name",          "keyword",       "motor port",       "sensor port",    "servo port",      "hub port",
    "UART port",      "I2C port",      "motor type",       "sensor type",    "sensor mode",     "servo type",
    "motor option",   "controller",    "board",            "plug-in board",  "UART use",        "baud rate",
    "I2C use",        "drive train",   "gripper arm",      "joystick drive", "joystick scaling", "program type",
    "firmware feature", "network type", "standard model",
};
// Ties the array's length to the last enumerator, so a kind added after kStandardModel without a
// name fails to compile; names listed out of enum order are not caught.
static_assert(sizeof(kParmKindNames) / sizeof(kParmKindNames[0]) == size_t(TParmKind::kStandardModel) + 1,
              "a name for each kind");

/// Words without labels.
std::vector<TWordChoice> plain(const std::vector<std::string> &words) {
  std::vector<TWordChoice> choices;
  for (const std::string &sWord : words) choices.push_back({sWord, std::string()});
  return choices;
}

/// Menu items as choices; a label equal to its word is left out.
std::vector<TWordChoice> labelled(const std::vector<TMenuWord> &items) {
  std::vector<TWordChoice> choices;
  // An equal label becomes "", the TWordChoice convention for a menu showing the word itself.
  for (const TMenuWord &item : items) choices.push_back({item.sWord, item.sLabel == item.sWord ? "" : item.sLabel});
  return choices;
}

/// `words` with the labels a table gives them.
std::vector<TWordChoice> withLabels(const std::vector<std::string> &words, const TDeviceTypeMenuItem *pTable) {
  // Every word starts unlabelled; a word with no on-platform row in the table keeps "" as its
  // label.
  std::vector<TWordChoice> choices = plain(words);
  // menuLabels keeps one label per keyword, so the inner loop below sets each word's label at most
  // once.
  const std::vector<std::pair<std::string, std::string>> labels = menuLabels(pTable);
  for (TWordChoice &choice : choices)
    for (const auto &[sWord, sLabel] : labels)
      if (sWord == choice.sWord) choice.sLabel = sLabel;
  return choices;
}

/// The words of the motor port a line names, or of every motor port when it names none.
std::vector<TWordChoice> motorTypes(const CHostRobotConfiguration &config, const std::string &sPort) {
  // findMotorPort gives -1 for a missing, misspelt or invalid port, which sends the lookup to the
  // union over all ports.
  const int nMotor = findMotorPort(config, sPort);
  std::vector<std::string> words;
  if (nMotor >= 0) {
    words = motorTypeChoices(config, nMotor);
  } else {
    // Union in first-seen order: port 0's words first, later ports adding only words not yet
    // listed.
    for (int n = 0; n < kMaxNumbOfMotors; ++n)
      for (const std::string &sWord : motorTypeChoices(config, n))
        if (std::find(words.begin(), words.end(), sWord) == words.end()) words.push_back(sWord);
  }
  return withLabels(words, robotconfig_catalog::kMotorTypeNames);
}

/// What a Motor line takes after its type: an option word, or the port words
/// that IOPins and encoderPort introduce.
std::vector<TWordChoice> motorOptions(const CHostRobotConfiguration &config, const std::vector<std::string> &parms,
                                      size_t nParm) {
  // nParm is the position being completed, so parms may stop before it; both guards keep the index
  // inside parms and fall back to "".
  const std::string sBefore = nParm >= 1 && nParm - 1 < parms.size() ? parms[nParm - 1] : std::string();
  const std::string sTwoBefore = nParm >= 2 && nParm - 2 < parms.size() ? parms[nParm - 2] : std::string();
  // Example: with parms {keyword, port, name, type, "IOPins"}, nParm 5 sees "IOPins" just before
  // and nParm 6 sees it two before, so both pin positions offer sensor ports.
  if (sBefore == "encoderPort" || sBefore == "IOPins" || sTwoBefore == "IOPins") {
    std::vector<std::string> ports = portWords(config, K::kSensorPort);
    // "None" is offered after the sensor port words.
    ports.push_back("None");
    return plain(ports);
  }
  std::vector<TWordChoice> choices;
  // Outside pin positions every option keyword is offered except "None".
  for (const wchar_t *pzWord : motorOptionKeywords())
    if (utf8(pzWord) != "None") choices.push_back({utf8(pzWord), std::string()});
  return choices;
}

/// The modes of the line's sensor type, then the secondary ports.
std::vector<TWordChoice> sensorModes(const std::vector<std::string> &parms) {
  // parms[3] is the sensor type of a line laid out keyword, port, name, type; a shorter line gives
  // -1.
  const TSensorTypes nType = parms.size() > 3 ? getSensorTypeIndex(CString::fromUtf8(parms[3]), true) : -1;
  // Only a type looked up as above 0 has modes; an unknown or missing type leaves just the
  // secondary ports.
  std::vector<TWordChoice> choices =
      nType > 0 ? withLabels(sensorModeChoices(nType), robotconfig_catalog::kSensorModeNames) : std::vector<TWordChoice>();
  // The secondary port list ends at the first empty string.
  for (int n = 0; *getSensorSecondaryPort(n) != 0; ++n) choices.push_back({utf8(getSensorSecondaryPort(n)), std::string()});
  return choices;
}

/// The controllers a Hubs line can name: on a brick, once external controllers are turned on.
std::vector<TWordChoice> hubWords(const CHostRobotConfiguration &config) {
  // Without a brick platform and the external-controllers toggle the hub parameter offers nothing.
  std::vector<TWordChoice> choices;
  if (bIsBrickPlatform(config.getSettings().nPlatformKind) &&
      pToggles->bIsToggleEnabled(kToggleExternalControllers, kToggleQueryLevel))
    for (int n = 0; pzMuxTypes[n] != nullptr; ++n) choices.push_back({utf8(pzMuxTypes[n]), std::string()});
  return choices;
}

/// The program-type words this platform's block writes a line for: another would be lost on saving.
std::vector<TWordChoice> carriedProgramTypes(const CHostRobotConfiguration &config) {
  // Each candidate costs a full block build, and this runs on every call for a program-type
  // parameter.
  std::vector<TWordChoice> choices;
  for (const TWordChoice &choice : labelled(menuItems(nProgramTypes))) {
    // A copy per candidate, so `config` is never changed and no candidate sees another's setting.
    CHostRobotConfiguration probe(config);
    probe.settings.nProgramType = menuValue(nProgramTypes, choice.sWord);
    CString sBlock;
    probe.buildSourceCodeForConfiguration(sBlock, false);
    // Kept only when the written block holds a program-type line, as findWrittenDevices reads it
    // back from the probe.
    if (findWrittenDevices(probe, sBlock).keywords.count(configTypeProgramType)) choices.push_back(choice);
  }
  return choices;
}

std::vector<TWordChoice> networkTypes() {
  std::vector<TWordChoice> choices;
  // Network type strings are read from 0 upward until the first empty one.
  for (Networking::TNtwkType nType = 0; *Networking::getNetworkTypeString(nType) != 0; ++nType)
    choices.push_back({utf8(Networking::getNetworkTypeString(nType)), std::string()});
  return choices;
}

std::vector<TWordChoice> standardModels() {
  std::vector<TWordChoice> choices;
  // Without a loaded set of standard models there is nothing to offer.
  if (!pStandardRobotModels) return choices;
  CString sName;
  for (int n = 0; n < pStandardRobotModels->getNumbOfModels(); ++n) {
    pStandardRobotModels->getModelName(n, sName);
    // Each model name is offered wrapped in double quotes; models with an empty name are skipped.
    if (!sName.IsEmpty()) choices.push_back({"\"" + utf8(sName) + "\"", std::string()});
  }
  return choices;
}

}  // namespace

// No range check; the static_assert above gives every enumerator an entry.
const char *parmKindName(TParmKind nKind) { return kParmKindNames[size_t(nKind)]; }

// On a match both outputs are overwritten; on false they are left as they were.
bool keywordParameters(const std::string &sKeyword, std::vector<TParmKind> &leading, TParmKind &nRest) {
  const TConfigTypes nKeyword = TConfigTypeDefns::lookupConfigType(CString::fromUtf8(sKeyword));
  for (const TLineLayout &layout : lineLayouts())
    if (layout.nKeyword == nKeyword) {
      leading = layout.leading;
      nRest = layout.nRest;
      return true;
    }
  return false;
}

TParmKind parameterKind(const std::vector<std::string> &parms, size_t nParm) {
  // Position 0 is the keyword whatever parms holds, even when it is empty.
  if (nParm == 0) return K::kKeyword;
  if (parms.empty()) return K::kOther;
  const TConfigTypes nKeyword = TConfigTypeDefns::lookupConfigType(CString::fromUtf8(parms[0]));
  for (const TLineLayout &layout : lineLayouts())
    if (layout.nKeyword == nKeyword) return nParm - 1 < layout.leading.size() ? layout.leading[nParm - 1] : layout.nRest;
  return K::kOther;
}

std::vector<std::string> portWords(const CHostRobotConfiguration &config, TParmKind nKind) {
  std::vector<std::string> words;
  switch (nKind) {
    case K::kMotorPort:
      for (int n = 0; n < kMaxNumbOfMotors; ++n)
        if (config.bIsValidMotorPort(n)) words.push_back(motorPortWord(config, n));
      break;
    case K::kSensorPort: {
      // The menu is built on a record it may touch; the program's stays as read.
      CHostRobotConfiguration record(config);
      words = sensorPortChoices(record);
      break;
    }
    case K::kServoPort:
      for (int n = 0; n < kMaxNumbOfServos; ++n)
        if (config.bIsValidServoPort(n)) words.push_back(servoPortWord(config, n));
      break;
    case K::kHubPort:
      // Platform kind here comes from the toggles, not from the record's settings as in hubWords.
      if (bIsBrickPlatform(pToggles->getPlatformKind()))
        for (int n = 0; n < kNumbOfHubSensorPorts; ++n) words.push_back(sensorPortWord(config, n));
      break;
    case K::kUartPort:
      // Bounded by the record's UART count and by kMaxNumbOfSerialPorts, whichever is smaller; I2C
      // below is bounded the same way.
      for (int n = 0; n < std::min(config.getMaxNumbOfUARTPorts(), kMaxNumbOfSerialPorts); ++n)
        words.push_back(tableWord(nUartIndex, n));
      break;
    case K::kI2CPort:
      for (int n = 0; n < std::min(config.getMaxNumbOfI2CPorts(), kMaxNumbOfSerialPorts); ++n)
        words.push_back(tableWord(nI2CIndex, n));
      break;
    default: break;
  }
  // A port without a word is dropped rather than offered as an empty choice.
  words.erase(std::remove(words.begin(), words.end(), std::string()), words.end());
  return words;
}

std::vector<std::string> kindWords(const CHostRobotConfiguration &config, TParmKind nKind) {
  std::vector<std::string> words;
  // Empty parms and position 0 give the line-free answer: no "None" among motor ports, motor types
  // from all ports, sensor modes reduced to secondary ports, and motor options as plain keywords.
  for (TWordChoice &choice : choicesOfKind(config, nKind, {}, 0)) words.push_back(std::move(choice.sWord));
  return words;
}

std::vector<TWordChoice> parameterChoices(const CHostRobotConfiguration &config, const std::vector<std::string> &parms,
                                          size_t nParm) {
  return choicesOfKind(config, parameterKind(parms, nParm), parms, nParm);
}

std::vector<TWordChoice> choicesOfKind(const CHostRobotConfiguration &config, TParmKind nKind,
                                       const std::vector<std::string> &parms, size_t nParm) {
  // Read on every call before the switch, so pPlatformData and its parameters must be set whatever
  // kind is asked.
  const bool bDrive = pPlatformData->pPlatformParms->bSupportsDriveTrainConfig;
  const bool bJoystick = pPlatformData->pPlatformParms->bSupportsJoystickDriveConfig;
  switch (nKind) {
    case K::kKeyword: {
      std::vector<TWordChoice> choices;
      // Every configuration keyword in enum order, not filtered by platform.
      for (TConfigTypes nType = 0; nType < kNumbOfConfigTypes; ++nType)
        choices.push_back({utf8(TConfigTypeDefns::getConfigTypeName(nType)), std::string()});
      return choices;
    }
    case K::kMotorPort:
    case K::kSensorPort:
    case K::kServoPort:
    case K::kHubPort:
    case K::kUartPort:
    case K::kI2CPort: {
      std::vector<std::string> ports = portWords(config, nKind);
      // Drive-train and gripper slots may stay empty.
      if (nKind == K::kMotorPort && nParm > 1) ports.push_back("None");
      return plain(ports);
    }
    // parms[1] is the port a Motor line names; without it motorTypes offers types from every port.
    case K::kMotorType: return motorTypes(config, parms.size() > 1 ? parms[1] : std::string());
    case K::kSensorType: return withLabels(sensorTypeChoices(), robotconfig_catalog::kSensorTypeNames);
    case K::kSensorMode: return sensorModes(parms);
    case K::kServoType: return labelled(menuItems(robotconfig_catalog::kServoTypeNames));
    case K::kMotorOption: return motorOptions(config, parms, nParm);
    case K::kHub: return hubWords(config);
    case K::kBoard:
      // Boards are offered only where the platform allows choosing one.
      return pPlatformData->pPlatformParms->bSupportsBoardTypeSelection
                 ? labelled(menuItems(getArduinoCircuitBoardTypeMenuDefn()))
                 : std::vector<TWordChoice>();
    case K::kPlugin:
      // Plug-in boards are offered only when the record's platform is Arduino.
      return config.getSettings().nPlatformKind == platformArduino ? labelled(menuItems(nPluginCircuitBoardTypes))
                                                                   : std::vector<TWordChoice>();
    case K::kUartUse: return labelled(menuItems(nUARTTypes));
    case K::kBaudRate: return labelled(menuItems(nUARTBaudRates));
    case K::kI2CUse: return labelled(menuItems(nI2CTypes));
    case K::kDriveTrain: return bDrive ? labelled(menuItems(nDriveTrainTypes, kDriveMenuMask)) : std::vector<TWordChoice>();
    case K::kGripperArm: return bDrive ? labelled(menuItems(nGripperArmTypes, kDriveMenuMask)) : std::vector<TWordChoice>();
    case K::kJoystickDrive:
      return bJoystick ? labelled(menuItems(nJoystickDriveTypes, kDriveMenuMask)) : std::vector<TWordChoice>();
    case K::kJoystickScaling:
      return bJoystick ? labelled(menuItems(nJoystickAxisScalingTypes, kDriveMenuMask)) : std::vector<TWordChoice>();
    case K::kProgramType: return carriedProgramTypes(config);
    case K::kFirmware: {
      std::vector<TWordChoice> choices;
      for (const TFirmwareFeature &feature : kFirmwareFeatures) choices.push_back({feature.pzWord, std::string()});
      return choices;
    }
    case K::kNetworkType: return networkTypes();
    case K::kStandardModel: return standardModels();
    case K::kOther:
    // Names and free values have no words and fall through to the empty result.
    case K::kName: break;
  }
  return {};
}

}  // namespace robotconfig::model
