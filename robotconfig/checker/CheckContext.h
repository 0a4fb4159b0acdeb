// Internal to the checker: the state one check carries from line to line, and
// the rule families that use it. Inside the check a column is a position in the
// decoded line (index plus one), as the line's scan gives it; checkProgram
// counts them in characters as the findings leave.
#pragma once

#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "robotconfig/checker/Finding.h"
#include "robotconfig/checker/LineScanner.h"
#include "robotconfig/checker/RecordFacts.h"
#include "robotconfig/program/HostConfiguration.h"
#include "robotconfig/program/ProgramText.h"

struct TDeviceTypeMenuItem;

/// One configuration line as the check saw it.
struct TCheckedLine {
  int nLine = 0;
  TTokenizedConfigParms parms;
  TScannedLine scanned;
  TConfigTypes nType = configTypeNotFound;
  bool bAccepted = false;
  std::set<int> reportedParms;  ///< parameters a finding (of any weight) is about
  /// A refused line explained: the parameter the refusal is about (-1: the
  /// keyword), the checker's words for it ("" keeps the reader's) and the
  /// words that would be accepted.
  int nRefusedParm = 0;
  std::string sRefusalMessage;
  std::vector<std::string> refusalSuggestions;
};

/// Who holds a sensor port that is not a sensor of its own.
struct TPortClaim {
  int nLine = 0;
  std::string sOwner;  ///< "motor 'leftMotor' (IO pins)"
};

/// A name a line gave a device.
struct TNamedDevice {
  int nLine = 0;
  int nColumn = 0;
  int nEndColumn = 0;   ///< after the name; 0 when not known
  std::string sDevice;  ///< "Motor port2"
};

class CCheckContext {
 public:
  CCheckContext(CHostRobotConfiguration &configToRead, const CProgramText &programToRead)
      : config(configToRead), program(programToRead) {}

  /// Adds a finding of rule `nRule`, worded by its template from `args`, at
  /// parameter `nParm` of `line` (-1: the line's start).
  TFinding &report(TCheckedLine &line, TRuleId nRule, int nParm, std::initializer_list<std::string> args);
  /// Column of parameter `nParm` of a line; 1 when the line has no such token.
  static int columnOf(const TCheckedLine &line, int nParm);
  /// Column after parameter `nParm` of a line; 0 when it is empty or not there.
  static int endColumnOf(const TCheckedLine &line, int nParm);
  /// A related location at parameter `nParm` of `line`, with its range.
  static TRelatedLocation placeOf(const TCheckedLine &line, int nParm, std::string sMessage);

  CHostRobotConfiguration &config;
  const CProgramText &program;
  std::vector<TFinding> findings;
  /// The configuration lines, in order, refused ones included (a refusal is
  /// explained from its line).
  std::vector<TCheckedLine> lines;
  /// Configuration lines read, refused ones included.
  size_t nConfigLines = 0;
  /// Device key ("Sensor#3") -> index in `lines` of the line that defined it.
  std::map<std::string, size_t> definitions;
  /// Sensor port -> line that put a sensor of its own there.
  std::map<int, size_t> sensorLines;
  /// Sensor port -> what claims it (pins, second ports, shared ports).
  std::map<int, TPortClaim> claims;
  /// Device name -> where it was first given.
  std::map<std::wstring, TNamedDevice> names;
  /// Sensor types of every port just before the current line.
  std::vector<TSensorTypes> sensorTypesBefore;
  /// Reading left the IDE's board as it found it, so the block reads back from the same start.
  bool bBoardKept = false;
  /// The settled block, when the safety net settled it with the program (see TCheckResult).
  bool bBlockSettled = false;
  CString sSettledBlock;
  bool bBlockHeld = false;
  /// Primary and secondary IO pin of every motor just before the current line
  /// (a motor lets a pin go when a later line takes it).
  std::vector<std::pair<int, int>> motorPinsBefore;
  /// The record's facts after the last line (taken before the first), and per
  /// fact the line (index in `lines`) that last set or restated it, -1 none,
  /// with the value it left.
  bool bFactsTaken = false;
  TConfigurationSettings settingsSoFar{};
  TRecordFacts factsSoFar;
  std::vector<int> factSetter;
  TRecordFacts factsAsked;
  /// Line index -> the model line (index) that replaced what it set.
  std::map<int, int> replacedByModel;
};

/// How a user turns on the external motor/servo controllers: the option or the project-file key.
inline constexpr const char *kExternalControllersAdvice =
    "add --external-controllers, or set external-controllers = true in robotcfg.toml";
/// Motor types that older programs name and the record turns into current ones.
constexpr TMotorTypes kFirstLegacyMotorType = 26;
constexpr TMotorTypes kLastLegacyMotorType = 31;

/// UTF-8 of a wide text.
std::string utf8(const CString &s);
std::string utf8(const std::wstring &s);
std::string utf8(const wchar_t *pz);
std::string quoted(const CString &s);

// Rule families, each run after the reader accepted a line.
/// Syntax the tokenizer forgives (RC010..RC013).
void checkLineSyntax(CCheckContext &context, TCheckedLine &line);
/// Words of catalog positions (RC101..RC106).
void checkLineWords(CCheckContext &context, TCheckedLine &line);
/// Repeated devices, claimed ports, drive slots and names (RC201, RC301, RC302, RC40x).
void checkLineDevices(CCheckContext &context, TCheckedLine &line);
/// Numbers against the ranges of their fields (RC108).
void checkLineNumbers(CCheckContext &context, TCheckedLine &line);
/// The first number of a line its field cannot hold: its parameter, what is
/// wrong and a word the user probably meant ("" when none); false when none.
bool findNumberProblem(const TCheckedLine &line, int &nParm, std::string &sMessage, std::string &sSuggestion);
/// A refused line: which parameter the refusal is about, in the checker's words, with the closest words.
void explainRefusal(CCheckContext &context, TCheckedLine &line, const CString &sError);
/// Lines the compiler skips: configuration lines in comments, misspelt pragmas (RC015, RC016).
void checkProgramLines(CCheckContext &context);
/// Before the first line: the record's facts as reading starts.
void takeFirstFacts(CCheckContext &context);
/// After each line: which facts the line set, or restated for its device.
void noteLineFacts(CCheckContext &context);
/// After the last line: devices on controllers the chain lacks (RC303).
void checkDevicesOnHubs(CCheckContext &context);
/// After reading: definitions the regenerated block no longer carries (RC901, RC902).
void checkRegeneratedBlock(CCheckContext &context);
/// True when the current platform reads every configuration line of
/// `program` and the line rules find no error in it; the reading ends at the
/// first failing line (no regeneration, no later passes).
bool bLinesPassOnCurrentPlatform(const CProgramText &program);
/// Platforms that read the file without errors (RC501).
void suggestOtherPlatforms(CCheckContext &context, const CProgramText &program);

/// Keywords of a table on the current platform, for suggestions.
std::vector<std::wstring> tableWords(const TDeviceTypeMenuItem *pTable);
/// "NXT, VEX PIC" for the platforms (other than the current one) whose rows
/// of `pTable` hold `sWord`; "" when none.
std::string otherPlatformsOfWord(const TDeviceTypeMenuItem *pTable, const CString &sWord);
