// The safety net: after the rules above, the block is regenerated (settled)
// and read back, and every fact an accepted line set (or restated, for the
// device it defines) must hold the value the line left in the settled record.
// A rule that the checker lacks then shows up as a lost definition instead of
// silent loss, and a line that only restates a default loses nothing.
#include <algorithm>
#include <cstring>
#include <cwctype>
#include <map>
#include <set>

#include "robotconfig/checker/CheckContext.h"
#include "robotconfig/checker/RuleTable.h"
#include "robotconfig/host/DeviceCatalog.h"
#include "robotconfig/host/HostMessages.h"
#include "robotconfig/host/Networking.h"
#include "robotconfig/motors/MotorTypes.h"
#include "robotconfig/sensors/ControllerBoards.h"

namespace {

// Which device of its keyword a line is about: the index of its port for
// device lines, the first parameter for other keyed lines, "" for singletons.
std::wstring lineKey(const CRobotConfigurationBasic &config, TConfigTypes nType, const TTokenizedConfigParms &parms) {
  const CString &sFirst = parms.sParms[1];
  switch (nType) {
    case configTypeMotor:
    case configTypeMotorPidSetting:
    case configTypeRenameMotor: return std::to_wstring(config.getIndexForDefaultMotorName(sFirst));
    case configTypeSensor:
    case configTypeRenameSensor: return std::to_wstring(config.getIndexForSensorName(sFirst));
    case configTypeServo: return std::to_wstring(getServoIndex(sFirst));
    case configTypeHubs:
    case configTypeUartUsage:
    case configTypeI2CUsage:
    case configTypeServoPosition:
    case configTypeNetworkNode:
    case configTypePluginCircuitBoard: return sFirst.str();
    default: return L"";
  }
}

// The device whose every fact a line states, restated defaults included; kGlobal when none.
std::pair<TFactOwner, int> lineDevice(const CRobotConfigurationBasic &config, const TCheckedLine &line) {
  const CString &sFirst = line.parms.sParms[1];
  switch (line.nType) {
    case configTypeMotor:
    case configTypeMotorPidSetting:
    case configTypeRenameMotor: return {TFactOwner::kMotor, config.getIndexForDefaultMotorName(sFirst)};
    case configTypeSensor:
    case configTypeRenameSensor: return {TFactOwner::kSensor, config.getIndexForSensorName(sFirst)};
    case configTypeServo: return {TFactOwner::kServo, getServoIndex(sFirst)};
    default: return {TFactOwner::kGlobal, -1};
  }
}

// The facts a line about a device states: all of a Motor, Sensor or Servo
// line's device but the PID settings, which only a PID line states (a motor
// type brings its own), and the name of a rename line.
bool bLineStatesFact(const TCheckedLine &line, const TFactName &fact) {
  switch (line.nType) {
    case configTypeMotorPidSetting: return fact.sField == "PID setting";
    case configTypeRenameMotor:
    case configTypeRenameSensor: return fact.sField == "name";
    default: return fact.sField != "PID setting";
  }
}

// Facts of each device, by owner and device index.
const std::map<std::pair<TFactOwner, int>, std::vector<size_t>> &deviceFacts() {
  static const std::map<std::pair<TFactOwner, int>, std::vector<size_t>> facts = [] {
    std::map<std::pair<TFactOwner, int>, std::vector<size_t>> byDevice;
    for (size_t i = 0; i < factCount(); ++i)
      if (factName(i).nOwner != TFactOwner::kGlobal) byDevice[{factName(i).nOwner, factName(i).nDevice}].push_back(i);
    return byDevice;
  }();
  return facts;
}

// Whether two records' fact `i` agree.
bool bSameFact(const TRecordFacts &a, const TRecordFacts &b, size_t i) {
  return i < a.numbers.size() ? a.numbers[i] == b.numbers[i] : a.texts[i - a.numbers.size()] == b.texts[i - a.numbers.size()];
}

// A fact's value as a message shows it: the configuration language's word where it has one.
std::string factValue(const CRobotConfigurationBasic &config, const TRecordFacts &facts, size_t i) {
  if (i >= facts.numbers.size()) {
    const CString &s = facts.texts[i - facts.numbers.size()];
    return s.IsEmpty() ? "none" : quoted(s);
  }
  const long long n = facts.numbers[i];
  const TFactName &fact = factName(i);
  const std::string &sField = fact.sField;
  if (sField == "reversed" || sField == "encoder" || sField == "PID control" || sField == "definition")
    return n ? "yes" : "no";
  const wchar_t *pzWord = nullptr;
  if (sField == "first IO pin" || sField == "second IO pin" || sField == "encoder port" || sField == "second port")
    pzWord = n < 0 ? L"none" : getSensorPortString(int(n), config.getCircuitBoardType());
  else if (sField == "type" && fact.nOwner == TFactOwner::kMotor)
    pzWord = getMotorTypedefString(TMotorTypes(n), config.getAorDMotorTypeMask(fact.nDevice));
  else if (sField == "type" && fact.nOwner == TFactOwner::kSensor)
    pzWord = getSensorTypeString(TSensorTypes(n));
  return pzWord && *pzWord ? quoted(CString(pzWord)) : std::to_string(n);
}

// "the reversed yes of motor 'port2'" style words for a fact a line set and its value.
std::string factWords(const TCheckedLine &line, const TFactName &fact, const std::string &sValue) {
  const std::string sFact = "the " + fact.sField + " " + sValue;
  switch (fact.nOwner) {
    case TFactOwner::kMotor: return sFact + " of motor " + quoted(line.parms.sParms[1]);
    case TFactOwner::kSensor: return sFact + " of sensor " + quoted(line.parms.sParms[1]);
    case TFactOwner::kServo: return sFact + " of servo " + quoted(line.parms.sParms[1]);
    case TFactOwner::kNetwork: return "the network's " + fact.sField + " " + sValue;
    case TFactOwner::kGlobal: break;
  }
  return sFact;
}

// The value of a number word as the readers take it (decimal, or 0x hexadecimal); false when it is none.
bool bNumberValue(const CString &sWord, long long &nValue) {
  const std::wstring &s = sWord.str();
  if (s.size() > 2 && s[0] == L'0' && (s[1] == L'x' || s[1] == L'X')) {
    // Fifteen digits at most, so that the value fits and the conversion never throws.
    if (s.size() > 17 || s.find_first_not_of(L"0123456789abcdefABCDEF", 2) != std::wstring::npos) return false;
    nValue = std::stoll(s.substr(2), nullptr, 16);
    return true;
  }
  bool bNumber = false;
  nValue = getInteger(sWord, bNumber);
  return bNumber;
}

// The value of a radio address word: hexadecimal digits, with or without 0x; false when it is none.
bool bAddressValue(const CString &sWord, long long &nValue) {
  std::wstring s = sWord.str();
  if (s.size() > 2 && s[0] == L'0' && (s[1] == L'x' || s[1] == L'X')) s = s.substr(2);
  const size_t nFirst = s.find_first_not_of(L'0');
  if (s.empty() || s.find_first_not_of(L"0123456789abcdefABCDEF") != std::wstring::npos ||
      (nFirst != std::wstring::npos && s.size() - nFirst > 16))
    return false;
  nValue = nFirst == std::wstring::npos ? 0 : (long long)std::stoull(s.substr(nFirst), nullptr, 16);
  return true;
}

// Whether parameter `nParm` of a line is a radio address.
bool bIsAddressParm(const TCheckedLine &line, int nParm) {
  return (line.nType == configTypeNetworkDefinition && nParm == 6) || (line.nType == configTypeNetworkNode && nParm == 2);
}

// Parameters the net does not compare word by word: names (compared as facts),
// the I2C column's automatic word, the closing parenthesis, and the digits-only
// options of a Motor line, which mean nothing (older programs wrote them).
bool bIsFreeWord(const TCheckedLine &line, int nParm) {
  const CString &sWord = line.parms.sParms[size_t(nParm)];
  bool bNumber = false;
  getInteger(sWord, bNumber);
  if (line.nType == configTypeMotor && nParm >= 4 && bNumber && sWord.str().find_first_not_of(L"0123456789") == std::wstring::npos)
    return true;
  const bool bNameParm = nParm == 2 && (line.nType == configTypeMotor || line.nType == configTypeSensor ||
                                        line.nType == configTypeServo || line.nType == configTypeRenameMotor ||
                                        line.nType == configTypeRenameSensor);
  return sWord.IsEmpty() || bNameParm || sWord == L")" || sWord == L"AutoAssign";
}

// Keywords whose lines the word comparison covers; network and series lines
// keep texts of their own registries.
constexpr TConfigTypes kComparedTypes[] = {
    configTypeMotor,       configTypeSensor,     configTypeServo,          configTypeHubs,
    configTypeMotorPidSetting, configTypeUartUsage, configTypeI2CUsage,    configTypePluginCircuitBoard,
    configTypeProgramType, configTypeFirmwareFeatures, configTypeDriveTrainMotors, configTypeDriveTrainWheels,
    configTypeGripperArm,  configTypeJoystickDrive, configTypeMemorySize,  configTypeStandardModel,
    configTypeRenameMotor, configTypeRenameSensor, configTypeServoPosition, configTypeCpuParameters,
    configTypeNetworkDefinition, configTypeNetworkNode,
};

// A node line's date: the radio's, kept by the registry and never written.
bool bIsNodeDate(const TCheckedLine &line, int nParm) {
  const std::wstring &s = line.parms.sParms[size_t(nParm)].str();
  return line.nType == configTypeNetworkNode && s.size() >= 5 && s[4] == L'-';
}

// Two words the same; the hexadecimal words of network lines (addresses) in any case.
bool bSameWord(const TCheckedLine &line, const std::wstring &a, const std::wstring &b) {
  if (a == b) return true;
  if (line.nType != configTypeNetworkDefinition && line.nType != configTypeNetworkNode) return false;
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](wchar_t x, wchar_t y) {
           return std::towupper(wint_t(x)) == std::towupper(wint_t(y));
         });
}

// Whether the motor line asks for a reversed motor: the option, or an older type word that means it.
bool bAsksReversed(const TCheckedLine &line) {
  for (int n = 4; n < line.parms.nNumbOfParms && n < kMaxConfigTokens; ++n)
    if (line.parms.sParms[size_t(n)] == L"reversed") return true;
  const TMotorTypes nNamed = getMotorTypedefNameIndex(line.parms.sParms[3], -1);
  const TMotorCharacteristics *pRow = nNamed >= kFirstLegacyMotorType ? getMotorCharacteristics(nNamed) : nullptr;
  return pRow && pRow->bDefaultReversed;
}

// The parameter of a line that holds a value's word ("'dgtl1'" finds dgtl1); -1, the line, when none does.
int parmOfValue(const TCheckedLine &line, const std::string &sValue) {
  for (int n = 1; n < line.parms.nNumbOfParms && n < kMaxConfigTokens; ++n)
    if (quoted(line.parms.sParms[size_t(n)]) == sValue || utf8(line.parms.sParms[size_t(n)]) == sValue) return n;
  return -1;
}

// A generated line as the net looks it up.
struct TGeneratedLine {
  TTokenizedConfigParms parms;
  CString sText;
};

// The refusal of a regenerated line, worded for the user.
std::string userWorded(const CString &sBlockLine, const CString &sMessage) {
  CString sLine(sBlockLine);
  sLine.Trim();
  return "the regenerated line '" + utf8(sLine) + "' would be refused (" + utf8(sMessage) + ")";
}

// A motor whose settled direction is not the one its line asks for (RC107); true when reported.
bool checkDirection(CCheckContext &context, TCheckedLine &line, const CRobotConfigurationBasic &readBack,
                    const std::string &sBecomes) {
  if (line.nType != configTypeMotor) return false;
  const int nMotor = readBack.getIndexForDefaultMotorName(line.parms.sParms[1]);
  if (readBack.getMotorTypeInConfig(nMotor) == 0) return false;
  const bool bReversed = readBack.getMotorReversedInConfig(nMotor);
  if (bReversed == bAsksReversed(line)) return false;
  const std::string sMotor = "motor " + quoted(line.parms.sParms[1]);
  const std::string sPlatform = utf8(pPlatformData->pPlatformParms->pPlatformName);
  context.report(line, TRuleId::kDirectionChanged, 3,
                 {sMotor, bReversed ? "the block writes it 'reversed', which the line does not ask for: the record "
                                      "reverses " + quoted(line.parms.sParms[3]) + " on " + sPlatform +
                                      "; write 'reversed' in the line to keep that direction, or choose another type"
                                    : "the block drops 'reversed'; " + sBecomes});
  return true;
}

// A port word folded for likeness: without '_', in lower case.
std::wstring foldedPortWord(const CString &sWord) {
  std::wstring sFolded;
  for (wchar_t c : sWord.str())
    if (c != L'_') sFolded += wchar_t(std::towlower(wint_t(c)));
  return sFolded;
}

// The board's own word for a motor or sensor index; "" when it has none.
CString portWordOf(const CRobotConfigurationBasic &config, TConfigTypes nType, int nIndex) {
  CString sWord;
  if (nType == configTypeMotor) config.getDefaultMotorNameForPlatformOrControllerBoard(nIndex, sWord);
  else if (const wchar_t *pz = getSensorPortString(nIndex, config.getCircuitBoardType())) sWord = pz;
  return sWord;
}

// A generic port word that looks like the board's word of another port
// ('motor5' on a board whose 'motor_5' is another port): the block writes the
// port it really names. True when reported.
bool checkPortWord(CCheckContext &context, TCheckedLine &line) {
  if (line.nType != configTypeMotor && line.nType != configTypeSensor) return false;
  const CString &sWord = line.parms.sParms[1];
  const bool bMotor = line.nType == configTypeMotor;
  const int nIndex = bMotor ? context.config.getIndexForDefaultMotorName(sWord) : context.config.getIndexForSensorName(sWord);
  const CString sOwn = portWordOf(context.config, line.nType, nIndex);
  if (sOwn.IsEmpty() || sOwn == sWord) return false;
  const int nCount = bMotor ? kMaxNumbOfMotors : kMaxNumbOfSensorPorts;
  for (int n = 0; n < nCount; ++n) {
    const CString sOther = portWordOf(context.config, line.nType, n);
    if (n == nIndex || sOther.IsEmpty() || foldedPortWord(sOther) != foldedPortWord(sWord)) continue;
    TFinding &finding = context.report(
        line, TRuleId::kLostOnRegeneration, 1,
        {quoted(sWord), "on " + utf8(getCktBoardNameString(context.config.getCircuitBoardType())) + " it names port " +
                            quoted(sOwn) + ", not " + quoted(sOther) + ", and the block writes " + quoted(sOwn)});
    finding.suggestions.push_back(utf8(sOther));
    return true;
  }
  return false;
}

// A line that set nothing while reading: the settled record must already hold
// what it says, so reading it once more into that record changes nothing.
void checkLineHeld(CCheckContext &context, TCheckedLine &line, const CHostRobotConfiguration &readBack,
                   const std::string &sBecomes) {
  if (line.nType == configTypePluginCircuitBoard) {
    // A board line fills the next free slot: it is held when a slot holds its board.
    const int nBoard = getTypedefIndex(nPluginCircuitBoardTypes, line.parms.sParms[1], true);
    const auto &slots = readBack.settings.nPluginBoardTypes;
    if (nBoard <= 0 || std::find(slots.begin(), slots.end(), nBoard) != slots.end()) return;
    context.report(line, TRuleId::kLostOnRegeneration, 1,
                   {"plug-in board " + quoted(line.parms.sParms[1]),
                    "the " + std::to_string(slots.size()) + " plug-in slots are already filled; " + sBecomes});
    return;
  }
  CHostRobotConfiguration again(readBack);
  const TRecordFacts before = recordFacts(again);
  CString sError;
  CString sPath;
  context.config.getPathName(sPath);
  {
    CCapturingMessageSink quiet;
    again.bParseConfigDefinitionLine(line.parms, false, TLineNumber(), sPath, sError);
  }
  const TRecordFacts after = recordFacts(again);
  for (size_t i = 0; i < factCount(); ++i) {
    if (bSameFact(before, after, i)) continue;
    context.report(line, TRuleId::kLostOnRegeneration, -1,
                   {factWords(line, factName(i), factValue(context.config, after, i)),
                    "the line sets nothing while reading, and the settled record holds " + factValue(context.config, before, i) + "; " +
                        sBecomes});
    return;
  }
}

// The words and numbers of a line that set something must come back in the
// regenerated line(s) of its device: a number by its value, a word as written.
void checkLineWords(CCheckContext &context, TCheckedLine &line,
                    std::multimap<std::pair<TConfigTypes, std::wstring>, TGeneratedLine>::const_iterator first,
                    std::multimap<std::pair<TConfigTypes, std::wstring>, TGeneratedLine>::const_iterator last,
                    const std::string &sBecomes) {
  if (first == last) {
    // A node the block writes no line for is a node the network lost.
    if (line.nType == configTypeNetworkNode)
      context.report(line, TRuleId::kLostOnRegeneration, 1,
                     {"node " + quoted(line.parms.sParms[1]), "no network definition holds it; " + sBecomes});
    return;
  }
  std::set<std::wstring> carried;
  std::set<long long> numbers;
  std::set<long long> addresses;
  for (auto it = first; it != last; ++it)
    for (int n = 1; n < it->second.parms.nNumbOfParms && n < kMaxConfigTokens; ++n) {
      const CString &sWord = it->second.parms.sParms[size_t(n)];
      long long nValue = 0;
      if (bNumberValue(sWord, nValue)) numbers.insert(nValue);
      if (bAddressValue(sWord, nValue)) addresses.insert(nValue);
      carried.insert(sWord.str());
    }
  // The first parameter of a keyed line found its generated line; a line of a singleton keyword says all from the first.
  const bool bWholeLine = lineKey(context.config, line.nType, line.parms).empty();
  for (int n = bWholeLine ? 1 : 2; n < line.parms.nNumbOfParms && n < kMaxConfigTokens; ++n) {
    const CString &sWord = line.parms.sParms[size_t(n)];
    if (bIsFreeWord(line, n) || line.reportedParms.count(n) || bIsNodeDate(line, n)) continue;
    long long nValue = 0;
    if (bIsAddressParm(line, n) && bAddressValue(sWord, nValue) && addresses.count(nValue)) continue;
    if (bNumberValue(sWord, nValue) ? numbers.count(nValue) != 0
                                    : std::any_of(carried.begin(), carried.end(), [&](const std::wstring &sCarried) {
                                        return bSameWord(line, sWord.str(), sCarried);
                                      }))
      continue;
    context.report(line, TRuleId::kLostOnRegeneration, n, {quoted(sWord), sBecomes});
    return;
  }
}

// A name a line gave that the settled block also gives another device by
// default (RC401): the written program would not compile.
void checkNamesGivenTwice(CCheckContext &context, const TRecordFacts &settled) {
  std::map<std::wstring, std::vector<size_t>> holders;
  for (size_t i = settled.numbers.size(); i < factCount(); ++i) {
    const CString &sName = settled.texts[i - settled.numbers.size()];
    if (!sName.IsEmpty() && factName(i).sField == "name" && factName(i).nOwner != TFactOwner::kGlobal)
      holders[sName.str()].push_back(i);
  }
  static const char *const kKinds[] = {"", "motor", "sensor", "servo", ""};
  for (const auto &entry : holders) {
    if (entry.second.size() < 2) continue;
    auto given = context.names.find(entry.first);
    if (given == context.names.end()) continue;
    for (TCheckedLine &line : context.lines) {
      if (line.nLine != given->second.nLine || !line.bAccepted) continue;
      context.report(line, TRuleId::kDuplicateName, 2,
                     {quoted(CString(entry.first)),
                      std::string("another ") + kKinds[size_t(factName(entry.second[1]).nOwner)] +
                          " as its default name when the block is regenerated"});
      break;
    }
  }
}

}  // namespace

void takeFirstFacts(CCheckContext &context) {
  context.bFactsTaken = true;
  context.settingsSoFar = context.config.settings;
  context.factsSoFar = recordFacts(context.config);
  context.factsAsked = context.factsSoFar;
  context.factSetter.assign(factCount(), -1);
}

void noteLineFacts(CCheckContext &context) {
  const TCheckedLine &line = context.lines.back();
  const int nLine = int(context.lines.size() - 1);
  const std::pair<TFactOwner, int> device = lineDevice(context.config, line);
  const bool bNetwork = line.nType == configTypeNetworkDefinition || line.nType == configTypeNetworkNode;
  // Most lines change a few bytes of the settings: the whole fact list is taken only when something moved.
  const bool bSettingsMoved =
      std::memcmp(&context.settingsSoFar, &context.config.settings, sizeof(TConfigurationSettings)) != 0;
  if (!bSettingsMoved && !bNetwork && device.first == TFactOwner::kGlobal &&
      !(line.nType == configTypeStandardModel || line.nType == configTypeUserModel || line.nType == configTypeServoPosition))
    return;
  TRecordFacts now = recordFacts(context.config);
  // PID settings are stated only by PID lines; a motor type brings its own, which no line writes.
  const bool bModel = line.nType == configTypeStandardModel || line.nType == configTypeUserModel;
  for (size_t i = 0; i < factCount(); ++i)
    if (bModel && context.factSetter[i] >= 0 && context.factSetter[i] != nLine && !bSameFact(now, context.factsSoFar, i))
      context.replacedByModel.emplace(context.factSetter[i], nLine);
  for (size_t i = 0; i < factCount(); ++i)
    if (!bSameFact(now, context.factsSoFar, i) &&
        (line.nType == configTypeMotorPidSetting || factName(i).sField != "PID setting"))
      context.factSetter[i] = nLine;
  auto facts = deviceFacts().find(device);
  if (device.first != TFactOwner::kGlobal && facts != deviceFacts().end())
    for (size_t i : facts->second)
      if (bLineStatesFact(line, factName(i))) context.factSetter[i] = nLine;
  context.factsAsked = now;
  context.factsSoFar = std::move(now);
  context.settingsSoFar = context.config.settings;
}

void checkRegeneratedBlock(CCheckContext &context) {
  CHostRobotConfiguration copy(context.config);
  CString sBlock;
  std::vector<TConfigurationDiagnostic> refused;
  // A program that holds the block its record generates reads back into that
  // very record (the rules above only look at it): no reading again is needed.
  bool bHeld = false;
  if (!generateSettledBlock(copy, sBlock, &refused, context.bBoardKept ? &context.program : nullptr, &bHeld)) {
    // Say which line of the program the unwritable device comes from.
    const CProgramText block(sBlock.toUtf8());
    TTokenizedConfigParms parms;
    // The last accepted line of each keyword, found in one pass.
    std::map<TConfigTypes, int> lastLineOfType;
    for (const TCheckedLine &line : context.lines)
      if (line.bAccepted) lastLineOfType[line.nType] = line.nLine;
    for (const TConfigurationDiagnostic &refusal : refused) {
      const CString sBlockLine = refusal.nLine >= 1 && size_t(refusal.nLine) <= block.lines().size()
                                     ? block.lineString(size_t(refusal.nLine - 1))
                                     : CString();
      TFinding finding = ruleFinding(TRuleId::kBlockNotWritable, 0, 0, {userWorded(sBlockLine, refusal.sMessage)});
      if (CRobotConfigurationBasic::nTokenizeLine(sBlockLine, parms) == lineTypeConfigPragma) {
        const auto last = lastLineOfType.find(TConfigTypeDefns::lookupConfigType(parms.sParms[0]));
        if (last != lastLineOfType.end()) {
          finding.nLine = last->second;
          finding.nColumn = 1;
        }
        if (finding.nLine > 0) finding.sMessage += "; change this line or the lines it depends on (board, controllers)";
      }
      context.findings.push_back(std::move(finding));
    }
    if (refused.empty()) {
      context.findings.push_back(ruleFinding(TRuleId::kBlockNotWritable, 0, 0,
                                             {"the block changes each time it is regenerated; check the board, "
                                              "controller and I2C lines, which the other lines depend on"}));
    }
    return;
  }
  if (context.bBoardKept) {
    context.bBlockSettled = true;
    context.sSettledBlock = sBlock;
    context.bBlockHeld = bHeld;
  }

  // The settled block, read back, indexes its lines by keyword and device.
  CHostRobotConfiguration reread;
  if (!bHeld) {
    CCapturingMessageSink quiet;
    readProgramConfiguration(reread, CProgramText(sBlock.toUtf8()));
  }
  const CHostRobotConfiguration &readBack = bHeld ? context.config : reread;
  std::multimap<std::pair<TConfigTypes, std::wstring>, TGeneratedLine> generated;
  const CProgramText block(sBlock.toUtf8());
  for (size_t i = 0; i < block.lines().size(); ++i) {
    TGeneratedLine line;
    line.sText = block.lineString(i);
    if (CRobotConfigurationBasic::nTokenizeLine(line.sText, line.parms) != lineTypeConfigPragma) continue;
    const TConfigTypes nType = TConfigTypeDefns::lookupConfigType(line.parms.sParms[0]);
    auto key = std::make_pair(nType, lineKey(readBack, nType, line.parms));
    generated.emplace(std::move(key), std::move(line));
  }

  if (!context.bFactsTaken) return;
  const TRecordFacts read = recordFacts(context.config);
  const TRecordFacts settled = recordFacts(readBack);
  checkNamesGivenTwice(context, settled);
  for (size_t nIndex = 0; nIndex < context.lines.size(); ++nIndex) {
    TCheckedLine &line = context.lines[nIndex];
    if (!line.bAccepted) continue;
    const auto range = generated.equal_range(std::make_pair(line.nType, lineKey(context.config, line.nType, line.parms)));
    const std::string sBecomes = range.first == range.second
                                     ? "the block writes no line for it"
                                     : "the line becomes '" + utf8(range.first->second.sText) + "'";
    // A model line replaces the lines before it.
    auto replaced = context.replacedByModel.find(int(nIndex));
    if (replaced != context.replacedByModel.end()) {
      context.report(line, TRuleId::kLostOnRegeneration, 1,
                     {"this definition", "the model of line " + std::to_string(context.lines[size_t(replaced->second)].nLine) +
                                             " replaces the lines before it; " + sBecomes});
      continue;
    }
    if (checkPortWord(context, line) || checkDirection(context, line, readBack, sBecomes)) continue;
    if (line.nType == configTypeServoPosition && line.parms.sParms[1].IsEmpty()) {
      context.report(line, TRuleId::kLostOnRegeneration, 1,
                     {"this servo position set", "it has no name, and the block writes only named sets"});
      continue;
    }
    // Servo position sets are found again by name, not by their place: their words say it all.
    if (line.nType == configTypeServoPosition) {
      checkLineWords(context, line, range.first, range.second, sBecomes);
      continue;
    }
    bool bSetter = false;
    bool bLost = false;
    for (size_t i = 0; i < factCount() && !bLost; ++i) {
      if (context.factSetter[i] != int(nIndex)) continue;
      bSetter = true;
      // Lost when reading ends (the record's last pass) or when the block is written and read back.
      const bool bLostReading = !bSameFact(context.factsAsked, read, i);
      if (bSameFact(read, settled, i) && !bLostReading) continue;
      if (factName(i).nOwner == TFactOwner::kMotor && factName(i).sField == "reversed") continue;
      const std::string sStage = bLostReading ? "the record's last pass after reading makes it "
                                              : "writing the block and reading it back makes it ";
      const std::string sAsked = factValue(context.config, context.factsAsked, i);
      context.report(line, TRuleId::kLostOnRegeneration, parmOfValue(line, sAsked),
                     {factWords(line, factName(i), sAsked),
                      sStage + factValue(readBack, settled, i) + "; " + sBecomes});
      bLost = true;
    }
    if (bLost || std::find(std::begin(kComparedTypes), std::end(kComparedTypes), line.nType) == std::end(kComparedTypes))
      continue;
    // Node lines go to the process's radio registry: never read into a record a second time.
    if (!bSetter && line.nType != configTypeNetworkNode) {
      checkLineHeld(context, line, readBack, sBecomes);
      continue;
    }
    checkLineWords(context, line, range.first, range.second, sBecomes);
  }
}
