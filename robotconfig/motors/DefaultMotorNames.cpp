#include <cwchar>
#include <iterator>

#include "robotconfig/core/RobotConfiguration.h"
#include "robotconfig/host/DeviceCatalog.h"
#include "robotconfig/host/Platform.h"

namespace {

/// A default motor name built on the stack: the names are short, and a port
/// lookup builds one for every port it passes.
struct TMotorName {
  wchar_t sz[32] = {};
  size_t n = 0;

  /// Appends one character (a name never outgrows the buffer; the end stays a NUL).
  void add(wchar_t c) {
    if (n + 1 < std::size(sz)) sz[n++] = c;
  }
  void add(const wchar_t *pz) {
    while (*pz) add(*pz++);
  }
  /// Appends `nValue` in decimal, as "%d" writes it.
  void addNumber(int nValue) {
    if (nValue < 0) add(L'-');
    wchar_t digits[12];
    size_t nDigits = 0;
    unsigned u = nValue < 0 ? 0u - static_cast<unsigned>(nValue) : static_cast<unsigned>(nValue);
    do {
      digits[nDigits++] = static_cast<wchar_t>(L'0' + u % 10);
      u /= 10;
    } while (u != 0);
    while (nDigits > 0) add(digits[--nDigits]);
  }
  /// True when `s` is this name, character for character.
  bool equals(const CString &s) const { return s.str().size() == n && std::wmemcmp(s.GetString(), sz, n) == 0; }
};

/// The default name of motor `nMotor` (see getDefaultMotorNameLowLevel) into `name`; empty when it has none.
void buildDefaultMotorName(const CRobotConfigurationBasic &config, int nMotor, bool bHubStyle, TMotorName &name) {
  const int nKind = pToggles->getPlatformKind();
  switch (nKind) {
    case platformVexPic:
    case platformVexI2c:
      name.add(L"port");
      name.addNumber(nMotor + 1);
      return;
    case platformSharedPorts:
    case platformKind9:
      name.add(L"motor");
      name.addNumber(nMotor + 1);
      return;
    case platformNxt:
    case platformBrick4Motor:
      break;
    default:
      return;
  }
  const int nBase = nKind == platformNxt ? 3 : 4;
  if (nMotor < nBase) {
    name.add(L"motor");
    name.add(static_cast<wchar_t>(L'A' + nMotor));
    return;
  }
  // Lettered names run on without gaps over the hub motors that exist.
  int nLetter = nBase;
  for (int port = 0; port < kNumbOfHubSensorPorts; ++port)
    for (int pos = 0; pos < kNumbOfHubChainPositions; ++pos) {
      const TSensorPortHub nHub = config.getSettings().nSensorPortHubs[size_t(port)][size_t(pos)];
      if (nHub <= 0) break;
      const int nMotorsOnHub = config.getMotorMuxNumbOfMotors(nHub);
      if (nMotorsOnHub < 0) continue;
      for (int m = 0; m < nMotorsOnHub; ++m) {
        if (config.getDeviceIndexOnMotorHub(nHub, port, pos, m) != nMotor) continue;
        if (!bHubStyle) {
          name.add(L"motor");
          name.add(static_cast<wchar_t>(L'A' + nLetter + m));
        } else {
          name.add(nHub == hubHTMotor ? L"mtr_S" : L"mtr_Matrix_S");
          name.addNumber(port + 1);
          if (nHub == hubHTMotor) {
            name.add(L"_C");
            name.addNumber(pos + 1);
          }
          name.add(L'_');
          name.addNumber(m + 1);
        }
        return;
      }
      nLetter += nMotorsOnHub;
    }
}

}  // namespace

void CRobotConfigurationBasic::getDefaultMotorNameLowLevel(int nMotor, CString &sName, bool bHubStyle) const {
  TMotorName name;
  buildDefaultMotorName(*this, nMotor, bHubStyle, name);
  sName.SetString(name.sz, static_cast<int>(name.n));
}

void CRobotConfigurationBasic::getDefaultMotorNameForPlatformOrControllerBoard(int nMotor, CString &sName) const {
  switch (settings.nPlatformKind) {
    case platformNxt:
    case platformBrick4Motor:
      getDefaultMotorNameLowLevel(nMotor, sName, true);
      break;
    case platformArduino:
      sName = (nMotor >= 0 && nMotor < kMaxNumbOfMotors) ? sBoardDefaultMotorNames[size_t(nMotor)] : CString();
      break;
    default:
      sName.Empty();
      break;
  }
  if (sName.IsEmpty()) getMotorPortStringForNonArduinoPlatforms(nMotor, sName);
}

void CRobotConfigurationBasic::updateDefaultMotorNameForPlatformOrControllerBoard(TMotorIndex nMotor,
                                                                                  const wchar_t *pzName) {
  if (bIsMotorIndex(nMotor) && sBoardDefaultMotorNames[size_t(nMotor)] != pzName)
    sBoardDefaultMotorNames[size_t(nMotor)] = pzName;
}

int CRobotConfigurationBasic::getIndexForDefaultMotorName(const CString &sName) const {
  if (sName.IsEmpty()) return -1;
  // The first port whose name (getDefaultMotorNameForPlatformOrControllerBoard)
  // is `sName`, compared without building the names in full: a port without a
  // name of its own goes by its port word, which can be `sName` only when some
  // port word is.
  const int nPortWord = getMotorIndexForNonArduinoPlatforms(sName);
  const bool bHubNames = bIsBrickPlatform(settings.nPlatformKind);
  const int nMotors = getMaxNumbOfMotorPorts();
  for (int n = 0; n < nMotors && n < kMaxNumbOfMotors; ++n) {
    if (bHubNames) {
      TMotorName name;
      buildDefaultMotorName(*this, n, true, name);
      if (name.n != 0) {
        if (name.equals(sName)) return n;
        continue;
      }
    } else if (settings.nPlatformKind == platformArduino && !sBoardDefaultMotorNames[size_t(n)].IsEmpty()) {
      if (sBoardDefaultMotorNames[size_t(n)] == sName) return n;
      continue;
    }
    if (nPortWord < 0) continue;
    CString sPortWord;
    getMotorPortStringForNonArduinoPlatforms(n, sPortWord);
    if (sPortWord == sName) return n;
  }
  return nPortWord;
}

void CRobotConfigurationBasic::setUserDefinedMotorNameInConfig(int nMotor, const CString &sName,
                                                              const TLineNumber &line) {
  if (!bIsMotorIndex(nMotor)) return;
  sMotorNames[size_t(nMotor)] = sName;
  motorNameLines[size_t(nMotor)] = line;
}

void CRobotConfigurationBasic::setEmptyMotorNameToDefaultName(int nMotor) {
  if (!bIsMotorIndex(nMotor)) return;
  TMotorSlot &motor = settings.motors[size_t(nMotor)];
  // Audio (1) and the unrowed legacy type (15) never take a default name.
  if (motor.nMotorType == 1 || motor.nMotorType == 15 || motor.nMotorType < 0 || motor.nMotorType > 31) return;
  if (!sMotorNames[size_t(nMotor)].IsEmpty()) return;
  CString sDefault;
  getDefaultMotorNameLowLevel(nMotor, sDefault, false);
  if (sDefault.IsEmpty()) return;
  sMotorNames[size_t(nMotor)] = sDefault;
  motorNameLines[size_t(nMotor)] = emptyLineNumber;
  if (motor.nMotorType == 0) {
    motor.bEncoder = bGetDefaultEncoderSetting(nMotor);
    if (!motor.bEncoder) motor.bPIDControlled = false;
    motor.bPIDControlled = bGetDefaultPidControlSetting(nMotor);
    motor.bReversed = bGetDefaultMotorReversedSetting(nMotor);
  }
}
