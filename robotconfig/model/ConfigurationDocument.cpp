/*
 * Builds a JSON document describing a robot configuration as its configuration lines would carry
 * it. configurationDocument copies the record and writes its block, which normalises the copy. It
 * writes a second block with the model names cleared and passes it to findWrittenDevices to learn
 * which motors, sensors, servos, serial ports and keywords the lines name. Unless the options ask
 * for everything, only those devices are listed. The anonymous-namespace helpers each turn one
 * part of the record into a JSON value, and choicesSection adds the menus an editor completes from
 * when choices are requested.
 */
#include "robotconfig/model/ConfigurationDocument.h"

#include <array>

#include "robotconfig/core/MemoryAllocation.h"
#include "robotconfig/drive_serial_network/ProgramTypes.h"
#include "robotconfig/drive_serial_network/SerialPorts.h"
#include "robotconfig/host/CatalogRows.h"
#include "robotconfig/host/MenuButton.h"
#include "robotconfig/host/Networking.h"
#include "robotconfig/host/Platform.h"
#include "robotconfig/model/LineWords.h"
#include "robotconfig/model/ModelWords.h"
#include "robotconfig/motors/MotorIOPins.h"
#include "robotconfig/sensors/ControllerBoards.h"
#include "robotconfig/sensors/SensorMenus.h"

namespace robotconfig::model {

using json = nlohmann::ordered_json;

namespace {

/// A word, or null when there is none.
json wordOrNull(const std::string &sWord) { return sWord.empty() ? json(nullptr) : json(sWord); }

/// A memory size as a MemorySize line writes it: bytes, or "auto".
json memorySize(int nSize) { return nSize < 0 ? json("auto") : json(nSize); }

// The entry for one motor slot; the record is taken non-const only because its name and pin
// getters are called on it. With bChoices the entry also lists the words its type and drive side
// may take.
json motorEntry(CRobotConfigurationBasic &config, int nMotor, bool bChoices) {
  const TMotorSlot &motor = config.getSettings().motors[size_t(nMotor)];
  // May be null; the type word then falls back to a hardware mask of 0.
  const TMotorIOPinsDefinition *pPins = config.getMotorIOPin(nMotor);
  CString sName, sDefault;
  config.getUserDefinedMotorNameInConfig(nMotor, sName);
  config.getDefaultMotorNameLowLevel(nMotor, sDefault, true);
  json entry;
  entry["port"] = motorPortWord(config, nMotor);
  // A motor without a user name is shown with its low-level default name, so the name field is
  // filled whenever the default name is.
  entry["name"] = utf8(sName.IsEmpty() ? sDefault : sName);
  // A type of 0 or below means the slot holds no motor, shown as null rather than as a type word.
  entry["type"] = motor.nMotorType <= 0 ? json(nullptr)
                                        : wordOrNull(utf8(getMotorTypedefString(motor.nMotorType, pPins ? pPins->nHWTypesMask : 0)));
  entry["pidControl"] = motor.bPIDControlled;
  entry["reversed"] = motor.bReversed;
  entry["encoder"] = motor.bEncoder;
  // A negative encoder port means no encoder sensor is mapped; a port with no word is also null.
  entry["encoderPort"] = motor.nEncoderPort >= 0 ? wordOrNull(sensorPortWord(config, motor.nEncoderPort)) : json(nullptr);
  entry["driveSide"] = tableWord(nDriveSideMenu, motor.nDriveSide);
  // The ioPins pair appears only on platforms whose motors have I/O pins; elsewhere the key is
  // absent, not null.
  if (pPlatformData->pPlatformParms->bMotorsHaveIOPins)
    entry["ioPins"] = json::array({wordOrNull(sensorPortWord(config, motor.nPrimaryIOPin)),
                                   wordOrNull(sensorPortWord(config, motor.nSecondaryIOPin))});
  // The eight PID values appear only when they differ from the motor's defaults, so an absent key
  // means the defaults apply.
  if (!config.bIsMotorUsingDefaultPidSettings(nMotor)) {
    const TPidSettings &pid = motor.pidSettings;
    entry["pidSettings"] = json::array({pid.B1, pid.B2, pid.B3, pid.B4, pid.W1, pid.W2, pid.W3, pid.W4});
  }
  if (bChoices) {
    json choices;
    choices["type"] = motorTypeChoices(config, nMotor);
    choices["driveSide"] = menuWords(nDriveSideMenu);
    // Brick motors carry their encoder inside: no port can be named there.
    choices["encoderPort"] = pPlatformData->bPlatformAssociatesEncoderSensorWithMotor() ? sensorPortChoices(config)
                                                                                        : std::vector<std::string>();
    entry["choices"] = choices;
  }
  return entry;
}

// The entry for one sensor port; a type or mode of 0 is shown as null, and the I2C address appears
// only for a typed port with a non-zero address.
json sensorEntry(const CRobotConfigurationBasic &config, int nPort, bool bChoices) {
  const TSensorTypes nType = config.getSensorTypeInConfig(nPort);
  CString sName;
  config.getUserDefinedSensorNameInConfig(nPort, sName);
  json entry;
  entry["port"] = sensorPortWord(config, nPort);
  entry["name"] = utf8(sName);
  entry["type"] = nType == 0 ? json(nullptr) : wordOrNull(utf8(getSensorTypeString(nType)));
  const TSensorModes nMode = config.getSensorModeInConfig(nPort);
  entry["mode"] = nMode == 0 ? json(nullptr) : wordOrNull(utf8(getSensorModeString(nType, nMode)));
  // Null when the secondary port has no word.
  entry["secondPort"] = wordOrNull(utf8(getSensorSecondaryPort(config.getSecondaryPort(nPort))));
  // The key is left out entirely, rather than set to null, when the port has no type or the
  // address is 0.
  if (nType != 0 && config.getI2C_Address(nPort) != 0) entry["i2cAddress"] = config.getI2C_Address(nPort);
  if (bChoices) {
    json choices;
    choices["type"] = sensorTypeChoices();
    choices["mode"] = sensorModeChoices(nType);
    entry["choices"] = choices;
  }
  return entry;
}

// The entry for one servo port, with the type words as its only choices.
json servoEntry(const CRobotConfigurationBasic &config, int nServo, bool bChoices) {
  CString sName;
  config.getUserDefinedServoNameInConfig(nServo, sName);
  json entry;
  entry["port"] = servoPortWord(config, nServo);
  entry["name"] = utf8(sName);
  const TServoTypes nType = config.getServoType(nServo);
  entry["type"] = nType == 0 ? json(nullptr) : wordOrNull(utf8(getServoTypedefString(nType)));
  if (bChoices) entry["choices"] = json{{"type", servoTypeChoices()}};
  return entry;
}

// One item for each hub-capable sensor port whose chain holds at least one controller. The chain
// lists the word of every position, including empty ones, so the position of each controller is
// kept.
json hubsSection(const CRobotConfigurationBasic &config) {
  static constexpr const char *kHubPorts[] = {"S1", "S2", "S3", "S4"};
  json hubs = json::array();
  for (int nPort = 0; nPort < kNumbOfHubSensorPorts; ++nPort) {
    const auto &chain = config.getSettings().nSensorPortHubs[size_t(nPort)];
    bool bAny = false;
    json words = json::array();
    // For example, a chain of {0, 2, 0, 0} sets bAny and gives four words; an all-zero chain gives
    // no item.
    for (TSensorPortHub nHub : chain) {
      bAny = bAny || nHub > 0;
      words.push_back(utf8(getMuxTypes(nHub)));
    }
    if (bAny) hubs.push_back(json{{"port", kHubPorts[nPort]}, {"chain", words}});
  }
  return hubs;
}

// The board word, display name, CPU and clock speed, followed by one entry per plug-in slot, with
// null for an empty slot.
json boardSection(const CRobotConfigurationBasic &config) {
  const TControllerBoardType nBoard = config.getCircuitBoardType();
  json board;
  board["word"] = wordOrNull(tableWord(getArduinoCircuitBoardTypeMenuDefn(), nBoard));
  board["name"] = utf8(getCktBoardNameString(nBoard));
  const TCktBoardInfo *pInfo = getCircuitBoardInfo(nBoard);
  // The CPU is null when the board has no info record.
  board["cpu"] = pInfo ? wordOrNull(utf8(pInfo->pCpuTypeName)) : json(nullptr);
  board["clockSpeed"] = config.getCpuClockSpeed();
  json plugins = json::array();
  for (int32_t nPlugin : config.getSettings().nPluginBoardTypes)
    plugins.push_back(nPlugin == 0 ? json(nullptr) : wordOrNull(tableWord(nPluginCircuitBoardTypes, nPlugin)));
  board["plugins"] = plugins;
  return board;
}

// The motor port word for each of nCount slots, read through the given member-function getter; a
// slot whose index is not a motor index gives null.
json slotMotors(const CRobotConfigurationBasic &config, int nCount, int (CRobotConfigurationBasic::*getIndex)(int) const) {
  json motors = json::array();
  for (int nSlot = 0; nSlot < nCount; ++nSlot) {
    const int nMotor = (config.*getIndex)(nSlot);
    motors.push_back(CRobotConfigurationBasic::bIsMotorIndex(nMotor) ? wordOrNull(motorPortWord(config, nMotor))
                                                                      : json(nullptr));
  }
  return motors;
}

// Each of the drive train, gripper arm and joystick drive appears only when its type is set, or
// always when bAll is true. They land in one object under separate keys, which
// configurationDocument merges into the top level.
json driveSection(const CRobotConfigurationBasic &config, bool bAll) {
  json drive;
  if (config.getDriveTrainType() != 0 || bAll) {
    json train;
    train["type"] = wordOrNull(utf8(getTypedefEnumString(nDriveTrainTypes, config.getDriveTrainType(), kDriveMenuMask)));
    train["motors"] = slotMotors(config, config.getNumbOfMotorsForDriveTrain(), &CRobotConfigurationBasic::getDriveTrainMotorIndex);
    json wheels = json::array();
    for (uint16_t nWheel : config.getSettings().nDriveTrainWheels) wheels.push_back(nWheel);
    train["wheels"] = wheels;
    drive["driveTrain"] = train;
  }
  if (config.getGripperArmType() != 0 || bAll) {
    json gripper;
    gripper["type"] = wordOrNull(utf8(getTypedefEnumString(nGripperArmTypes, config.getGripperArmType(), kDriveMenuMask)));
    gripper["motors"] =
        slotMotors(config, config.getNumbOfMotorsForGripperArm(), &CRobotConfigurationBasic::getGripperArmMotorIndex);
    drive["gripperArm"] = gripper;
  }
  if (config.getJoystickMotorDriveType() != 0 || bAll) {
    json joystick;
    joystick["type"] =
        wordOrNull(utf8(getTypedefEnumString(nJoystickDriveTypes, config.getJoystickMotorDriveType(), kDriveMenuMask)));
    joystick["scaling"] = wordOrNull(
        utf8(getTypedefEnumString(nJoystickAxisScalingTypes, config.getJoystickMotorAxisScaling(), kDriveMenuMask)));
    drive["joystickDrive"] = joystick;
  }
  return drive;
}

/// The word of a serial port; "" when its table has none.
std::string serialPortWord(const TDeviceTypeMenuItem *pTable, int nPort) { return tableWord(pTable, nPort); }

// The UART and I2C port entries, limited to the ports the board has and the table can hold.
// Without bAll, only the ports a written UART_Usage or I2C_Usage line names are included.
json serialSection(CRobotConfigurationBasic &config, const TWrittenDevices &written, bool bAll) {
  json serial;
  json uarts = json::array();
  // Out-parameters, overwritten by each mapping call before they are read.
  int nFirst = -1, nSecond = -1;
  for (int nPort = 0; nPort < std::min(config.getMaxNumbOfUARTPorts(), kMaxNumbOfSerialPorts); ++nPort) {
    // The UART sets come from findWrittenDevices, keyed by port index.
    if (!bAll && !written.uarts.count(nPort)) continue;
    config.getMapUARTPortToIOPins(nPort, nFirst, nSecond);
    json uart;
    uart["port"] = serialPortWord(nUartIndex, nPort);
    uart["use"] = wordOrNull(tableWord(nUARTTypes, config.getUARTType(nPort)));
    uart["baud"] = wordOrNull(tableWord(nUARTBaudRates, config.getBaudRate(nPort)));
    uart["pins"] = json::array({wordOrNull(sensorPortWord(config, nFirst)), wordOrNull(sensorPortWord(config, nSecond))});
    uarts.push_back(uart);
  }
  json i2cs = json::array();
  for (int nPort = 0; nPort < std::min(config.getMaxNumbOfI2CPorts(), kMaxNumbOfSerialPorts); ++nPort) {
    if (!bAll && !written.i2cPorts.count(nPort)) continue;
    config.getMapI2CPortToIOPins(nPort, nFirst, nSecond);
    json i2c;
    i2c["port"] = serialPortWord(nI2CIndex, nPort);
    i2c["use"] = wordOrNull(tableWord(nI2CTypes, config.getSettings().nI2CMode[size_t(nPort)]));
    i2c["pins"] = json::array({wordOrNull(sensorPortWord(config, nFirst)), wordOrNull(sensorPortWord(config, nSecond))});
    i2cs.push_back(i2c);
  }
  serial["uarts"] = uarts;
  serial["i2c"] = i2cs;
  return serial;
}

// The sizes of the MemorySize line and the RAM map the platform's defaults
// give for them: the pair sizes the datalog and debug streams, the third is
// the requested task stack, and the program is taken to use every task.
json memorySection(const CRobotConfigurationBasic &config) {
  const auto &sizes = config.getSettings().nMemorySizes;
  TRamMemoryLimits limits;
  limits.loadDefaultMemorySettings();
  TMemoryAllocation allocation;
  // If either stream size is negative ("auto"), both streams are passed as -1. For example, sizes
  // {-1, 512} give -1 for both, not just the first.
  allocation.nDatalogStreamSize = sizes[0] < 0 || sizes[1] < 0 ? -1 : sizes[0];
  allocation.nDebugStreamSize = sizes[0] < 0 || sizes[1] < 0 ? -1 : sizes[1];
  allocation.nDefaultTaskStackSize = limits.nDefaultTaskStackSize;
  allocation.nRequestedTaskStackSize = sizes[2];
  allocation.nNumbOfTasks = limits.nNumbOfTasks;
  // Must follow every field assignment above: the totals in the map are derived from them and from
  // the default limits.
  allocation.calculateDerivedValues(limits);
  json memory;
  // Each size is shown as written: a negative one becomes "auto", while the map holds the values
  // that were derived.
  memory["sizes"] = json::array({memorySize(sizes[0]), memorySize(sizes[1]), memorySize(sizes[2])});
  memory["map"] = json{{"totalRam", allocation.nTotalRam},
                       {"taskStacks", allocation.nTotalTaskStack},
                       {"tasks", allocation.nNumbOfTasks},
                       {"datalogStream", allocation.nDatalogStreamSize},
                       {"debugStream", allocation.nDebugStreamSize},
                       {"used", allocation.nTotalUsed}};
  return memory;
}

/// An 8-byte radio address as 16 hex digits.
std::string hexAddress(const Networking::TNodeSerialNumber &address) {
  // Each byte gives two digits, high nibble first: byte 0x3A gives "3A", so eight bytes make
  // sixteen characters.
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string sHex;
  for (unsigned char c : address) {
    sHex += kDigits[c >> 4];
    sHex += kDigits[c & 15];
  }
  return sHex;
}

// Null when the configuration has no network info or the info is not defined. Otherwise it holds
// the network's fields and one name-and-address pair per node.
json networkSection(const CRobotConfigurationBasic &config) {
  const Networking::CNtwkInfoFromPragmas *pInfo = config.pNtwkInfo;
  if (!pInfo || !pInfo->bDefined) return json(nullptr);
  json network;
  network["name"] = utf8(pInfo->sNetworkName);
  network["type"] = wordOrNull(utf8(Networking::getNetworkTypeString(pInfo->nNetworkType)));
  network["number"] = pInfo->nNetworkNumber;
  network["channel"] = pInfo->nChannel;
  json nodes = json::array();
  // The node count is capped at the node array's size, so a larger stored count cannot read past
  // it.
  for (int n = 0; n < std::min<int>(pInfo->nNumbOfNodes, Networking::kMaxNodesInNetwork); ++n) {
    const Networking::TNtwkNodeInfo &node = pInfo->nodes[size_t(n)];
    nodes.push_back(json{{"name", utf8(node.sNodeName)}, {"address", hexAddress(node.nSerialNumber)}});
  }
  network["nodes"] = nodes;
  return network;
}

/// The number of motors each drive-train (or gripper-arm) type takes, by type word.
json slotCounts(bool bDrive) {
  // An empty object on platforms without drive-train configuration. Otherwise each type word maps
  // to the number of motor slots that type takes.
  json counts = json::object();
  if (!pPlatformData->pPlatformParms->bSupportsDriveTrainConfig) return counts;
  const TDeviceTypeMenuItem *pTable = bDrive ? nDriveTrainTypes : nGripperArmTypes;
  // Words and values are read with the same mask, so each word maps back to the type it came from.
  for (const std::string &sWord : menuWords(pTable, kDriveMenuMask)) {
    const int nType = menuValue(pTable, sWord, kDriveMenuMask);
    counts[sWord] = bDrive ? CRobotConfigurationBasic::getNumbOfMotorsForDriveTrain(nType)
                           : CRobotConfigurationBasic::getNumbOfMotorsForGripperArm(nType);
  }
  return counts;
}

/// The display label of every word the document's menus offer, when it has one.
json wordLabels() {
  // The tables whose words appear in the document's menus. When a word appears in several tables,
  // the first table in this order supplies its label.
  const TDeviceTypeMenuItem *const tables[] = {
      robotconfig_catalog::kMotorTypeNames, robotconfig_catalog::kSensorTypeNames, robotconfig_catalog::kSensorModeNames,
      robotconfig_catalog::kServoTypeNames, nPluginCircuitBoardTypes, nUARTTypes, nUARTBaudRates, nI2CTypes,
      nDriveTrainTypes, nGripperArmTypes, nJoystickDriveTypes, nJoystickAxisScalingTypes, nProgramTypes,
      getArduinoCircuitBoardTypeMenuDefn()};
  json labels = json::object();
  for (const TDeviceTypeMenuItem *pTable : tables)
    for (const auto &[sWord, sLabel] : menuLabels(pTable))
      if (!labels.contains(sWord)) labels[sWord] = sLabel;
  return labels;
}

/// Groups of words as an object from group name to its words, in reading order.
json wordGroups(const std::vector<TWordGroup> &groups) {
  // A later group with the same name replaces an earlier one.
  json object = json::object();
  for (const TWordGroup &group : groups) object[group.sName] = group.words;
  return object;
}

/// The document's menus, each the words of a kind of line parameter, in the document's order.
struct TChoiceMenu {
  // The key under which the menu's words appear in the choices object.
  const char *pzKey;
  TParmKind nKind;
};
// Walked in this order by choicesSection; since the JSON is ordered, the keys appear in the same
// order.
constexpr TChoiceMenu kChoiceMenus[] = {
    {"board", TParmKind::kBoard},
    {"plugins", TParmKind::kPlugin},
    {"uartUse", TParmKind::kUartUse},
    {"baudRate", TParmKind::kBaudRate},
    {"i2cUse", TParmKind::kI2CUse},
    {"driveTrain", TParmKind::kDriveTrain},
    {"gripperArm", TParmKind::kGripperArm},
    {"joystickDrive", TParmKind::kJoystickDrive},
    {"joystickScaling", TParmKind::kJoystickScaling},
    {"programType", TParmKind::kProgramType},
    {"motorPorts", TParmKind::kMotorPort},
    {"sensorPorts", TParmKind::kSensorPort},
    {"firmware", TParmKind::kFirmware},
    {"hubs", TParmKind::kHub},
};

json choicesSection(const CHostRobotConfiguration &config) {
  // The menus an editor completes from, so that the page and the editor agree.
  json choices;
  for (const TChoiceMenu &menu : kChoiceMenus) choices[menu.pzKey] = kindWords(config, menu.nKind);
  // The slot counts let an editor show how many motorN slots each drive-train or gripper-arm type
  // takes.
  choices["slots"] = json{{"drive", slotCounts(true)}, {"gripper", slotCounts(false)}};
  choices["labels"] = wordLabels();
  json groups;
  groups["motorType"] = wordGroups(motorTypeGroups());
  groups["sensorType"] = wordGroups(sensorTypeGroups());
  choices["groups"] = groups;
  return choices;
}

}  // namespace

TWrittenDevices findWrittenDevices(const CRobotConfigurationBasic &config, const CString &sBlock) {
  TWrittenDevices devices;
  int nStart = 0;
  while (nStart < sBlock.GetLength()) {
    // The last line needs no trailing newline: a missing one ends the line at the block's end.
    int nEnd = sBlock.Find(L'\n', nStart);
    if (nEnd < 0) nEnd = sBlock.GetLength();
    TTokenizedConfigParms parms;
    if (CRobotConfigurationBasic::nTokenizeLine(sBlock.Mid(nStart, nEnd - nStart), parms) == lineTypeConfigPragma &&
        parms.nNumbOfParms > 1) {
      const CString &sPort = parms.sParms[1];
      const TConfigTypes nKeyword = TConfigTypeDefns::lookupConfigType(parms.sParms[0]);
      devices.keywords.insert(nKeyword);
      switch (nKeyword) {
        case configTypeMotor: devices.motors.insert(config.getIndexForDefaultMotorName(sPort)); break;
        case configTypeSensor: devices.sensors.insert(config.getIndexForSensorName(sPort)); break;
        case configTypeServo: devices.servos.insert(getServoIndex(sPort)); break;
        case configTypeUartUsage: devices.uarts.insert(getTypedefIndex(nUartIndex, sPort, true)); break;
        case configTypeI2CUsage: devices.i2cPorts.insert(getTypedefIndex(nI2CIndex, sPort, true)); break;
        default: break;
      }
    }
    // Past the newline; after the last line this exceeds the length and ends the loop.
    nStart = nEnd + 1;
  }
  return devices;
}

json configurationDocument(const CHostRobotConfiguration &source, const TDocumentOptions &options) {
  // Writing normalises the record (legacy types, brick defaults); the
  // document shows what the block will carry.
  CHostRobotConfiguration config(source);
  // Both the document's block and the device lists come from this normalised copy, never from the
  // source itself.
  CString sBlock;
  config.buildSourceCodeForConfiguration(sBlock, false);
  // A program that names a model writes the model's name, not its devices;
  // the devices the model brings are configured all the same.
  CHostRobotConfiguration devicesOnly(config);
  // With the model names cleared, the block writes each device line the model would otherwise
  // stand for. That lets the filter below list the model's devices too.
  devicesOnly.clearStandardModelName();
  devicesOnly.clearUserFileModelName();
  CString sDevicesBlock;
  devicesOnly.buildSourceCodeForConfiguration(sDevicesBlock, true);
  // Indices are taken from devicesOnly, the record whose block was scanned.
  const TWrittenDevices written = findWrittenDevices(devicesOnly, sDevicesBlock);
  const TConfigurationSettings &settings = config.getSettings();

  json doc;
  doc["version"] = kDocumentVersion;
  const CPlatformType *pPlatform = getPlatformTypeForKind(settings.nPlatformKind);
  doc["platform"] = json{{"word", pPlatform ? utf8(pPlatform->pKeyword) : std::string()},
                         {"name", pPlatform ? utf8(pPlatform->pPlatformParms->pPlatformName) : std::string()}};
  doc["board"] = boardSection(config);
  // Reflects the host toggle, not the record.
  doc["externalControllers"] = pToggles->bIsToggleEnabled(kToggleExternalControllers, kToggleQueryLevel) != 0;
  doc["standardModel"] = wordOrNull(utf8(config.getStandardModelName()));
  doc["userModel"] = wordOrNull(utf8(config.getModelNameUserFile()));
  doc["hubs"] = hubsSection(config);

  json motors = json::array();
  // Only ports valid on this platform and board are considered; of those, either every one or just
  // the written ones.
  for (int n = 0; n < kMaxNumbOfMotors; ++n)
    if (config.bIsValidMotorPort(n) && (options.bAll || written.motors.count(n)))
      motors.push_back(motorEntry(config, n, options.bChoices));
  doc["motors"] = motors;

  json sensors = json::array();
  // A sensor index with no port word is skipped even when bAll is true.
  for (int n = 0; n < sensorPortCount(config); ++n)
    if (!sensorPortWord(config, n).empty() && (options.bAll || written.sensors.count(n)))
      sensors.push_back(sensorEntry(config, n, options.bChoices));
  doc["sensors"] = sensors;

  json servos = json::array();
  for (int n = 0; n < kMaxNumbOfServos; ++n)
    if (config.bIsValidServoPort(n) && (options.bAll || written.servos.count(n)))
      servos.push_back(servoEntry(config, n, options.bChoices));
  doc["servos"] = servos;

  json positions = json::array();
  // The stored count is capped at the array size; each set lists all of its stored values.
  for (int n = 0; n < std::min(settings.nNumbOfServoPositions, kMaxNumbOfServoPositionSets); ++n) {
    json values = json::array();
    for (uint8_t nValue : settings.nServoPositions[size_t(n)]) values.push_back(nValue);
    positions.push_back(json{{"name", utf8(config.sServoPositionNames[size_t(n)])}, {"values", values}});
  }
  doc["servoPositions"] = positions;

  const json drive = driveSection(config, options.bAll);
  // The drive train, gripper arm and joystick drive become top-level keys of the document.
  for (const auto &item : drive.items()) doc[item.key()] = item.value();
  const json serial = serialSection(config, written, options.bAll);
  doc["uarts"] = serial["uarts"];
  doc["i2c"] = serial["i2c"];
  // The program type is shown only when a ProgramType line is written, or when bAll asks for
  // everything.
  const bool bProgramType = options.bAll || written.keywords.count(configTypeProgramType);
  doc["programType"] = bProgramType ? wordOrNull(tableWord(nProgramTypes, settings.nProgramType)) : json(nullptr);
  json firmware = json::array();
  // Each feature is a member pointer into the settings; a non-zero flag lists its word.
  for (const TFirmwareFeature &feature : kFirmwareFeatures)
    if (settings.*(feature.pFlag)) firmware.push_back(feature.pzWord);
  doc["firmware"] = firmware;
  doc["memory"] = memorySection(config);
  doc["network"] = networkSection(config);
  json datalog = json::array();
  for (const std::vector<CString> &series : config.getDatalogSeries()) {
    json words = json::array();
    for (const CString &sWord : series) words.push_back(utf8(sWord));
    datalog.push_back(words);
  }
  doc["datalogSeries"] = datalog;
  // Choices are built from the normalised copy, so the menus match the block shown.
  if (options.bChoices) doc["choices"] = choicesSection(config);
  // The block written at the start, from the copy that keeps its model names.
  doc["block"] = utf8(sBlock);
  return doc;
}

}  // namespace robotconfig::model
