// Words in catalog positions: every word a keyword expects from a table must
// be one of the table's words on this platform, or the record silently keeps
// its "none" value in its place.
#include <algorithm>

#include "robotconfig/checker/CheckContext.h"
#include "robotconfig/checker/WordSuggestions.h"
#include "robotconfig/drive_serial_network/ProgramTypes.h"
#include "robotconfig/drive_serial_network/SerialPorts.h"
#include "robotconfig/host/DeviceCatalog.h"
#include "robotconfig/host/Platform.h"
#include "robotconfig/motors/MotorTypes.h"
#include "robotconfig/sensors/ControllerBoards.h"

namespace {


// A row belongs to the current platform when its mask shares a bit with the platform mask. For
// example, a row mask of 0b0110 against a platform mask of 0b0100 leaves 0b0100, so the row
// counts.
bool bRowOnPlatform(const TDeviceTypeMenuItem &row) { return (row.nPlatformMask & pToggles->getPlatformMask()) != 0; }

// "'sensorTuch' is not a sensor type" plus suggestions and other platforms.
void reportUnknownWord(CCheckContext &context, TCheckedLine &line, int nParm, const char *pzKind,
                       const std::vector<std::wstring> &candidates, const TDeviceTypeMenuItem *pTable) {
  // Exactly one finding is added on every path, which lets callers read findings.back()
  // afterwards.
  const CString &sWord = line.parms.sParms[size_t(nParm)];
  const std::string sPlatform = utf8(pPlatformData->pPlatformParms->pPlatformName);
  // An empty parameter gets its own message and returns before the other-platform search and
  // before any suggestions.
  if (sWord.IsEmpty()) {
    context.report(line, TRuleId::kUnknownWord, nParm, {"an empty parameter", std::string(pzKind) + " on " + sPlatform});
    return;
  }
  // Motor lines pass a null table, so for them this search is skipped and the word is always
  // reported as unknown, with suggestions.
  const std::string sOthers = pTable ? otherPlatformsOfWord(pTable, sWord) : std::string();
  // A word spelled only by rows of other platforms is reported with those platforms' names and no
  // suggestions.
  if (!sOthers.empty()) {
    context.report(line, TRuleId::kWordOfOtherPlatform, nParm, {quoted(sWord), sPlatform, sOthers});
    return;
  }
  TFinding &finding =
      context.report(line, TRuleId::kUnknownWord, nParm, {quoted(sWord), std::string(pzKind) + " on " + sPlatform});
  // Suggestions come from the caller's candidate list, which may be narrower than the table.
  // Sensor types for which bIsClaimedSensorType holds are one example.
  for (const std::wstring &sSuggestion : closestWords(sWord.str(), candidates)) finding.suggestions.push_back(utf8(sSuggestion));
}

// Checks parameter `nParm` against a table of the current platform.
void checkTableWord(CCheckContext &context, TCheckedLine &line, int nParm, const TDeviceTypeMenuItem *pTable,
                    const char *pzKind) {
  const CString &sWord = line.parms.sParms[size_t(nParm)];
  // A non-negative index means the word is in the table, so nothing is reported.
  if (getTypedefIndex(pTable, sWord, true) >= 0) return;
  reportUnknownWord(context, line, nParm, pzKind, tableWords(pTable), pTable);
}

// Checks parameter 3 as the sensor type, then checks each later parameter as a mode of that type,
// a secondary port or a number.
void checkSensorLine(CCheckContext &context, TCheckedLine &line) {
  const TTokenizedConfigParms &parms = line.parms;
  const CString &sType = parms.sParms[3];
  const TSensorTypes nType = getSensorTypeIndex(sType, true);
  // A negative index means the type word is unknown. The candidates are this platform's rows,
  // minus the types for which bIsClaimedSensorType holds.
  if (nType < 0) {
    std::vector<std::wstring> candidates;
    for (const TDeviceTypeMenuItem *pRow = getSensorTypeNameTable(); pRow->nPlatformMask != 0; ++pRow)
      if (bRowOnPlatform(*pRow) && !bIsClaimedSensorType(pRow->nValue)) candidates.push_back(pRow->pzKeyword);
    reportUnknownWord(context, line, 3, "a sensor type", candidates, getSensorTypeNameTable());
    return;
  }
  // Type 0 or a claimed type ends the check, so the parameters after the type are not looked at.
  if (nType == 0 || bIsClaimedSensorType(nType)) return;
  // After the type: the mode, a secondary port, the I2C column, in the writer's or the user's order.
  std::vector<std::wstring> modes;
  // Keeps the mode keywords that getSensorModeIndex maps back to their own row value for this
  // type, that is, the modes this type accepts.
  for (const TDeviceTypeMenuItem *pRow = getSensorModeNameTable(); pRow->nPlatformMask != 0; ++pRow)
    if (getSensorModeIndex(nType, pRow->pzKeyword, true) == pRow->nValue) modes.push_back(pRow->pzKeyword);
  // The loop stops at kMaxConfigTokens as well as at the parsed count.
  for (int n = 4; n < parms.nNumbOfParms && n < kMaxConfigTokens; ++n) {
    const CString &sWord = parms.sParms[size_t(n)];
    bool bNumber = false;
    // Numeric words, empty words, ")" and "AutoAssign" are passed over without a report.
    getInteger(sWord, bNumber);
    if (sWord.IsEmpty() || sWord == L")" || sWord == L"AutoAssign" || bNumber) continue;
    if (getSecondaryPortIndex(sWord) >= 0 || getSensorModeIndex(nType, sWord, true) >= 0) continue;
    bool bModeOfOtherType = false;
    // A word that appears anywhere in the mode table, but is not a mode of this type, belongs to
    // some other type.
    for (const TDeviceTypeMenuItem *pRow = getSensorModeNameTable(); pRow->nPlatformMask != 0; ++pRow)
      bModeOfOtherType = bModeOfOtherType || sWord == pRow->pzKeyword;
    TFinding *pFinding;
    if (bModeOfOtherType) {
      pFinding = &context.report(line, TRuleId::kModeOfOtherType, n,
                                 {quoted(sWord), quoted(sType), modes.size() > 1 ? "" : "; the type has no modes to choose"});
      // At most the first six modes are offered, and "modeRaw" is never among them.
      for (size_t i = 0; i < modes.size() && i < 6; ++i)
        if (modes[i] != L"modeRaw") pFinding->suggestions.push_back(utf8(modes[i]));
    } else {
      // Any other word is reported as unknown, with the closest of this type's modes as
      // suggestions.
      pFinding = &context.report(line, TRuleId::kUnknownWord, n,
                                 {quoted(sWord), "a mode of " + quoted(sType) + ", a secondary port or an I2C address"});
      for (const std::wstring &s : closestWords(sWord.str(), modes)) pFinding->suggestions.push_back(utf8(s));
    }
  }
}

void checkMotorLine(CCheckContext &context, TCheckedLine &line) {
  const CString &sPort = line.parms.sParms[1];
  const CString &sType = line.parms.sParms[3];
  CHostRobotConfiguration &config = context.config;
  const int nMotor = config.getIndexForDefaultMotorName(sPort);
  // A port name that maps to no motor index ends the check without a report.
  if (!CRobotConfigurationBasic::bIsMotorIndex(nMotor)) return;
  // A mask of 0 or -1 lets every table row through the candidate filter below.
  const TSensorHWTypesMask nMask = config.getAorDMotorTypeMask(nMotor);
  const TMotorTypes nNamed = getMotorTypedefNameIndex(sType, -1);
  const std::string sPlatform = utf8(pPlatformData->pPlatformParms->pPlatformName);
  // The candidates are the rows that fit the mask and have motor characteristics.
  if (nNamed < 0) {
    std::vector<std::wstring> candidates;
    for (const TDeviceTypeMenuItem *pRow = getMotorTypeNameTable(); pRow->nPlatformMask != 0; ++pRow) {
      const bool bFits = nMask == 0 || nMask == -1 || (pRow->nAttribute & nMask) != 0;
      if (bFits && getMotorCharacteristics(pRow->nValue)) candidates.push_back(pRow->pzKeyword);
    }
    reportUnknownWord(context, line, 3, "a motor type", candidates, nullptr);
    return;
  }
  // The motor index is known, but its port is not usable, so the type is not checked further.
  if (!config.bIsValidMotorPort(nMotor)) {
    context.report(line, TRuleId::kMissingHub, 1,
                   {"motor", quoted(sPort), "is on a controller that no earlier 'Hubs' line declares, so the motor is lost"});
    return;
  }
  // nStored is the type the record kept after parsing, and sWritten is the word that would be
  // written back for it under nMask.
  const TMotorTypes nStored = config.getMotorTypeInConfig(nMotor);
  const CString sWritten = getMotorTypedefString(nStored, nMask);
  // The line named a nonzero type but the record holds 0. Up to three suggestions are offered,
  // each a nonzero, non-legacy type that fits the mask and has characteristics.
  if (nStored == 0 && nNamed != 0) {
    TFinding &finding = context.report(line, TRuleId::kMotorTypeDropped, 3, {quoted(sType), quoted(sPort), sPlatform});
    for (const TDeviceTypeMenuItem *pRow = getMotorTypeNameTable(); pRow->nPlatformMask != 0; ++pRow) {
      if (finding.suggestions.size() >= 3) break;
      if (pRow->nValue != 0 && (pRow->nAttribute & nMask) != 0 && getMotorCharacteristics(pRow->nValue) &&
          pRow->nValue < kFirstLegacyMotorType)
        finding.suggestions.push_back(utf8(pRow->pzKeyword));
    }
    return;
  }
  // Nothing is reported when the word round-trips unchanged, or when the stored type is 0, which
  // by this point means the named type was 0 as well.
  if (sWritten == sType || nStored == 0) return;
  // A name in the inclusive legacy range that is stored under a different word is reported as a
  // legacy word.
  if (nNamed >= kFirstLegacyMotorType && nNamed <= kLastLegacyMotorType) {
    context.report(line, TRuleId::kLegacyWord, 3, {quoted(sType), quoted(sWritten)});
    return;
  }
  // In every other case the platform stored a different type from the one the line named.
  context.report(line, TRuleId::kMotorTypeReplaced, 3, {quoted(sType), sPlatform, quoted(sWritten)});
}

void checkServoLine(CCheckContext &context, TCheckedLine &line) {
  const CString &sType = line.parms.sParms[3];
  if (getServoTypedefNameIndex(sType) >= 0) return;
  std::vector<std::wstring> candidates;
  for (const TDeviceTypeMenuItem *pRow = getServoTypeNameTable(); pRow->nPlatformMask != 0; ++pRow)
    if (bRowOnPlatform(*pRow)) candidates.push_back(pRow->pzKeyword);
  reportUnknownWord(context, line, 3, "a servo type", candidates, getServoTypeNameTable());
}

}  // namespace

// Stops at the first row whose platform mask is 0. Rows without a keyword, and rows of other
// platforms, are left out, and a null table yields an empty list.
std::vector<std::wstring> tableWords(const TDeviceTypeMenuItem *pTable) {
  std::vector<std::wstring> words;
  for (const TDeviceTypeMenuItem *pRow = pTable; pRow && pRow->nPlatformMask != 0; ++pRow)
    if (pRow->pzKeyword && bRowOnPlatform(*pRow)) words.push_back(pRow->pzKeyword);
  return words;
}

// ORs the masks of every row that spells the word, then removes the current platform's bits. For
// example, masks 0b0010 and 0b1000 with a current mask of 0b0010 leave 0b1000, so only kind 3 is
// named.
std::string otherPlatformsOfWord(const TDeviceTypeMenuItem *pTable, const CString &sWord) {
  uint32_t nMask = 0;
  for (const TDeviceTypeMenuItem *pRow = pTable; pRow && pRow->nPlatformMask != 0; ++pRow)
    if (pRow->pzKeyword && sWord == pRow->pzKeyword) nMask |= pRow->nPlatformMask;
  nMask &= ~pToggles->getPlatformMask();
  std::string sList;
  // Bit n stands for platform kind n. Kind 0 is never listed, kinds with no platform type are
  // skipped, and the names are joined with ", ".
  for (int nKind = 1; nKind < kNumbOfPlatformKinds; ++nKind) {
    if (!(nMask & (1u << nKind))) continue;
    const CPlatformType *pPlatform = getPlatformTypeForKind(nKind);
    if (!pPlatform) continue;
    if (!sList.empty()) sList += ", ";
    sList += utf8(pPlatform->pPlatformParms->pPlatformName);
  }
  return sList;
}

// Only the listed line types get a word check, and each check adds at most one finding per
// parameter it examines.
void checkLineWords(CCheckContext &context, TCheckedLine &line) {
  switch (line.nType) {
    case configTypeSensor: checkSensorLine(context, line); break;
    case configTypeMotor: checkMotorLine(context, line); break;
    case configTypeServo: checkServoLine(context, line); break;
    case configTypeDriveTrainMotors: checkTableWord(context, line, 1, nDriveTrainTypes, "a drive-train type"); break;
    case configTypeGripperArm: checkTableWord(context, line, 1, nGripperArmTypes, "a gripper-arm type"); break;
    case configTypeJoystickDrive:
      checkTableWord(context, line, 1, nJoystickDriveTypes, "a joystick drive type");
      checkTableWord(context, line, 2, nJoystickAxisScalingTypes, "a joystick axis scaling");
      break;
    case configTypeUartUsage:
      checkTableWord(context, line, 2, nUARTTypes, "a UART use");
      checkTableWord(context, line, 3, nUARTBaudRates, "a baud rate");
      break;
    case configTypeI2CUsage: checkTableWord(context, line, 2, nI2CTypes, "an I2C use"); break;
    case configTypeCircuitBoardType: {
      const TDeviceTypeMenuItem *pBoards = getArduinoCircuitBoardTypeMenuDefn();
      // The board check is written out here, rather than through checkTableWord, so that the
      // finding can take the list of boards.
      if (getTypedefIndex(pBoards, line.parms.sParms[1], true) >= 0) break;
      std::vector<std::wstring> boards = tableWords(pBoards);
      reportUnknownWord(context, line, 1, "a board", boards, pBoards);
      // Which boards exist, when there are few enough to list.
      TFinding &finding = context.findings.back();
      // findings.back() is the finding reportUnknownWord just added. The list is appended only to
      // an unknown-word finding, not to an other-platform finding, and the first board follows a
      // space while later ones follow ", ".
      if (finding.nRule == TRuleId::kUnknownWord && !boards.empty()) {
        finding.sMessage += "; the boards are";
        for (size_t i = 0; i < boards.size(); ++i) finding.sMessage += (i ? ", " : " ") + utf8(boards[i]);
      }
      break;
    }
    case configTypePluginCircuitBoard:
      checkTableWord(context, line, 1, nPluginCircuitBoardTypes, "a plug-in board");
      break;
    default: break;
  }
}
