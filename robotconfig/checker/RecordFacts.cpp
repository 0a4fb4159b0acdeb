/*
 * Flattens a configuration record into two flat lists, numbers and texts, so that records can be
 * compared fact by fact. walkFacts visits the global settings, motors, sensors, servos and
 * network, then each device's name, always in one fixed order, and hands each value to a callback
 * with its owner, device index and field label. recordFacts collects only the values, while
 * walkNames runs the same walk over a default record to collect only the labels, which
 * allFactNames builds once. A value and its label meet by position, which holds as long as the
 * walk visits the same facts for every record.
 */
#include "robotconfig/checker/RecordFacts.h"


#include "robotconfig/host/Networking.h"
#include "robotconfig/program/HostConfiguration.h"

namespace {

// Walks every fact of a record in the fixed order; `number` and `text` see each
// fact with its owner, device and field.
template <typename TNumber, typename TText>
void walkFacts(const CRobotConfigurationBasic &config, TNumber number, TText text) {
  const TConfigurationSettings &s = config.settings;
  const TFactOwner G = TFactOwner::kGlobal;
  // A device index of -1 marks a setting of the whole record rather than of one device; the
  // callback receives every value widened to long long.
  number(G, -1, "board", s.nCircuitBoardType);
  number(G, -1, "firmware timed servo", s.bFwTimedServo);
  number(G, -1, "firmware sounds", s.bFwSounds);
  number(G, -1, "joystick drive", s.nJoystickMotorDriveType);
  number(G, -1, "joystick scaling", s.nJoystickMotorAxisScaling);
  number(G, -1, "gripper arm", s.nGripperArmType);
  for (size_t i = 0; i < s.nGripperArmMotorIndex.size(); ++i) number(G, int(i), "gripper motor", s.nGripperArmMotorIndex[i]);
  for (size_t i = 0; i < s.nDriveTrainWheels.size(); ++i) number(G, int(i), "drive-train wheel size", s.nDriveTrainWheels[i]);
  for (size_t i = 0; i < s.nDriveTrainMotorIndex.size(); ++i) number(G, int(i), "drive-train motor", s.nDriveTrainMotorIndex[i]);
  number(G, -1, "drive train", s.nDriveTrainType);
  number(G, -1, "program type", s.nProgramType);
  for (size_t i = 0; i < s.nMemorySizes.size(); ++i) number(G, int(i), "memory size", s.nMemorySizes[i]);
  for (size_t i = 0; i < s.nPluginBoardTypes.size(); ++i) number(G, int(i), "plug-in board", s.nPluginBoardTypes[i]);
  number(G, -1, "CPU clock speed", s.nCpuClockSpeed);
  // Hubs are numbered four to a sensor port, so port 1, slot 2 becomes device 6.
  for (size_t p = 0; p < s.nSensorPortHubs.size(); ++p)
    for (size_t c = 0; c < s.nSensorPortHubs[p].size(); ++c) number(G, int(p * 4 + c), "hub", s.nSensorPortHubs[p][c]);
  for (size_t i = 0; i < s.nUARTMode.size(); ++i) number(G, int(i), "UART use", s.nUARTMode[i]);
  for (size_t i = 0; i < s.nUARTBaudRate.size(); ++i) number(G, int(i), "UART baud rate", s.nUARTBaudRate[i]);
  for (size_t i = 0; i < s.nI2CMode.size(); ++i) number(G, int(i), "I2C use", s.nI2CMode[i]);
  // Each value in a servo's position list is its own fact, and all of them carry that servo's
  // index.
  for (size_t i = 0; i < s.nServoPositions.size(); ++i)
    for (size_t v = 0; v < s.nServoPositions[i].size(); ++v) number(G, int(i), "servo position", s.nServoPositions[i][v]);
  for (size_t m = 0; m < s.motors.size(); ++m) {
    const TMotorSlot &motor = s.motors[m];
    const TFactOwner M = TFactOwner::kMotor;
    const int n = int(m);
    number(M, n, "type", motor.nMotorType);
    number(M, n, "encoder", motor.bEncoder);
    number(M, n, "PID control", motor.bPIDControlled);
    number(M, n, "reversed", motor.bReversed);
    number(M, n, "drive side", motor.nDriveSide);
    number(M, n, "encoder port", motor.nEncoderPort);
    number(M, n, "first IO pin", motor.nPrimaryIOPin);
    number(M, n, "second IO pin", motor.nSecondaryIOPin);
    const TPidSettings &pid = motor.pidSettings;
    // The eight PID values share one label and one device, so only their position within the walk
    // tells them apart.
    for (long long v : {(long long)pid.B1, (long long)pid.B2, (long long)pid.B3, (long long)pid.B4, (long long)pid.W1,
                        (long long)pid.W2, (long long)pid.W3, (long long)pid.W4})
      number(M, n, "PID setting", v);
  }
  for (size_t p = 0; p < s.nSensorTypes.size(); ++p) {
    const TFactOwner S = TFactOwner::kSensor;
    number(S, int(p), "type", s.nSensorTypes[p]);
    number(S, int(p), "mode", s.nSensorModes[p]);
    number(S, int(p), "I2C address", s.nI2CAddresses[p]);
    number(S, int(p), "second port", s.nSecondaryPorts[p]);
  }
  for (size_t i = 0; i < s.nServoTypes.size(); ++i) {
    number(TFactOwner::kServo, int(i), "type", s.nServoTypes[i]);
    number(TFactOwner::kServo, int(i), "setting", s.nServoSettings[i]);
  }
  const Networking::CNtwkInfoFromPragmas *pNetwork = config.pNtwkInfo;
  const TFactOwner N = TFactOwner::kNetwork;
  // A record with no network info walks this default-constructed one instead, so the count and
  // order of facts do not depend on whether the pointer is null.
  static const Networking::CNtwkInfoFromPragmas kNone;
  const Networking::CNtwkInfoFromPragmas &network = pNetwork ? *pNetwork : kNone;
  number(N, -1, "definition", network.bDefined);
  number(N, -1, "channel", network.nChannel);
  number(N, -1, "type", network.nNetworkType);
  number(N, -1, "date", network.date.nDate);
  number(N, -1, "time", network.date.nTime);
  number(N, -1, "number", network.nNetworkNumber);
  // One fact per byte of the address, each under device -1.
  for (unsigned char c : network.nPrimaryNodeAddress) number(N, -1, "primary node", c);
  // Node entries are the registry's radios as the lines name them, not
  // settings: the block writes every node the registry holds for the network.
  // The checker compares them by name (see the network rules).

  // Texts: the names each device is known by in the robot program.
  CString sName;
  for (int m = 0; m < kMaxNumbOfMotors; ++m) {
    config.getUserDefinedMotorNameInConfig(m, sName);
    // A motor that has a type but no user name is given its default name, so an unnamed typed
    // motor and an unused slot yield different texts.
    if (sName.IsEmpty() && config.getMotorTypeInConfig(m) != 0) config.getDefaultMotorNameLowLevel(m, sName, true);
    text(TFactOwner::kMotor, m, "name", sName);
  }
  // Sensors get no default name: an unnamed port gives an empty text.
  for (int p = 0; p < kMaxNumbOfSensorPorts; ++p) {
    config.getUserDefinedSensorNameInConfig(p, sName);
    text(TFactOwner::kSensor, p, "name", sName);
  }
  for (int i = 0; i < kMaxNumbOfServos; ++i) {
    config.getUserDefinedServoNameInConfig(i, sName);
    // Servos follow the motors' rule: a typed servo with no user name gets its default name.
    if (sName.IsEmpty() && config.getServoType(i) != 0) config.getDefaultServoNameLowLevel(i, sName, true);
    text(TFactOwner::kServo, i, "name", sName);
  }
  for (size_t i = 0; i < config.sServoPositionNames.size(); ++i) text(G, int(i), "servo position set", config.sServoPositionNames[i]);
  text(G, -1, "standard model", config.sStandardModelName);
  text(G, -1, "model file", config.sModelNameUserFile);
  text(N, -1, "name", network.sNetworkName);
}

// The names of the facts, numbers first, as every record walks them.
std::vector<TFactName> walkNames() {
  std::vector<TFactName> numbers;
  std::vector<TFactName> texts;
  // Only the labels are wanted here; the values of this default record are ignored.
  const CHostRobotConfiguration empty;
  walkFacts(
      empty, [&](TFactOwner nOwner, int nDevice, const char *pzField, long long) { numbers.push_back({nOwner, nDevice, pzField}); },
      [&](TFactOwner nOwner, int nDevice, const char *pzField, const CString &) { texts.push_back({nOwner, nDevice, pzField}); });
  // Texts follow the numbers, so the label of text j sits at index j plus the number of numeric
  // facts.
  numbers.insert(numbers.end(), texts.begin(), texts.end());
  return numbers;
}

const std::vector<TFactName> &allFactNames() {
  // Built on first use and kept for the program's life; the language makes this first
  // initialization safe across threads.
  static const std::vector<TFactName> names = walkNames();
  return names;
}

}  // namespace

TRecordFacts recordFacts(const CRobotConfigurationBasic &config) {
  TRecordFacts facts;
  // The reserve covers every fact, texts included, so it is enough for the numbers alone.
  facts.numbers.reserve(allFactNames().size());
  walkFacts(
      config, [&](TFactOwner, int, const char *, long long nValue) { facts.numbers.push_back(nValue); },
      [&](TFactOwner, int, const char *, const CString &sText) { facts.texts.push_back(sText); });
  return facts;
}

const TFactName &factName(size_t nFact) {
  static const TFactName kNone;
  // An index past the end yields a default-constructed name instead of going out of range.
  return nFact < allFactNames().size() ? allFactNames()[nFact] : kNone;
}

size_t factCount() { return allFactNames().size(); }
