// Devices against each other: a device defined twice, two devices on one pin,
// one motor in two drive slots, names the robot program cannot compile.
#include <algorithm>
#include <cwctype>
#include <set>

#include "robotconfig/checker/CheckContext.h"
#include "robotconfig/host/DeviceCatalog.h"
#include "robotconfig/host/Platform.h"

namespace {

// The key that makes two lines define the same device or setting; "" when a
// line may repeat (firmware features add up, plug-in boards fill slots).
std::string deviceKey(const CCheckContext &context, const TCheckedLine &line) {
  // Motor, PID, sensor and servo lines key on the port index their first parameter resolves to,
  // giving keys like "Sensor#3", so two lines resolving to one port collide.
  const CString &sFirst = line.parms.sParms[1];
  const std::string sKeyword = utf8(TConfigTypeDefns::getConfigTypeName(line.nType));
  switch (line.nType) {
    case configTypeMotor:
    case configTypeMotorPidSetting:
      return sKeyword + "#" + std::to_string(context.config.getIndexForDefaultMotorName(sFirst));
    case configTypeSensor: return sKeyword + "#" + std::to_string(context.config.getIndexForSensorName(sFirst));
    case configTypeServo: return sKeyword + "#" + std::to_string(getServoIndex(sFirst));
    case configTypeHubs:
    case configTypeUartUsage:
    case configTypeI2CUsage:
    // Hubs, UART, I2C and datalog lines key on their first word as written; whole-robot settings
    // key on the keyword alone, so any second such line is a repeat.
    case configTypeDatalogSeries: return sKeyword + "#" + utf8(sFirst);
    case configTypeStandardModel:
    case configTypeUserModel:
    case configTypeDriveTrainMotors:
    case configTypeDriveTrainWheels:
    case configTypeGripperArm:
    case configTypeJoystickDrive:
    case configTypeProgramType:
    case configTypeCircuitBoardType:
    case configTypeMemorySize:
    case configTypeCpuParameters:
    case configTypeNetworkDefinition: return sKeyword;
    default: return "";
  }
}

// The key of the device a line names: a rename line names the motor or sensor of its port.
std::string namedDeviceKey(const CCheckContext &context, const TCheckedLine &line) {
  const CString &sPort = line.parms.sParms[1];
  // Rename lines resolve their port as Motor and Sensor lines do, so a rename yields the same key
  // as the line defining that device; checkName relies on this to let a rename reuse its device's
  // name.
  if (line.nType == configTypeRenameMotor)
    return utf8(TConfigTypeDefns::getConfigTypeName(configTypeMotor)) + "#" +
           std::to_string(context.config.getIndexForDefaultMotorName(sPort));
  if (line.nType == configTypeRenameSensor)
    return utf8(TConfigTypeDefns::getConfigTypeName(configTypeSensor)) + "#" +
           std::to_string(context.config.getIndexForSensorName(sPort));
  return deviceKey(context, line);
}

// "a sensor 'bumper' on S1 (line 3)" style description of a line's device.
std::string describeDevice(const TCheckedLine &line) {
  // The name parameter may be empty, and the words then drop it, giving just the kind and the
  // quoted port.
  const std::string sName = line.parms.sParms[2].IsEmpty() ? "" : " " + quoted(line.parms.sParms[2]);
  switch (line.nType) {
    case configTypeMotor: return "motor" + sName + " on " + quoted(line.parms.sParms[1]);
    case configTypeSensor: return "sensor" + sName + " on " + quoted(line.parms.sParms[1]);
    case configTypeServo: return "servo" + sName + " on " + quoted(line.parms.sParms[1]);
    case configTypeUartUsage: return "UART " + quoted(line.parms.sParms[1]);
    case configTypeI2CUsage: return "I2C port " + quoted(line.parms.sParms[1]);
    default: return "'" + utf8(line.parms.sParms[0]) + "' line";
  }
}

void checkDefinedTwice(CCheckContext &context, TCheckedLine &line) {
  const std::string sKey = deviceKey(context, line);
  if (sKey.empty()) return;
  // Relies on the caller having appended this line to context.lines already, so its index is the
  // last one.
  const size_t nIndex = context.lines.size() - 1;
  auto it = context.definitions.find(sKey);
  if (it == context.definitions.end()) {
    context.definitions[sKey] = nIndex;
    return;
  }
  const TCheckedLine &earlier = context.lines[it->second];
  TFinding &finding =
      context.report(line, TRuleId::kDefinedTwice, 1, {describeDevice(line), std::to_string(earlier.nLine)});
  finding.related.push_back(CCheckContext::placeOf(earlier, 1, "first defined here"));
  // The key moves to this line, so a third definition is reported against the second, not the
  // first.
  it->second = nIndex;
}

// Ports whose sensor type this line changed, and what now holds them.
void checkPortClaims(CCheckContext &context, TCheckedLine &line) {
  const TConfigurationSettings &settings = context.config.getSettings();
  // Only a Sensor line has a port of its own; -1 makes every port count as another device's.
  const int nOwnPort = line.nType == configTypeSensor ? context.config.getIndexForSensorName(line.parms.sParms[1]) : -1;
  for (int port = 0; port < kMaxNumbOfSensorPorts && size_t(port) < context.sensorTypesBefore.size(); ++port) {
    const TSensorTypes nBefore = context.sensorTypesBefore[size_t(port)];
    const TSensorTypes nAfter = settings.nSensorTypes[size_t(port)];
    // Each port's type before this line (the snapshot) is compared with its type now, after the
    // line was applied.
    if (port == nOwnPort) {
      // A sensor on a port another device holds.
      auto claim = context.claims.find(port);
      if (claim != context.claims.end() && bIsClaimedSensorType(nBefore) && !bIsClaimedSensorType(nAfter)) {
        TFinding &finding = context.report(line, TRuleId::kPinConflict, 1,
                                           {"the " + describeDevice(line), quoted(line.parms.sParms[1]),
                                            "the " + claim->second.sOwner, "the two cannot share it"});
        finding.related.push_back({claim->second.nLine, 0, "the " + claim->second.sOwner + " is defined here"});
      }
      // A non-zero, unclaimed type now owns the port: this line becomes its sensor and any claim
      // is dropped, so a later claim reports against it.
      if (!bIsClaimedSensorType(nAfter) && nAfter != 0) {
        context.sensorLines[port] = context.lines.size() - 1;
        context.claims.erase(port);
      }
      continue;
    }
    // Other ports matter only when this line switched them to a claimed type.
    if (nBefore == nAfter || !bIsClaimedSensorType(nAfter)) continue;
    // This line claimed a port: a sensor defined there before is lost.
    auto sensor = context.sensorLines.find(port);
    // The earlier sensor is reported only if the port held a non-zero unclaimed type before; its
    // entry is erased so it is reported once.
    if (sensor != context.sensorLines.end() && !bIsClaimedSensorType(nBefore) && nBefore != 0) {
      const TCheckedLine &earlier = context.lines[sensor->second];
      TFinding &finding = context.report(line, TRuleId::kPinConflict, 1,
                                         {"the " + describeDevice(line),
                                          quoted(CString(getSensorPortString(port, settings.nCircuitBoardType))),
                                          "the " + describeDevice(earlier), "the sensor is lost"});
      finding.related.push_back(CCheckContext::placeOf(earlier, 1, "the sensor is defined here"));
      context.sensorLines.erase(sensor);
    }
    // The claim is recorded even when no sensor was lost, so a later Sensor line on this port
    // reports against this line.
    context.claims[port] = {line.nLine, describeDevice(line)};
  }
}

// Two motors on one IO pin.
void checkMotorPins(CCheckContext &context, TCheckedLine &line) {
  CHostRobotConfiguration &config = context.config;
  const int nMotor = config.getIndexForDefaultMotorName(line.parms.sParms[1]);
  // Only a motor index with a non-zero type has pins to compare.
  if (!CRobotConfigurationBasic::bIsMotorIndex(nMotor) || config.getMotorTypeInConfig(nMotor) == 0) return;
  const int pins[2] = {config.getMapMotorToPrimaryIOPin(nMotor), config.getMapMotorToSecondaryIOPin(nMotor)};
  // Compares against motorPinsBefore rather than the current configuration, because a motor that
  // gave up a pin to this line no longer shows it there.
  for (int m = 0; m < kMaxNumbOfMotors && size_t(m) < context.motorPinsBefore.size(); ++m) {
    if (m == nMotor || config.getMotorTypeInConfig(m) == 0) continue;
    // The pins the other motor held before this line: it lets go of one this line takes.
    const std::pair<int, int> &held = context.motorPinsBefore[size_t(m)];
    for (int nPin : pins) {
      // A negative pin is no pin.
      if (nPin < 0 || (nPin != held.first && nPin != held.second)) continue;
      const TLineNumber &other = config.getMotorDefinitionLine(m);
      CString sName;
      config.getUserDefinedMotorNameInConfig(m, sName);
      TFinding &finding = context.report(
          line, TRuleId::kPinConflict, 1,
          {"the " + describeDevice(line), "IO pin " + quoted(CString(getSensorPortString(nPin, config.getCircuitBoardType()))),
           "motor " + quoted(sName), "two motors cannot share a pin"});
      if (other.nLine > 0) finding.related.push_back({other.nLine, 0, "motor " + quoted(sName) + " is defined here"});
      // One finding per line: the first shared pin ends the check.
      return;
    }
  }
}

// A drive train or gripper arm with a slot left without a motor.
void checkSlotCount(CCheckContext &context, TCheckedLine &line) {
  const CHostRobotConfiguration &config = context.config;
  const bool bDrive = line.nType == configTypeDriveTrainMotors;
  const int nNeeded = bDrive ? config.getNumbOfMotorsForDriveTrain() : config.getNumbOfMotorsForGripperArm();
  // Slots named are the parameters after the first two; e.g. 4 parameters name 2 slots, and a
  // drive train needing 4 gets slot 2 reported, then the loop returns.
  const int nNamed = std::max(0, line.parms.nNumbOfParms - 2);
  for (int nSlot = nNamed; nSlot < nNeeded && nSlot < 4; ++nSlot) {
    // Gripper slots that are optional may stay empty.
    if (!bDrive && bIsOptionalGripperSlot(nSlot)) continue;
    context.report(line, TRuleId::kMissingMotor, line.parms.nNumbOfParms - 1,
                   {quoted(line.parms.sParms[1]), std::to_string(nNeeded), std::to_string(nNamed), std::to_string(nSlot)});
    return;
  }
}

// A motor named in two slots of a drive train or gripper arm.
void checkSlots(CCheckContext &context, TCheckedLine &line) {
  checkSlotCount(context, line);
  // Maps each motor word to the parameter index where it first appeared; empty and "None" slots
  // are skipped, so they may repeat.
  std::map<std::wstring, int> seen;
  for (int n = 2; n < line.parms.nNumbOfParms && n < kMaxConfigTokens; ++n) {
    const CString &sWord = line.parms.sParms[size_t(n)];
    if (sWord.IsEmpty() || sWord == L"None") continue;
    auto it = seen.find(sWord.str());
    if (it == seen.end()) {
      seen[sWord.str()] = n;
      continue;
    }
    TFinding &finding = context.report(line, TRuleId::kMotorInTwoSlots, n,
                                       {quoted(sWord), std::to_string(it->second - 2), quoted(line.parms.sParms[0])});
    finding.related.push_back(CCheckContext::placeOf(line, it->second, "first used here"));
  }
}

// ASCII only: a letter or '_' first, then letters, digits or '_'; any character at 0x80 or above
// fails even where iswalpha accepts it.
bool bIsIdentifier(const std::wstring &s) {
  if (s.empty() || !(std::iswalpha(wint_t(s[0])) || s[0] == L'_') || s[0] > 0x7F) return false;
  return std::all_of(s.begin(), s.end(), [](wchar_t c) { return c < 0x80 && (std::iswalnum(wint_t(c)) || c == L'_'); });
}

// `s` made an identifier: every other character becomes '_', and a leading digit gets one before it.
std::wstring identifierLike(const std::wstring &s) {
  std::wstring sName;
  // Steps one character at a time, so a character of several wchar_t units becomes one '_'; e.g.
  // "left-motor" gives "left_motor" and "2nd" gives "_2nd".
  for (size_t i = 0; i < s.size(); i += indexOfColumn(std::wstring_view(s).substr(i), 2)) {  // a character at a time
    const wchar_t c = s[i];
    sName += c < 0x80 && (std::iswalnum(wint_t(c)) || c == L'_') ? c : L'_';
  }
  if (!sName.empty() && std::iswdigit(wint_t(sName[0]))) sName.insert(sName.begin(), L'_');
  return sName;
}

void checkName(CCheckContext &context, TCheckedLine &line) {
  const CString &sName = line.parms.sParms[2];
  if (sName.IsEmpty()) return;
  if (!bIsIdentifier(sName.str())) {
    // A name with blanks gets its own message; the suggestion, blanks trimmed and the inner ones
    // turned to '_', is offered only when that result is an identifier.
    if (sName.Find(L' ') >= 0 || sName.Find(L'\t') >= 0) {
      CString sJoined(sName);
      sJoined.Trim();
      sJoined.Replace(L' ', L'_');
      sJoined.Replace(L'\t', L'_');
      TFinding &finding = context.report(line, TRuleId::kInvalidName, 2, {quoted(sName)});
      finding.sMessage = quoted(sName) + " is a name with a blank, which a name cannot hold; use '_'";
      if (bIsIdentifier(sJoined.str())) finding.suggestions.push_back(utf8(sJoined));
      return;
    }
    TFinding &finding = context.report(line, TRuleId::kInvalidName, 2, {quoted(sName)});
    // Renaming changes what the program's code must call the device: never without asking.
    const std::string sRenamed = utf8(identifierLike(sName.str()));
    // The fix needs the finding's end column to give its range, and is withheld when the renamed
    // word is reserved.
    if (finding.nEndColumn > 0 && !bIsReservedWord(sRenamed))
      finding.fix = TFix{"rename to '" + sRenamed + "'", TFixApplicability::kUnsafe,
                         {{line.nLine, finding.nColumn, line.nLine, finding.nEndColumn, sRenamed}}};
    return;
  }
  if (bIsReservedWord(sName.toUtf8())) {
    context.report(line, TRuleId::kReservedName, 2, {quoted(sName)});
    return;
  }
  // Names are shared across all device kinds: the first line to use a name owns it, stored with
  // its device key so a rename of that same device passes.
  const std::string sDevice = namedDeviceKey(context, line);
  auto it = context.names.find(sName.str());
  if (it == context.names.end()) {
    context.names[sName.str()] = {line.nLine, CCheckContext::columnOf(line, 2), CCheckContext::endColumnOf(line, 2),
                                  sDevice};
    return;
  }
  // The same device renamed (a rename line) is no clash.
  if (it->second.sDevice == sDevice && !sDevice.empty()) return;
  TFinding &finding = context.report(line, TRuleId::kDuplicateName, 2,
                                     {quoted(sName), "another device on line " + std::to_string(it->second.nLine)});
  const TNamedDevice &first = it->second;
  // The related place spans the first name only when its end column is known; otherwise its end
  // line is 0.
  finding.related.push_back({first.nLine, first.nColumn, "first given here", first.nEndColumn > 0 ? first.nLine : 0,
                             first.nEndColumn});
}

}  // namespace

// Expects the line already in context.lines and already applied to the configuration;
// checkDefinedTwice and checkPortClaims run for every line type, the other rules for their types
// only.
void checkLineDevices(CCheckContext &context, TCheckedLine &line) {
  checkDefinedTwice(context, line);
  checkPortClaims(context, line);
  switch (line.nType) {
    case configTypeMotor:
      checkMotorPins(context, line);
      checkName(context, line);
      break;
    case configTypeSensor:
    case configTypeServo: checkName(context, line); break;
    case configTypeRenameMotor:
    case configTypeRenameSensor: checkName(context, line); break;
    case configTypeDriveTrainMotors:
    case configTypeGripperArm: checkSlots(context, line); break;
    default: break;
  }
}

// Runs after the last line against the final configuration, so a Hubs line anywhere in the file
// counts for every device.
void checkDevicesOnHubs(CCheckContext &context) {
  CHostRobotConfiguration &config = context.config;
  for (TCheckedLine &line : context.lines) {
    // A warning about a line's other words does not excuse its port.
    if (!line.bAccepted) continue;
    const CString &sPort = line.parms.sParms[1];
    if (line.nType == configTypeSensor && bIsBrickPlatform(pToggles->getPlatformKind())) {
      // The port's wire leads to the controller chain of a Hubs line.
      const int nPort = config.getIndexForSensorName(sPort);
      const auto &hubs = config.getSettings().nSensorPortHubs;
      // Skips ports outside the hub table and ports whose first hub entry is not positive.
      if (nPort < 0 || nPort >= int(hubs.size()) || hubs[size_t(nPort)][0] <= 0) continue;
      // The chain's own controller type is what the port is meant to hold.
      const TSensorTypes nType = getSensorTypeIndex(line.parms.sParms[3], true);
      // Skips an unknown type (0 or less) and the I2C mux controller type.
      if (nType <= 0 || nType == getSensorTypeIndex(L"sensorI2CMuxController", true)) continue;
      context.report(line, TRuleId::kSensorOnControllerPort, 1,
                     {"sensor port " + quoted(sPort) +
                      " carries the motor/servo controller chain of the 'Hubs' line, so no sensor can be there"});
    } else if (line.nType == configTypeMotor) {
      const int nMotor = config.getIndexForDefaultMotorName(sPort);
      // A motor is reported only when it has a type and its port is not valid under the declared
      // hubs.
      if (nMotor < 0 || config.bIsValidMotorPort(nMotor) || config.getMotorTypeInConfig(nMotor) == 0) continue;
      context.report(line, TRuleId::kMissingHub, 1,
                     {"motor", quoted(sPort), "is on a controller the configuration does not declare; add a 'Hubs' line for it"});
    } else if (line.nType == configTypeServo) {
      const int nServo = getServoIndex(sPort);
      if (nServo < 0 || config.bIsValidServoPort(nServo)) continue;
      const bool bBrick = bIsBrickPlatform(pToggles->getPlatformKind());
      const bool bToggle = pToggles->bIsToggleEnabled(kToggleExternalControllers, kToggleQueryLevel) != 0;
      // On a non-brick platform the servo port does not exist; on a brick the advice depends on
      // whether external controllers are turned on.
      context.report(line, TRuleId::kMissingHub, 1,
                     {"servo", quoted(sPort),
                      !bBrick   ? "does not exist on " + utf8(pPlatformData->pPlatformParms->pPlatformName)
                      : bToggle ? "is on a controller the configuration does not declare; add a 'Hubs' line for it"
                                : "needs external motor/servo controllers: " + std::string(kExternalControllersAdvice)});
    }
  }
}
