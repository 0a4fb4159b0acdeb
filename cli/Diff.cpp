// robotcfg diff: whether two programs configure the same robot, and with -v
// which devices differ.
#include <array>
#include <cstdio>
#include <string>

#include "cli/CheckReport.h"
#include "cli/Commands.h"
#include "cli/InputFiles.h"
#include "cli/ReadProgram.h"
#include "robotconfig/drive_serial_network/SerialPorts.h"
#include "robotconfig/host/DeviceCatalog.h"
#include "robotconfig/host/Platform.h"

namespace {

// The summary line of each comparison result.
struct TCompareSummary {
  TConfigCompareResults nResult;
  const char *pzText;
};
// Maps each comparison result to its summary line; a result missing from this table leaves the
// summary empty.
constexpr std::array<TCompareSummary, 4> kCompareSummaries = {{
    {configCompareSame, "configurations are the same"},
    {configCompareNamesDiffer, "configurations differ only in device names"},
    {configCompareSettingsDiffer, "configurations differ in settings"},
    {configCompareModelNamesDiffer, "configurations differ only in model names"},
}};

// A null or empty text becomes "-", so a missing value still fills its column and shows in the
// difference list.
const wchar_t *orDash(const wchar_t *pz) { return (pz && *pz) ? pz : L"-"; }
CString orDash(const CString &s) { return s.IsEmpty() ? CString(L"-") : s; }

// Appends `sText` and a line end.
void appendLine(std::string &sOut, const CString &sText) {
  sOut += sText.toUtf8();
  sOut += '\n';
}

// Collects the devices whose descriptions differ between the two programs.
class CDifferenceList {
 public:
  /// Adds the device when the descriptions differ (or `bForce`); true when added.
  bool add(const CString &sDevice, const CString &sA, const CString &sB, bool bForce = false) {
    // bForce writes the entry even when both descriptions are equal; compareMotors decides for
    // itself and always forces. Each entry is three lines: the device, then "  < " with the first
    // program's text, then "  > " with the second's.
    if (sA == sB && !bForce) return false;
    appendLine(m_sOut, sDevice);
    appendLine(m_sOut, L"  < " + sA);
    appendLine(m_sOut, L"  > " + sB);
    ++m_nCount;
    return true;
  }
  int count() const { return m_nCount; }
  const std::string &text() const { return m_sOut; }

 private:
  std::string m_sOut;
  // The number of devices added; runDiff reads zero as "nothing device-level differs".
  int m_nCount = 0;
};

// A motor's settings in the terms of a Motor line: type, options, encoder, pins, PID settings.
CString describeMotorSettings(const CRobotConfigurationBasic &config, int nMotor) {
  // The motor's name is left out here, because bMotorNamesDiffer compares names by its own rule.
  // For example, an open-loop motor that is reversed, on the left drive side and with an encoder
  // reads as its type word, "openLoop reversed driveLeft encoder".
  const TMotorSlot &motor = config.getSettings().motors[size_t(nMotor)];
  const TControllerBoardType nBoard = config.getCircuitBoardType();
  CString sType(getMotorTypedefString(motor.nMotorType, 0));
  // A type with no typedef word shows its number, as "type 7"; type 0 shows "-".
  if (sType.IsEmpty()) sType.Format(L"type %d", motor.nMotorType);
  CString sText;
  sText.Format(L"%-30s %s", motor.nMotorType == 0 ? CString(L"-") : sType,
               motor.bPIDControlled ? L"PIDControl" : L"openLoop");
  if (motor.bReversed) sText += L" reversed";
  if (motor.nDriveSide == 1) sText += L" driveLeft";
  if (motor.nDriveSide == 2) sText += L" driveRight";
  if (motor.bEncoder) sText += L" encoder";
  // A negative port or pin means none, and nothing is written for it; the pins are written as a
  // pair when either one is set.
  if (motor.nEncoderPort >= 0)
    sText.AppendFormat(L" encoderPort %s", orDash(getSensorPortString(motor.nEncoderPort, nBoard)));
  if (motor.nPrimaryIOPin >= 0 || motor.nSecondaryIOPin >= 0)
    sText.AppendFormat(L" pins %s, %s", getSensorPortString(motor.nPrimaryIOPin, nBoard),
                       getSensorPortString(motor.nSecondaryIOPin, nBoard));
  const TPidSettings &pid = motor.pidSettings;
  // PID values appear only when they differ from emptyPidSettings, as eight numbers B1 to B4 and
  // then W1 to W4.
  if (!pid.bIdenticalPidSettings(emptyPidSettings))
    sText.AppendFormat(L" PID %d %d %d %d %d %d %d %d", pid.B1, pid.B2, pid.B3, pid.B4, pid.W1, pid.W2, pid.W3,
                       pid.W4);
  return sText;
}

// Name column followed by the rest of a description.
CString withName(const CString &sName, const CString &sRest) {
  CString sText;
  sText.Format(L"%-14s %s", orDash(sName), sRest);
  return sText;
}

// Whether two motor names count as different, as the configuration comparison counts them.
bool bMotorNamesDiffer(const CRobotConfigurationBasic &a, const CRobotConfigurationBasic &b, int nMotor) {
  const CString &sA = a.sMotorNames[size_t(nMotor)];
  const CString &sB = b.sMotorNames[size_t(nMotor)];
  // Equal names never differ, and a named motor in a differs from any other name in b. When a's
  // name is empty, the two count as the same only if b's name equals b's default name and a's
  // default is empty. Otherwise an empty name against any name in b differs.
  if (sA == sB) return false;
  if (!sA.IsEmpty()) return true;
  CString sDefaultA, sDefaultB;
  a.getDefaultMotorNameLowLevel(nMotor, sDefaultA, true);
  b.getDefaultMotorNameLowLevel(nMotor, sDefaultB, true);
  return !(sB == sDefaultB && sDefaultA.IsEmpty());
}

void compareMotors(const CRobotConfigurationBasic &a, const CRobotConfigurationBasic &b, CDifferenceList &list) {
  CString sPort;
  // A motor whose settings or names differ is forced into the list with its names in front. The
  // port word comes from a's platform or board, looked up by index.
  for (int n = 0; n < kMaxNumbOfMotors; ++n) {
    const CString sA = describeMotorSettings(a, n), sB = describeMotorSettings(b, n);
    if (sA == sB && !bMotorNamesDiffer(a, b, n)) continue;
    a.getDefaultMotorNameForPlatformOrControllerBoard(n, sPort);
    CString sDevice;
    sDevice.Format(L"motor %s (index %d)", orDash(sPort), n);
    list.add(sDevice, withName(a.sMotorNames[size_t(n)], sA), withName(b.sMotorNames[size_t(n)], sB), true);
  }
}

// A sensor port: name, type, mode, second port and I2C address.
CString describeSensor(const CRobotConfigurationBasic &config, int nPort) {
  // The sensor's name is part of its description, so a renamed sensor is listed even when its type
  // and mode are unchanged.
  const TSensorTypes nType = config.getSensorTypeInConfig(nPort);
  const TSensorModes nMode = config.getSensorModeInConfig(nPort);
  CString sType(getSensorTypeString(nType));
  if (sType.IsEmpty()) sType.Format(L"type %d", nType);
  CString sMode(getSensorModeString(nType, nMode));
  if (sMode.IsEmpty()) sMode.Format(L"mode %d", nMode);
  CString sText;
  sText.Format(L"%-14s %-30s %s", orDash(config.sSensorNames[size_t(nPort)]), nType == 0 ? CString(L"-") : sType,
               nMode == 0 ? CString(L"-") : sMode);
  const int nSecondary = config.getSecondaryPort(nPort);
  // A secondary port is shown only when it is not negative, and an I2C address only when it is
  // nonzero.
  if (nSecondary >= 0) sText.AppendFormat(L" secondary %s", orDash(getSensorSecondaryPort(nSecondary)));
  if (const int nAddress = config.getI2C_Address(nPort)) sText.AppendFormat(L" address %d", nAddress);
  return sText;
}

void compareSensors(const CRobotConfigurationBasic &a, const CRobotConfigurationBasic &b, CDifferenceList &list) {
  for (int port = 0; port < kMaxNumbOfSensorPorts; ++port) {
    // The port word comes from a's board, or from b's when a's board has no word for that index;
    // "-" when neither board has one.
    CString sPort(getSensorPortString(port, a.getCircuitBoardType()));
    if (sPort.IsEmpty()) sPort = getSensorPortString(port, b.getCircuitBoardType());
    CString sDevice;
    sDevice.Format(L"sensor %s (index %d)", orDash(sPort), port);
    list.add(sDevice, describeSensor(a, port), describeSensor(b, port));
  }
}

// A servo: name, type and its setting word.
CString describeServo(const CRobotConfigurationBasic &config, int nServo) {
  const TServoTypes nType = config.getServoType(nServo);
  CString sType(getServoTypedefString(nType));
  if (sType.IsEmpty()) sType.Format(L"type %d", nType);
  CString sText;
  sText.Format(L"%-14s %-30s setting %d", orDash(config.sServoNames[size_t(nServo)]),
               nType == 0 ? CString(L"-") : sType, config.getSettings().nServoSettings[size_t(nServo)]);
  return sText;
}

// A servo-position set: its name and eight positions.
CString describeServoPositions(const CRobotConfigurationBasic &config, int nSet) {
  // Each set is written as its name, then every position as a number.
  const auto &positions = config.getSettings().nServoPositions[size_t(nSet)];
  CString sText;
  sText.Format(L"%-14s", orDash(config.sServoPositionNames[size_t(nSet)]));
  for (const uint8_t nPosition : positions) sText.AppendFormat(L" %d", nPosition);
  return sText;
}

void compareServos(const CRobotConfigurationBasic &a, const CRobotConfigurationBasic &b, CDifferenceList &list) {
  CString sPort;
  for (int servo = 0; servo < kMaxNumbOfServos; ++servo) {
    getServoPortString(servo, sPort);
    CString sDevice;
    sDevice.Format(L"servo %s (index %d)", orDash(sPort), servo);
    list.add(sDevice, describeServo(a, servo), describeServo(b, servo));
  }
  // The position sets are compared as devices of their own, after the servos.
  for (int nSet = 0; nSet < kMaxNumbOfServoPositionSets; ++nSet) {
    CString sDevice;
    sDevice.Format(L"servo positions %d", nSet);
    list.add(sDevice, describeServoPositions(a, nSet), describeServoPositions(b, nSet));
  }
}

// Port word of a serial port, or KIND + number when the platform has none.
CString serialPortName(const TDeviceTypeMenuItem *pWords, const wchar_t *pzKind, int nPort) {
  // Without a platform word for the port, the kind and number are joined instead, for example
  // "UART" and 0 give "UART0".
  CString sName(getTypedefEnumString(pWords, nPort, -1));
  if (sName.IsEmpty()) sName.Format(L"%s%d", pzKind, nPort);
  return sName;
}

void compareSerialPorts(const CRobotConfigurationBasic &a, const CRobotConfigurationBasic &b, CDifferenceList &list) {
  auto describeUart = [](const CRobotConfigurationBasic &config, int nPort) {
    CString sText;
    sText.Format(L"%-20s %s", orDash(getTypedefEnumString(nUARTTypes, config.getUARTType(nPort), -1)),
                 orDash(getTypedefEnumString(nUARTBaudRates, config.getBaudRate(nPort), -1)));
    return sText;
  };
  auto describeI2C = [](const CRobotConfigurationBasic &config, int nPort) {
    return CString(orDash(getTypedefEnumString(nI2CTypes, config.getSettings().nI2CMode[size_t(nPort)], -1)));
  };
  // First each port's UART type and baud rate, then each port's I2C mode, over the same port
  // numbers.
  for (int port = 0; port < kMaxNumbOfSerialPorts; ++port)
    list.add(L"serial port " + serialPortName(nUartIndex, L"UART", port), describeUart(a, port), describeUart(b, port));
  for (int port = 0; port < kMaxNumbOfSerialPorts; ++port)
    list.add(L"serial port " + serialPortName(nI2CIndex, L"I2C", port), describeI2C(a, port), describeI2C(b, port));
}

void compareHubs(const CRobotConfigurationBasic &a, const CRobotConfigurationBasic &b, CDifferenceList &list) {
  // Each hub sensor port holds a chain of controllers, labelled S1 to S4 here.
  static constexpr std::array<const wchar_t *, kNumbOfHubSensorPorts> kSensorPortNames = {L"S1", L"S2", L"S3", L"S4"};
  auto describeChain = [](const CRobotConfigurationBasic &config, int nPort) {
    const auto &chain = config.getSettings().nSensorPortHubs[size_t(nPort)];
    CString sText;
    // Exactly the first four entries of each chain are shown.
    sText.Format(L"%s, %s, %s, %s", getMuxTypes(chain[0]), getMuxTypes(chain[1]), getMuxTypes(chain[2]),
                 getMuxTypes(chain[3]));
    return sText;
  };
  for (int port = 0; port < kNumbOfHubSensorPorts; ++port)
    list.add(CString(L"controllers on ") + kSensorPortNames[size_t(port)], describeChain(a, port),
             describeChain(b, port));
}

void compareBoards(const CRobotConfigurationBasic &a, const CRobotConfigurationBasic &b, CDifferenceList &list) {
  auto describeBoard = [](const CRobotConfigurationBasic &config) {
    const auto &plugins = config.getSettings().nPluginBoardTypes;
    CString sText;
    const TControllerBoardType nBoard = config.getCircuitBoardType();
    // The board is shown by both its name and its number, so two boards without a name still
    // differ visibly.
    sText.Format(L"%s (%d), CPU clock %d, plug-in boards %d, %d, %d", orDash(getCktBoardNameString(nBoard)), nBoard,
                 config.getCpuClockSpeed(), plugins[0], plugins[1], plugins[2]);
    return sText;
  };
  list.add(L"board", describeBoard(a), describeBoard(b));
}

void compareModels(const CRobotConfigurationBasic &a, const CRobotConfigurationBasic &b, CDifferenceList &list) {
  // The standard model and the user model file are compared as two separate entries.
  list.add(L"standard model", orDash(a.getStandardModelName()), orDash(b.getStandardModelName()));
  list.add(L"user model file", orDash(a.getModelNameUserFile()), orDash(b.getModelNameUserFile()));
}

}  // namespace

int runDiff(const TOptions &options) {
  // Anything but exactly two files ends with the usage status and no message.
  if (options.files.size() != 2) return kExitUsage;
  const std::string &sPathA = options.files[0];
  const std::string &sPathB = options.files[1];
  // Each program is read on its own platform (the command line's or its project file's),
  // whatever board the other names.
  const std::unique_ptr<robotconfig::session::CProgramSession> pA = openProgram(sPathA, options);
  const std::unique_ptr<robotconfig::session::CProgramSession> pB = openProgram(sPathB, options);
  if (!pA || !pB) return kExitUsage;
  // A line the check refuses is missing from its configuration, so any comparison would mislead.
  const bool bRejectedA = printProgramFindings(*pA, sPathA, options);
  const bool bRejectedB = printProgramFindings(*pB, sPathB, options);
  // Rejected lines end with the usage status rather than kExitRejected, since no comparison was
  // made.
  if (bRejectedA || bRejectedB) {
    std::fprintf(stderr, "robotcfg: cannot compare configurations with rejected lines\n");
    return kExitUsage;
  }
  const CHostRobotConfiguration &a = pA->configuration();
  const CHostRobotConfiguration &b = pB->configuration();

  // The overall result comes from the configurations' own comparison; the -v list below is built
  // separately, device by device.
  const TConfigCompareResults nResult = a.compareConfiguration(b);
  std::string sOut;
  for (const TCompareSummary &summary : kCompareSummaries)
    if (summary.nResult == nResult) sOut = std::string(summary.pzText) + "\n";
  // The detail lists the board, hubs, motors, servos, sensors, serial ports and models, in that
  // order.
  if (options.bVerbose && nResult != configCompareSame) {
    CDifferenceList list;
    compareBoards(a, b, list);
    compareHubs(a, b, list);
    compareMotors(a, b, list);
    compareServos(a, b, list);
    compareSensors(a, b, list);
    compareSerialPorts(a, b, list);
    compareModels(a, b, list);
    sOut += list.text();
    // Drive train, program type, memory, firmware, data-log series and network are not devices.
    if (list.count() == 0 && nResult == configCompareSettingsDiffer) sOut += "other settings differ\n";
  }
  std::fwrite(sOut.data(), 1, sOut.size(), stdout);
  // Configurations that differ only in device or model names also exit with kExitRejected.
  return nResult == configCompareSame ? kExitOk : kExitRejected;
}
