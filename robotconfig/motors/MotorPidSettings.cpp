/*
 * Reads and writes MotorPidSetting configuration lines, and gets and sets the PID values of each
 * motor slot. A table of eight columns maps the positions of a line's values to 8-bit or 16-bit
 * fields of TPidSettings. The reader and the writer walk that table in the same order, so a
 * written line reads back into the same fields. The reader finds the motor by its port word, lays
 * the line's values over a copy of the slot's settings and stores the copy back. The writer walks
 * the indexes getNumbOfMotorIndexesToWrite gives and adds a line only for a PID-controlled motor
 * whose settings differ from both its type's defaults and the empty settings.
 */
#include <array>
#include <cstdint>

#include "robotconfig/core/RobotConfiguration.h"
#include "robotconfig/host/DeviceCatalog.h"
#include "robotconfig/host/Platform.h"
#include "robotconfig/motors/MotorLines.h"

namespace {

// One value of a MotorPidSetting line: an 8-bit or a 16-bit field of the record.
struct TPidColumn {
  // Each row sets exactly one of the two pointers and leaves the other null; the two helpers below
  // pick the field by whichever pointer is non-null.
  uint8_t TPidSettings::*pByte;
  uint16_t TPidSettings::*pWord;
};

// The values of a MotorPidSetting line, in the order the line gives them.
constexpr std::array<TPidColumn, 8> kPidColumns = {{
    {&TPidSettings::B1, nullptr},
    {&TPidSettings::B2, nullptr},
    {nullptr, &TPidSettings::W1},
    {&TPidSettings::B3, nullptr},
    {&TPidSettings::B4, nullptr},
    {nullptr, &TPidSettings::W2},
    {nullptr, &TPidSettings::W3},
    {nullptr, &TPidSettings::W4},
}};

// The value an empty parameter of a MotorPidSetting line stands for.
constexpr unsigned kEmptyPidValue = 65535;

// Value of one column of a record.
unsigned pidColumnValue(const TPidSettings &pid, const TPidColumn &column) {
  return column.pByte ? unsigned(pid.*column.pByte) : unsigned(pid.*column.pWord);
}

// Stores a value into one column, keeping the low bits the field holds.
void setPidColumnValue(TPidSettings &pid, const TPidColumn &column, unsigned nValue) {
  // Masking keeps only the bits the field holds. The 65535 of an empty parameter stores as 255 in
  // a byte column and as 65535 in a word column; a parsed -1, cast to unsigned, stores the same
  // way.
  if (column.pByte) pid.*column.pByte = static_cast<uint8_t>(nValue & 0xFFu);
  else pid.*column.pWord = static_cast<uint16_t>(nValue & 0xFFFFu);
}

}  // namespace

// Null for an index outside the record's motor slots.
TPidSettings *CRobotConfigurationBasic::getMotorPidSettings(int nMotor) {
  return bIsMotorIndex(nMotor) ? &settings.motors[size_t(nMotor)].pidSettings : nullptr;
}

void CRobotConfigurationBasic::setMotorPidSettings(int nMotor, const TPidSettings &pidSettings) {
  if (bIsMotorIndex(nMotor)) settings.motors[size_t(nMotor)].pidSettings.copyPidSettings(&pidSettings);
}

// Loads the defaults of nType, which need not be the slot's current type.
void CRobotConfigurationBasic::setMotorPidSettingsDefaultInConfig(int nMotor, TMotorTypes nType) {
  if (!bIsMotorIndex(nMotor)) return;
  TPidSettings defaults;
  pToggles->copyDefaultPidSettings(nType, defaults);
  settings.motors[size_t(nMotor)].pidSettings.copyPidSettings(&defaults);
}

bool CRobotConfigurationBasic::bIsMotorUsingDefaultPidSettings(int nMotor) const {
  if (!bIsMotorIndex(nMotor)) return false;
  const TMotorSlot &motor = settings.motors[size_t(nMotor)];
  // Either match counts as default, and the single-motor writer skips a line on the same two
  // tests.
  return motor.pidSettings.bIdenticalPidSettings(*pToggles->getDefaultPidSettings(motor.nMotorType)) ||
         motor.pidSettings.bIdenticalPidSettings(emptyPidSettings);
}

void CRobotConfigurationBasic::validateMapEncoderToMotor(int) {}

bool CRobotConfigurationBasic::bParseConfigDefinitionLineMotorPidSettings(const TTokenizedConfigParms &parms, bool,
                                                                          TLineNumber, CString &sError) {
  const CString &sPort = parms.sParms[1];
  const int nMotor = getIndexForDefaultMotorName(sPort);
  if (!bIsMotorIndex(nMotor)) {
    sError.Format(kBadMotorDeviceIndexMessage, sPort);
    return false;
  }
  TPidSettings &slotSettings = settings.motors[size_t(nMotor)].pidSettings;
  TPidSettings pid;
  // Only the eight columns are overwritten, so any other field of TPidSettings keeps the slot's
  // value.
  pid.copyPidSettings(&slotSettings);
  for (size_t i = 0; i < kPidColumns.size(); ++i) {
    // Parameters 2 to 9 carry the eight values; parameter 1 is the port word.
    const CString &sValue = parms.sParms[2 + i];
    bool bOk = false;
    const unsigned nValue = sValue.IsEmpty() ? kEmptyPidValue : static_cast<unsigned>(getInteger(sValue, bOk));
    setPidColumnValue(pid, kPidColumns[i], nValue);
  }
  slotSettings.copyPidSettings(&pid);
  return true;
}

bool CRobotConfigurationBasic::buildSourceCodeForMotorPidSettings() {
  const int nCount = getNumbOfMotorIndexesToWrite();
  if (nCount < 1) return false;
  const int nKind = pToggles->getPlatformKind();
  const bool bBrick = bIsBrickPlatform(nKind);
  bool bWritten = false;
  for (int nMotor = 0; nMotor < nCount; ++nMotor) {
    if (!bIsValidMotorPort(nMotor)) continue;
    TMotorSlot &motor = settings.motors[size_t(nMotor)];
    // On brick platforms a slot without a type (0 or -1) gets its port's default type here, which
    // changes the record; on other platforms it stays 0 and is skipped.
    if (motor.nMotorType == 0 || motor.nMotorType == -1) motor.nMotorType = bBrick ? getDefaultMotorType(nMotor) : 0;
    if (motor.nMotorType == 0) continue;
    CString sPortColumn;
    getDefaultMotorNameForPlatformOrControllerBoard(nMotor, sPortColumn);
    sPortColumn += L",";
    // Only PID-controlled motors can get a line, and bWritten tells whether any line was added.
    if (motor.bPIDControlled && buildSourceCodeForMotorPidSettings(nMotor, sPortColumn)) bWritten = true;
  }
  return bWritten;
}

bool CRobotConfigurationBasic::buildSourceCodeForMotorPidSettings(int nMotor, const CString &sPortColumn) {
  if (!bIsMotorIndex(nMotor)) return false;
  const TMotorSlot &motor = settings.motors[size_t(nMotor)];
  const TPidSettings &pid = motor.pidSettings;
  if (pid.bIdenticalPidSettings(*pToggles->getDefaultPidSettings(motor.nMotorType)) ||
      pid.bIdenticalPidSettings(emptyPidSettings))
    return false;
  std::array<unsigned, kPidColumns.size()> values{};
  for (size_t i = 0; i < kPidColumns.size(); ++i) values[i] = pidColumnValue(pid, kPidColumns[i]);
  CString sLine;
  // The port column already ends in a comma, so the format puts none after it.
  sLine.Format(L"#pragma config(%s,  %s  %d, %d, %d, %d, %d,   %d, %d, %d)",
               TConfigTypeDefns::getConfigTypeName(configTypeMotorPidSetting), sPortColumn, values[0], values[1],
               values[2], values[3], values[4], values[5], values[6], values[7]);
  addSourceLineToConfiguration(sLine);
  return true;
}
