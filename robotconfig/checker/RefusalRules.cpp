// Refused lines: the readers' messages are fixed texts without a column or a
// hint. The checker finds the word a refusal is about, says what the position
// takes (the valid ports, the closest words) and names the option or
// project-file key that changes it.
#include <algorithm>
#include <cstdint>
#include <cwctype>

#include "robotconfig/checker/CheckContext.h"
#include "robotconfig/checker/WordSuggestions.h"
#include "robotconfig/drive_serial_network/ProgramTypes.h"
#include "robotconfig/drive_serial_network/SerialPorts.h"
#include "robotconfig/host/DeviceCatalog.h"
#include "robotconfig/host/Networking.h"
#include "robotconfig/host/Platform.h"
#include "robotconfig/host/StandardModels.h"
#include "robotconfig/motors/MotorIOPins.h"
#include "robotconfig/motors/MotorLines.h"

namespace {

// Where a refusal points and what it says.
struct TExplanation {
  // The parameter the refusal points at: 0 is the keyword itself, and explainRefusal looks for
  // close words to the word at this index.
  int nParm = 0;
  // Left empty when no rule matches the refusal; explainRefusal stores it as the line's message
  // unchanged.
  std::string sMessage;
  std::vector<std::wstring> candidates;  ///< words the position takes, for the closest ones
};

// The current platform's name, as messages give it.
std::string platformName() { return utf8(pPlatformData->pPlatformParms->pPlatformName); }

// Splits "dgtl12" into "dgtl" and 12; -1 when the word ends in no digit.
long trailingNumber(const std::wstring &s, std::wstring &sPrefix) {
  // Walks back over the trailing digits, so for "dgtl12" n stops at 4, giving the prefix "dgtl"
  // and the number 12.
  size_t n = s.size();
  while (n > 0 && std::iswdigit(wint_t(s[n - 1]))) --n;
  sPrefix = s.substr(0, n);
  // Gives -1 when no digit ends the word (the prefix is then the whole word) or when more than six
  // digits do, which keeps stol within a long.
  return n == s.size() || s.size() - n > 6 ? -1 : std::stol(s.substr(n));
}

// "S1..S4" or "in1..in8, dgtl1..dgtl12": runs of numbered words in a row are given by their ends.
std::string portList(const std::vector<std::wstring> &ports) {
  std::string sList;
  // i jumps past a whole run at a time, so each word is written once, either alone or inside a
  // run.
  for (size_t i = 0; i < ports.size();) {
    std::wstring sPrefix;
    const long nFirst = trailingNumber(ports[i], sPrefix);
    size_t j = i + 1;
    // The run grows while the next word keeps the prefix and its number is nFirst plus its
    // distance from i. For S1,S2,S3,S4, j reaches 4. A word with no number (nFirst -1) never
    // starts a run.
    for (std::wstring sNext; nFirst >= 0 && j < ports.size(); ++j)
      if (trailingNumber(ports[j], sNext) != nFirst + long(j - i) || sNext != sPrefix) break;
    if (!sList.empty()) sList += ", ";
    // Only runs of three or more are shortened: S1,S2,S3 becomes "S1..S3", but S1,S2 stays "S1,
    // S2".
    if (j - i >= 3) {
      sList += utf8(ports[i]) + ".." + utf8(ports[j - 1]);
      i = j;
    } else {
      sList += utf8(ports[i]);
      ++i;
    }
  }
  return sList;
}

// The motor ports of the platform and board that can take a motor now; `all` gets every named one.
std::vector<std::wstring> motorPorts(const CHostRobotConfiguration &config, std::vector<std::wstring> &all) {
  std::vector<std::wstring> valid;
  CString sName;
  // Bounded both by the board's count and by the motor table size, so an index is never past
  // either.
  for (int n = 0; n < config.getMaxNumbOfMotorPorts() && n < kMaxNumbOfMotors; ++n) {
    config.getDefaultMotorNameForPlatformOrControllerBoard(n, sName);
    // Indexes with no default name are left out of both lists.
    if (sName.IsEmpty()) continue;
    all.push_back(sName.str());
    // `all` feeds the close-word search, so a motor port that exists but cannot take a motor now
    // is still suggested; `valid` is what the message lists.
    if (config.bIsValidMotorPort(n)) valid.push_back(sName.str());
  }
  return valid;
}

// The sensor ports of the record's board, in port order.
std::vector<std::wstring> sensorPorts(const CHostRobotConfiguration &config) {
  std::vector<std::wstring> ports;
  for (int n = 0; n < config.getMaxNumbOfSensorPorts() && n < kMaxNumbOfSensorPorts; ++n) {
    // Empty and null port strings are skipped, so the list can have fewer entries than the port
    // count.
    const wchar_t *pzPort = getSensorPortString(n, config.getCircuitBoardType());
    if (pzPort && *pzPort) ports.push_back(pzPort);
  }
  return ports;
}

// The servo ports that can take a servo now; `all` gets every servo port word.
std::vector<std::wstring> servoPorts(const CHostRobotConfiguration &config, std::vector<std::wstring> &all) {
  std::vector<std::wstring> valid;
  CString sName;
  for (int n = 0; n < kMaxNumbOfServos; ++n) {
    // The servo word comes from the index alone, not from the board, unlike the motor and sensor
    // words.
    getServoPortString(n, sName);
    if (sName.IsEmpty()) continue;
    all.push_back(sName.str());
    // A port counts as valid only when bIsValidServoPort accepts its index now.
    if (config.bIsValidServoPort(n)) valid.push_back(sName.str());
  }
  return valid;
}

// "'s3' is not a sensor port on NXT; the sensor ports are S1..S4".
TExplanation badPort(const CString &sWord, const char *pzKind, const std::vector<std::wstring> &valid,
                     std::vector<std::wstring> candidates) {
  TExplanation explanation;
  // A bad port is always the first parameter, the word right after the keyword.
  explanation.nParm = 1;
  // Drops the article: "a sensor port" gives "sensor port" and "an analog port" gives "analog
  // port". With no space, find gives npos, and npos + 1 wraps to 0, keeping the whole text.
  const std::string sNoun = std::string(pzKind).substr(std::string(pzKind).find(' ') + 1);
  // An empty word means the line gave no port, so the message says the port is missing rather than
  // quoting "".
  explanation.sMessage = (sWord.IsEmpty() ? "the " + sNoun + " is missing"
                                          : quoted(sWord) + " is not " + pzKind + " on " + platformName());
  // With valid S1..S4 this adds "; the sensor ports are S1..S4". The plural is formed by appending
  // 's' to the noun.
  explanation.sMessage += valid.empty() ? "; " + platformName() + " has none" : "; the " + sNoun + "s are " + portList(valid);
  explanation.candidates = std::move(candidates);
  return explanation;
}

// The parameter that holds `sWord`, from `nFirst` on; `nFirst` when none does.
int parmHolding(const TCheckedLine &line, const CString &sWord, int nFirst) {
  // Searches from nFirst on because the earlier parameters are the port and the fields before the
  // options. It falls back to nFirst when the word is not found.
  for (int n = nFirst; n < line.parms.nNumbOfParms && n < kMaxConfigTokens; ++n)
    if (line.parms.sParms[size_t(n)] == sWord) return n;
  return nFirst;
}

// Wide words of a list of keywords.
std::vector<std::wstring> wordsOf(const std::vector<const wchar_t *> &words) {
  // Copies each keyword into a wide string, in the same order.
  return std::vector<std::wstring>(words.begin(), words.end());
}

// Parameter `nParm` is no word of `words`: says so, and lists the words when they are few.
TExplanation badTableWord(const TCheckedLine &line, int nParm, const char *pzKind, std::vector<std::wstring> words) {
  TExplanation explanation;
  explanation.nParm = nParm;
  const CString &sWord = line.parms.sParms[size_t(nParm)];
  // An empty parameter is reported as missing instead of quoting an empty word.
  explanation.sMessage = sWord.IsEmpty() ? std::string("expected ") + pzKind + ", found nothing"
                                         : quoted(sWord) + " is not " + pzKind + " on " + platformName();
  if (words.empty()) explanation.sMessage += "; " + platformName() + " has none";
  else if (words.size() <= 12) explanation.sMessage += "; the choices are " + portList(words);
  explanation.candidates = std::move(words);
  return explanation;
}

// A motor word of a drive-train or gripper line that names no motor.
TExplanation badSlotMotor(const CCheckContext &context, const TCheckedLine &line) {
  // `valid` words the message, while `all` holds the suggestions.
  std::vector<std::wstring> all;
  const std::vector<std::wstring> valid = motorPorts(context.config, all);
  TExplanation explanation;
  // Slot words begin at parameter 2, so parameter 2 is slot 0, parameter 3 is slot 1, and so on.
  for (int n = 2; n < line.parms.nNumbOfParms && n < kMaxConfigTokens; ++n) {
    const CString &sWord = line.parms.sParms[size_t(n)];
    if (sWord.IsEmpty()) {
      explanation.nParm = n;
      explanation.sMessage = "slot " + std::to_string(n - 2) + " has no motor; name a motor port (" + portList(valid) + ")";
      return explanation;
    }
    const int nMotor = context.config.getIndexForDefaultMotorName(sWord);
    // 'None' is refused here as a slot motor. For it no candidates are set, so no near word is
    // suggested.
    if (sWord == L"None" || nMotor < 0 || !context.config.bIsValidMotorPort(nMotor)) {
      explanation.nParm = n;
      explanation.sMessage = quoted(sWord) + " names no motor port for slot " + std::to_string(n - 2) +
                             "; the motor ports are " + portList(valid);
      if (sWord != L"None") explanation.candidates = all;
      return explanation;
    }
  }
  // Reached when every slot names a usable motor: it points at parameter 1 with an empty message.
  explanation.nParm = 1;
  return explanation;
}

// Which word a refused line is refused for, and what that position takes.
TExplanation explain(const CCheckContext &context, const TCheckedLine &line, const CString &sError) {
  const CHostRobotConfiguration &config = context.config;
  const TTokenizedConfigParms &parms = line.parms;
  const CString &sFirst = parms.sParms[1];
  std::vector<std::wstring> all;
  // The fallback: it points at the keyword, with no message and no candidates.
  TExplanation none;
  none.nParm = 0;
  switch (line.nType) {
    case configTypeNotFound: {
      TExplanation explanation;
      explanation.sMessage = quoted(parms.sParms[0]) + " is not a configuration keyword";
      // Every keyword name becomes a candidate, so a misspelt keyword gets its nearest keywords as
      // suggestions.
      for (TConfigTypes nType = 0; nType < kNumbOfConfigTypes; ++nType)
        explanation.candidates.push_back(TConfigTypeDefns::getConfigTypeName(nType));
      return explanation;
    }
    case configTypeMotor:
    case configTypeMotorPidSetting:
    case configTypeRenameMotor: {
      const std::wstring sBadPort = kBadMotorDeviceIndexMessage;
      // rfind(x, 0) == 0 tests for a prefix: the error starts with the bad-port message's text
      // before its %s.
      if (config.getIndexForDefaultMotorName(sFirst) < 0 ||
          sError.str().rfind(sBadPort.substr(0, sBadPort.find(L"%s")), 0) == 0) {
        const std::vector<std::wstring> valid = motorPorts(config, all);
        return badPort(sFirst, "a motor port", valid, all);
      }
      if (line.nType == configTypeRenameMotor) {
        TExplanation explanation;
        explanation.nParm = 1;
        explanation.sMessage = quoted(sFirst) + " has no motor to rename; give it a Motor line or a model first";
        return explanation;
      }
      // A PID line whose motor port is known gets no further explanation.
      if (line.nType != configTypeMotor) break;
      const std::wstring sFormat = kBadMotorParmMessage;
      const std::wstring sPrefix = sFormat.substr(0, sFormat.find(L"%s"));
      const std::wstring &sText = sError.str();
      // Requires the prefix plus at least one more character, so the length in the next step
      // cannot wrap below zero.
      if (sText.rfind(sPrefix, 0) != 0 || sText.size() < sPrefix.size() + 1) break;
      // Takes the word between the format's leading text and the error's last character, which is
      // dropped.
      const CString sWord(sText.substr(sPrefix.size(), sText.size() - sPrefix.size() - 1));
      TExplanation explanation;
      // Options of a Motor line start at parameter 4.
      explanation.nParm = parmHolding(line, sWord, 4);
      explanation.sMessage = quoted(sWord) + " is not an option of a Motor line";
      explanation.candidates = wordsOf(motorOptionKeywords());
      return explanation;
    }
    case configTypeSensor:
    case configTypeRenameSensor:
    case configTypeAnalog: {
      const int nPort = config.getIndexForSensorName(sFirst);
      std::vector<std::wstring> ports = sensorPorts(config);
      // Sensor indexes from 16 on are refused as analog ports, so only the first sixteen ports are
      // offered.
      if (line.nType == configTypeAnalog && nPort >= 0 && nPort >= 16) {
        if (ports.size() > 16) ports.resize(16);
        return badPort(sFirst, "an analog port", ports, ports);
      }
      // The port exists, so the refusal is taken to be about having nothing on it to rename.
      if (nPort >= 0 && line.nType == configTypeRenameSensor) {
        TExplanation explanation;
        explanation.nParm = 1;
        explanation.sMessage = quoted(sFirst) + " has no sensor to rename; give it a Sensor line or a model first";
        return explanation;
      }
      if (nPort < 0)
        return badPort(sFirst, line.nType == configTypeAnalog ? "an analog port" : "a sensor port", ports, ports);
      // A known port on a Sensor or Analog line gives no explanation.
      break;
    }
    case configTypeServo: {
      const std::vector<std::wstring> valid = servoPorts(config, all);
      // Servo refusals are always put down to the port word.
      TExplanation explanation = badPort(sFirst, "a servo port", valid, all);
      // Only added when the platform has no servo port at all and is a brick platform.
      if (valid.empty() && bIsBrickPlatform(pToggles->getPlatformKind()))
        explanation.sMessage += "; servos sit on external controllers: " + std::string(kExternalControllersAdvice);
      return explanation;
    }
    case configTypeHubs: {
      // These four controller ports are fixed here, whatever the platform.
      std::vector<std::wstring> hubPorts{L"S1", L"S2", L"S3", L"S4"};
      if (sError.Find(L"'Sensor Port'") >= 0) return badPort(sFirst, "a controller port", hubPorts, hubPorts);
      // Parameters 2 to 5 each name a controller type from pzMuxTypes, a table ended by a null
      // entry. The first unknown one is reported.
      for (int n = 2; n <= 5; ++n) {
        const CString &sHub = parms.sParms[size_t(n)];
        bool bKnown = false;
        std::vector<std::wstring> hubs;
        for (int h = 0; pzMuxTypes[h] != nullptr; ++h) {
          hubs.push_back(pzMuxTypes[h]);
          bKnown = bKnown || sHub == pzMuxTypes[h];
        }
        if (!bKnown) return badTableWord(line, n, "a controller type", hubs);
      }
      TExplanation explanation;
      explanation.nParm = 0;
      // All four types are known, so the refusal is put down to the platform lacking external
      // controllers, and it points at the keyword.
      explanation.sMessage = "'Hubs' lines need external motor/servo controllers: " + std::string(kExternalControllersAdvice);
      return explanation;
    }
    case configTypeProgramType: return badTableWord(line, 1, "a program type", tableWords(nProgramTypes));
    case configTypeFirmwareFeatures: {
      const std::vector<std::wstring> features = wordsOf(firmwareFeatureKeywords());
      // Each parameter from 1 must be a known feature, and the first unknown one is reported. When
      // all are known, the line gets no explanation.
      for (int n = 1; n < parms.nNumbOfParms && n < kMaxConfigTokens; ++n) {
        bool bKnown = false;
        for (const std::wstring &sFeature : features) bKnown = bKnown || parms.sParms[size_t(n)] == sFeature.c_str();
        if (!bKnown) return badTableWord(line, n, "a firmware feature", features);
      }
      break;
    }
    case configTypeNetworkDefinition: {
      std::vector<std::wstring> types;
      // Scans type numbers 0 to 63 and keeps those with a non-empty name. The network type is
      // parameter 3.
      for (Networking::TNtwkType nType = 0; nType < 64; ++nType) {
        const wchar_t *pzType = Networking::getNetworkTypeString(nType);
        if (pzType && *pzType) types.push_back(pzType);
      }
      return badTableWord(line, 3, "a network type", types);
    }
    case configTypeStandardModel: {
      std::vector<std::wstring> models;
      CString sName;
      // With no model registry loaded the list stays empty and the message says none are
      // installed.
      for (int n = 0; pStandardRobotModels && n < pStandardRobotModels->getNumbOfModels(); ++n) {
        pStandardRobotModels->getModelName(n, sName);
        models.push_back(sName.str());
      }
      TExplanation explanation;
      explanation.nParm = 1;
      explanation.sMessage = quoted(sFirst) + " is not a standard model";
      if (models.empty()) explanation.sMessage += "; none are installed";
      else if (models.size() <= 12) explanation.sMessage += "; the models are " + portList(models);
      explanation.candidates = std::move(models);
      return explanation;
    }
    case configTypeUartUsage:
    case configTypeI2CUsage: {
      const bool bUart = line.nType == configTypeUartUsage;
      // An unsupported-feature refusal is not about the port, so it gets no explanation.
      if (sError.Find(L"not supported") >= 0) break;
      // The board has the ports of the table's first values.
      const TCktBoardInfo *pBoard = getCircuitBoardInfo(config.getCircuitBoardType());
      // The number of UART or I2C ports on the board, or 0 when the board has no serial-port data,
      // which leaves the port list empty.
      const int nCount = !pBoard || !pBoard->pSerialPorts ? 0
                         : bUart                          ? pBoard->pSerialPorts->nNumbOfUARTs
                                                          : pBoard->pSerialPorts->nNumbOfI2Cs;
      std::vector<std::wstring> ports;
      // The table ends at a row whose platform mask is 0. A row is kept when it applies to this
      // platform and its value is below nCount, so a board with two I2C ports keeps the rows
      // valued 0 and 1.
      for (const TDeviceTypeMenuItem *pRow = bUart ? nUartIndex : nI2CIndex; pRow->nPlatformMask != 0; ++pRow)
        if (pRow->pzKeyword && (pRow->nPlatformMask & pToggles->getPlatformMask()) && pRow->nValue >= 0 &&
            pRow->nValue < nCount)
          ports.push_back(pRow->pzKeyword);
      return badPort(sFirst, bUart ? "a UART port" : "an I2C port", ports, ports);
    }
    case configTypeDriveTrainMotors:
    case configTypeGripperArm:
      if (sError.Find(L"not supported") >= 0) break;
      return badSlotMotor(context, line);
    case configTypeDriveTrainWheels: {
      TExplanation explanation;
      // Same rule as the line types above: an unsupported feature gets no explanation.
      if (sError.Find(L"not supported") >= 0) break;
      // The first empty size is reported. If none is empty, the refusal is taken to be for too
      // many sizes, pointing at parameter 6, the sixth size.
      for (int n = 1; n < parms.nNumbOfParms && n < kMaxConfigTokens; ++n)
        if (parms.sParms[size_t(n)].IsEmpty()) {
          explanation.nParm = n;
          explanation.sMessage = "wheel size " + std::to_string(n) + " is empty; write a number or None";
          return explanation;
        }
      explanation.nParm = 6;
      explanation.sMessage = "'DriveTrainWheels' takes at most five wheel sizes";
      return explanation;
    }
    case configTypeMemorySize: {
      TExplanation explanation;
      std::string sSuggestion;
      // findNumberProblem fills in the parameter and message itself. Its suggestion, if any,
      // becomes the only candidate.
      if (findNumberProblem(line, explanation.nParm, explanation.sMessage, sSuggestion)) {
        if (!sSuggestion.empty()) explanation.candidates.push_back(CString::fromUtf8(sSuggestion).str());
        return explanation;
      }
      break;
    }
    case configTypeCircuitBoardType: {
      TExplanation explanation;
      explanation.nParm = 1;
      // Names the other platforms on which this word is a board, or nothing when there are none.
      const std::string sOthers = otherPlatformsOfWord(getArduinoCircuitBoardTypeMenuDefn(), sFirst);
      explanation.sMessage = platformName() + " has no board choice, so the 'CircuitBoardType' line is not read" +
                             (sOthers.empty() ? std::string() : "; " + quoted(sFirst) + " is a board of " + sOthers);
      return explanation;
    }
    // Points at the model word but gives no message.
    case configTypeUserModel: none.nParm = 1; break;
    default: break;
  }
  return none;
}

}  // namespace

void explainRefusal(CCheckContext &context, TCheckedLine &line, const CString &sError) {
  const TExplanation explanation = explain(context, line, sError);
  // Overwrites any earlier refusal data, and the message is empty when no rule matched.
  line.nRefusedParm = explanation.nParm;
  line.sRefusalMessage = explanation.sMessage;
  // nParm is always within the parameter array: it comes from the constants above or from loops
  // bounded by kMaxConfigTokens.
  const CString &sWord = line.parms.sParms[size_t(explanation.nParm)];
  // Only the closest of the close words: 'I2C1' means 'I2C_1', not 'I2C_2'.
  const std::vector<std::wstring> closest = closestWords(sWord.str(), explanation.candidates);
  // Stays SIZE_MAX when closestWords finds nothing, and then the loop below adds no suggestion.
  size_t nBest = SIZE_MAX;
  for (const std::wstring &s : closest) nBest = std::min(nBest, editDistance(sWord.str(), s));
  // A port past the last ('in9' of in1..in8) has no close word: the message lists the ports.
  std::wstring sPrefix, sOther;
  // 'in9' of in1..in8 shares the prefix "in" with a candidate, so no suggestion is made. 'I2C1'
  // has the prefix "I2C" while 'I2C_1' has "I2C_", so close words still apply.
  const bool bPastTheLast = trailingNumber(sWord.str(), sPrefix) >= 0 &&
                            std::any_of(explanation.candidates.begin(), explanation.candidates.end(),
                                        [&](const std::wstring &s) { return trailingNumber(s, sOther) >= 0 && sOther == sPrefix; });
  for (const std::wstring &s : closest)
    if (editDistance(sWord.str(), s) == nBest && !bPastTheLast) line.refusalSuggestions.push_back(utf8(s));
}
