#include <algorithm>

#include "robotconfig/core/ParameterText.h"
#include "robotconfig/core/RobotConfiguration.h"
#include "robotconfig/host/DeviceCatalog.h"
#include "robotconfig/host/Platform.h"

namespace {

// Position of a SrvoPosition line that leaves a position empty.
constexpr uint8_t kEmptyServoPosition = 128;
// Parameter of a SrvoPosition line that holds the first position (the name is parameter 1).
constexpr int kFirstServoPositionParm = 2;

// One servo position as a line gives it: 128 when left empty, else the number's low 8 bits.
uint8_t servoPositionOf(const CString &sText) {
  // An empty parameter stores the sentinel 128, so a left-out position reads back as 128 rather
  // than 0.
  if (sText.IsEmpty()) return kEmptyServoPosition;
  bool bOk = false;
  // The parse result flag is not consulted, and the cast keeps only the low byte: 300 becomes 44
  // and -1 becomes 255.
  return static_cast<uint8_t>(getInteger(sText, bOk));
}

}  // namespace

bool CRobotConfigurationBasic::bParseConfigDefinitionLineServo(const TTokenizedConfigParms &parms, bool,
                                                               TLineNumber line, CString &sError) {
  // Parameter 1 is the servo port, 2 the user name (possibly empty) and 3 the type name.
  const TServoTypes nType = getServoTypedefNameIndex(parms.sParms[3]);
  const int nServo = getServoIndex(parms.sParms[1]);
  if (!bIsServoIndex(nServo)) {
    sError.Format(L"Bad servo device index '%s'", parms.sParms[1]);
    return false;
  }
  configureDefaultMotorAndServoNamesForEquippedHubs(false);
  setUserDefinedServoNameInConfig(nServo, parms.sParms[2], line);
  // Runs before the new type is stored, so the default name follows the servo's previous type.
  if (parms.sParms[2].IsEmpty()) setEmptyServoNameToDefaultName(nServo);
  setServoType(nServo, nType);
  setServoDefinitionLine(nServo, line);
  return true;
}

bool CRobotConfigurationBasic::bParseConfigDefinitionLineServoPositions(const TTokenizedConfigParms &parms, bool,
                                                                        TLineNumber, CString &sError) {
  // The set count is also the index of the next free slot, so a full table holds exactly
  // kMaxNumbOfServoPositionSets entries and the next line is refused.
  const int nSet = settings.nNumbOfServoPositions;
  if (nSet < 0 || nSet >= kMaxNumbOfServoPositionSets) {
    sError = L"Maximum limit of servo position settinge exceeded";
    return false;
  }
  std::array<uint8_t, kNumbOfServoPositionsPerSet> positions{};
  for (int j = 0; j < kNumbOfServoPositionsPerSet; ++j)
    positions[size_t(j)] = servoPositionOf(parms.sParms[size_t(kFirstServoPositionParm + j)]);
  sServoPositionNames[size_t(nSet)] = parms.sParms[1];
  settings.nServoPositions[size_t(nSet)] = positions;
  // Every accepted line appends a new set, so two lines with the same name give two sets.
  settings.nNumbOfServoPositions = nSet + 1;
  return true;
}

bool CRobotConfigurationBasic::buildSourceCodeForServos() {
  // The platform's port count is capped by the size of the servo arrays, so indexing stays in
  // range.
  const int nServos = std::min<int>(pPlatformData->pPlatformParms->nNumbOfServoPorts, kMaxNumbOfServos);
  bool bWritten = false;
  CString sPort, sLine;
  for (int i = 0; i < nServos; ++i) {
    const TServoTypes nType = settings.nServoTypes[size_t(i)];
    const CString &sName = sServoNames[size_t(i)];
    // A servo with neither a name nor a nonzero type is treated as unconfigured and writes no
    // line.
    if (sName.IsEmpty() && nType == 0) continue;
    if (!bIsValidServoPort(i)) continue;
    // The port is written under its hub-style default name, not a sequential one.
    getDefaultServoNameLowLevel(i, sPort, true);
    // Padding the port and name with their commas to fixed widths lines the columns up across
    // lines.
    sLine.Format(L"#pragma config(%s,  %-16s %-21s %s)", TConfigTypeDefns::getConfigTypeName(configTypeServo),
                 sPort + L",", nameAsParameter(sName) + L",", getServoTypedefString(nType));
    addSourceLineToConfiguration(sLine);
    bWritten = true;
  }
  return bWritten;
}

bool CRobotConfigurationBasic::buildSourceCodeForServoPositions() {
  // A count outside the table's range is clamped, so a corrupt count can neither index past the
  // array nor go negative.
  const int nSets = std::clamp<int>(settings.nNumbOfServoPositions, 0, kMaxNumbOfServoPositionSets);
  bool bWritten = false;
  CString sValues, sLine;
  for (int nSet = 0; nSet < nSets; ++nSet) {
    const CString &sName = sServoPositionNames[size_t(nSet)];
    if (sName.IsEmpty()) continue;
    const auto &positions = settings.nServoPositions[size_t(nSet)];
    sValues.Format(L"%3d", positions[0]);
    for (int j = 1; j < kNumbOfServoPositionsPerSet; ++j) {
      // Format rewrites sValues, so the text built so far is copied first and passed as the
      // argument, never sValues itself; positions 10, 20 and 128 give " 10,  20, 128".
      const CString sSoFar(sValues);
      sValues.Format(L"%s, %3d", sSoFar, positions[size_t(j)]);
    }
    sLine.Format(L"#pragma config(%s,  %-22s %s)", TConfigTypeDefns::getConfigTypeName(configTypeServoPosition),
                 nameAsParameter(sName) + L",", sValues);
    addSourceLineToConfiguration(sLine);
    bWritten = true;
  }
  return bWritten;
}

int CRobotConfigurationBasic::getMaxNumbOfServoPorts() const {
  // Servos exist only on the controllers that the toggle makes available.
  return pToggles->bIsToggleEnabled(kToggleExternalControllers, kToggleQueryLevel) ? 96 : 0;
}

void CRobotConfigurationBasic::setUserDefinedServoNameInConfig(int nServo, const CString &sName,
                                                              const TLineNumber &line) {
  if (nServo < 0 || nServo >= kMaxNumbOfServos) return;
  sServoNames[size_t(nServo)] = sName;
  servoNameLines[size_t(nServo)] = line;
}

void CRobotConfigurationBasic::getDefaultServoNameLowLevel(int nServo, CString &sName, bool bHubNames) const {
  sName.Empty();
  const int nKind = pToggles->getPlatformKind();
  // Only brick platforms have hub-chained servos; elsewhere the name stays empty.
  if (!bIsBrickPlatform(nKind)) return;
  // Servos are numbered without gaps over the servo controllers that exist.
  int nCount = 0;
  for (int port = 0; port < kNumbOfHubSensorPorts; ++port)
    for (int pos = 0; pos < kNumbOfHubChainPositions; ++pos) {
      const TSensorPortHub nHub = settings.nSensorPortHubs[size_t(port)][size_t(pos)];
      // A chain ends at the first empty position (0 or -1), so later positions on that port are
      // not visited.
      if (nHub == 0 || nHub == -1) break;
      const int nServos = getServoMuxNumbOfServos(nHub);
      // A negative count marks a controller without servos, which is skipped without adding to the
      // running count.
      if (nServos < 0) continue;
      for (int s = 0; s < nServos; ++s) {
        if (getDeviceIndexOnServoHub(nHub, port, pos, s) != nServo) continue;
        // Sequential names count across every earlier servo controller: if the first holds n
        // servos, the second servo of the next is servo(n+2).
        if (!bHubNames) sName.Format(L"servo%d", nCount + s + 1);
        else if (nHub == hubHTServo) sName.Format(L"srvo_S%d_C%d_%d", port + 1, pos + 1, s + 1);
        else sName.Format(L"srvo_Matrix_S%d_%d", port + 1, s + 1);
        return;
      }
      // This servo's controller did not match, so its servos are added to the count for later
      // controllers.
      nCount += nServos;
    }
}

void CRobotConfigurationBasic::getDefaultServoNameForPlatformOrControllerBoard(int nServo, CString &sName) const {
  switch (settings.nPlatformKind) {
    case platformNxt:
    case platformBrick4Motor:
      getDefaultServoNameLowLevel(nServo, sName, true);
      if (sName.IsEmpty()) getServoPortString(nServo, sName);
      break;
    case platformArduino:
      // Arduino boards take the default from the board's motor name table, guarded by the motor
      // array size rather than the servo one.
      sName = (nServo >= 0 && nServo < kMaxNumbOfMotors) ? sBoardDefaultMotorNames[size_t(nServo)] : CString();
      if (sName.IsEmpty()) getMotorPortStringForNonArduinoPlatforms(nServo, sName);
      break;
    default:
      getServoPortString(nServo, sName);
      break;
  }
}

void CRobotConfigurationBasic::setDefaultServoNameToEmpty(int nServo) {
  if (nServo < 0 || nServo >= kMaxNumbOfServos) return;
  CString sDefault;
  getDefaultServoNameLowLevel(nServo, sDefault, false);
  // Only a name equal to the plain sequential default is cleared; a user-chosen name stays, along
  // with its line.
  if (sServoNames[size_t(nServo)] != sDefault) return;
  sServoNames[size_t(nServo)].Empty();
  servoNameLines[size_t(nServo)] = emptyLineNumber;
}

void CRobotConfigurationBasic::setEmptyServoNameToDefaultName(int nServo) {
  if (nServo < 0 || nServo >= kMaxNumbOfServos) return;
  const TServoTypes nType = settings.nServoTypes[size_t(nServo)];
  // Only an empty name is filled, and only for a stored type in the range 0 to 2.
  if (nType < 0 || nType > 2 || !sServoNames[size_t(nServo)].IsEmpty()) return;
  getDefaultServoNameLowLevel(nServo, sServoNames[size_t(nServo)], false);
  servoNameLines[size_t(nServo)] = emptyLineNumber;
}
