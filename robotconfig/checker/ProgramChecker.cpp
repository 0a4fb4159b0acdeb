#include "robotconfig/checker/ProgramChecker.h"

#include <algorithm>
#include <string_view>

#include "robotconfig/checker/CheckContext.h"
#include "robotconfig/checker/RuleTable.h"
#include "robotconfig/checker/WordSuggestions.h"
#include "robotconfig/host/HostMessages.h"
#include "robotconfig/host/Platform.h"
#include "robotconfig/motors/MotorLines.h"
#include "robotconfig/sensors/ControllerBoards.h"

std::string utf8(const CString &s) { return s.toUtf8(); }
std::string utf8(const std::wstring &s) { return CString(s).toUtf8(); }
std::string utf8(const wchar_t *pz) { return CString(pz).toUtf8(); }
std::string quoted(const CString &s) { return "'" + s.toUtf8() + "'"; }

int CCheckContext::columnOf(const TCheckedLine &line, int nParm) {
  if (nParm >= 0 && size_t(nParm) < line.scanned.columns.size()) return line.scanned.columns[size_t(nParm)];
  if (nParm < 0) return line.scanned.nFirstColumn;  // the line's first non-blank character
  return line.scanned.columns.empty() ? 1 : line.scanned.columns.back();
}

namespace {

// Last column of the token `columnOf` gives for parameter `nParm`; 0 for the line's start.
int lastColumnOf(const TCheckedLine &line, int nParm) {
  const std::vector<int> &last = line.scanned.lastColumns;
  if (nParm < 0 || last.empty()) return 0;
  return size_t(nParm) < last.size() ? last[size_t(nParm)] : last.back();
}

}  // namespace

TFinding &CCheckContext::report(TCheckedLine &line, TRuleId nRule, int nParm, std::initializer_list<std::string> args) {
  line.reportedParms.insert(nParm);
  findings.push_back(ruleFinding(nRule, line.nLine, columnOf(line, nParm), args));
  // An empty token has no extent; its comma is where it stands.
  TFinding &finding = findings.back();
  const int nLast = lastColumnOf(line, nParm);
  if (nLast >= finding.nColumn) {
    finding.nEndLine = line.nLine;
    finding.nEndColumn = nLast;
  }
  return finding;
}

namespace {

// The option words closest to the word a Motor line was refused for; none for other refusals.
std::vector<std::wstring> closestMotorOptions(const CString &sRefusal) {
  const std::wstring sFormat = kBadMotorParmMessage;
  const std::wstring sPrefix = sFormat.substr(0, sFormat.find(L"%s"));
  const std::wstring &sText = sRefusal.str();
  if (sText.rfind(sPrefix, 0) != 0 || sText.size() < sPrefix.size() + 1) return {};
  std::vector<std::wstring> options;
  for (const wchar_t *pzWord : motorOptionKeywords()) options.emplace_back(pzWord);
  return closestWords(sText.substr(sPrefix.size(), sText.size() - sPrefix.size() - 1), options);
}

// The configuration keywords closest to a word no keyword matches.
std::vector<std::wstring> closestKeywords(const CString &sWord) {
  std::vector<std::wstring> keywords;
  for (TConfigTypes nType = 0; nType < kNumbOfConfigTypes; ++nType)
    keywords.push_back(TConfigTypeDefns::getConfigTypeName(nType));
  return closestWords(sWord.str(), keywords);
}

// Watches the road: keeps each line with its layout and runs the line rules
// right after the reader, while the record holds what the line left.
class CLineChecker : public CReadingObserver {
 public:
  /// `bStopAtError`: end the reading at the first line with an error.
  explicit CLineChecker(CCheckContext &context, bool bStopAtError = false)
      : m_context(context), m_bStopAtError(bStopAtError) {}

  bool bStopReading() const override { return m_bStopAtError && m_bFailed; }
  /// A line was refused, cut or given an error.
  bool bFailed() const { return m_bFailed; }

  void beforeLine(int nLine, const TTokenizedConfigParms &parms, const TLineScan &scan) override {
    TCheckedLine line;
    line.nLine = nLine;
    line.parms = parms;
    // The line's text is needed again only to quote a stray word.
    line.scanned = scannedLayout(scan.strayWord.nFirstColumn > 0 ? m_context.program.lineString(size_t(nLine - 1))
                                                                  : CString(),
                                 scan);
    ++m_context.nConfigLines;
    m_bFailed |= scan.bCut;
    line.nType = TConfigTypeDefns::lookupConfigType(parms.sParms[0]);
    m_context.lines.push_back(std::move(line));
    if (!m_context.bFactsTaken) takeFirstFacts(m_context);
    const TConfigurationSettings &settings = m_context.config.getSettings();
    m_context.sensorTypesBefore.assign(settings.nSensorTypes.begin(), settings.nSensorTypes.end());
    m_context.motorPinsBefore.clear();
    for (const TMotorSlot &motor : settings.motors)
      m_context.motorPinsBefore.emplace_back(motor.nPrimaryIOPin, motor.nSecondaryIOPin);
  }

  void afterLine(int, const TTokenizedConfigParms &, bool bAccepted) override {
    TCheckedLine &line = m_context.lines.back();
    const size_t nFindingsBefore = m_context.findings.size();
    line.bAccepted = bAccepted;
    noteLineFacts(m_context);
    // A refused line has its reader's message; only a misspelt keyword gets a hint.
    // No later pass reads a refused line, so it is not kept.
    if (!bAccepted) {
      m_bFailed = true;
      if (line.nType == configTypeNotFound) {
        std::vector<std::wstring> suggestions = closestKeywords(line.parms.sParms[0]);
        if (!suggestions.empty()) m_context.refusalSuggestions[line.nLine] = std::move(suggestions);
      }
      m_context.lines.pop_back();
      return;
    }
    checkLineSyntax(m_context, line);
    // Reading stopped early: what is missing is the missing comma's doing.
    if (line.scanned.nStrayWordColumn == 0) {
      checkLineWords(m_context, line);
      checkLineDevices(m_context, line);
    }
    m_bFailed |= std::any_of(m_context.findings.begin() + long(nFindingsBefore), m_context.findings.end(),
                             [](const TFinding &f) { return f.nSeverity == TSeverity::kError; });
  }

 private:
  CCheckContext &m_context;
  bool m_bStopAtError = false;
  bool m_bFailed = false;
};

// True for the message box that tells of the program's board replacing the IDE's:
// its text up to the first board name is the reader's format.
bool bIsBoardChangeMessage(const THostMessage &message) {
  const std::wstring_view sFormat(kBoardChangeMessageFormat);
  const std::wstring_view sLead = sFormat.substr(0, sFormat.find(L'%'));
  return std::wstring_view(message.sText.str()).substr(0, sLead.size()) == sLead;
}

}  // namespace

TCheckResult checkProgram(CHostRobotConfiguration &config, const CProgramText &program, const TCheckOptions &options) {
  CCheckContext context(config, program);
  CLineChecker observer(context);
  std::vector<THostMessage> messages;
  TCheckResult result;
  {
    CCapturingMessageSink capture;
    const TControllerBoardType nBoardBefore = pToggles->getIDECircuitBoardType();
    result.refused = readProgramConfiguration(config, program, &observer);
    context.bBoardKept = pToggles->getIDECircuitBoardType() == nBoardBefore;
    messages = std::move(capture.messages);
  }
  for (const TConfigurationDiagnostic &refusal : result.refused) {
    TFinding finding = ruleFinding(TRuleId::kLineRefused, refusal.nLine, 0, {refusal.sMessage.toUtf8()});
    const auto suggested = context.refusalSuggestions.find(refusal.nLine);
    if (suggested != context.refusalSuggestions.end())
      for (const std::wstring &sWord : suggested->second) finding.suggestions.push_back(utf8(sWord));
    for (const std::wstring &sWord : closestMotorOptions(refusal.sMessage)) finding.suggestions.push_back(utf8(sWord));
    context.findings.push_back(std::move(finding));
  }
  // Messages of the reading: the board change and the port-order rules.
  for (const THostMessage &message : messages) {
    CString sText(message.sText);
    sText.Replace(L"\n \n", L" ");
    sText.Replace(L'\n', L' ');
    const bool bBoardChange = bIsBoardChangeMessage(message);
    TFinding finding = ruleFinding(bBoardChange ? TRuleId::kBoardChanged : TRuleId::kPortRule, 0, 0, {sText.toUtf8()});
    if (bBoardChange) {
      finding.nSeverity = options.bBoardChosen ? TSeverity::kWarning : TSeverity::kNote;
      for (const TCheckedLine &line : context.lines)
        if (line.nType == configTypeCircuitBoardType && line.bAccepted) finding.nLine = line.nLine;
      if (finding.nLine > 0) finding.nColumn = 1;
    }
    context.findings.push_back(std::move(finding));
  }
  checkDevicesOnHubs(context);
  // Only a program the rules above pass is worth regenerating.
  const bool bErrorsSoFar = std::any_of(context.findings.begin(), context.findings.end(),
                                        [](const TFinding &f) { return f.nSeverity == TSeverity::kError; });
  if (!bErrorsSoFar) checkRegeneratedBlock(context);
  if (options.bSuggestPlatforms) suggestOtherPlatforms(context, program);

  std::stable_sort(context.findings.begin(), context.findings.end(), [](const TFinding &a, const TFinding &b) {
    return a.nLine != b.nLine ? a.nLine < b.nLine : a.nColumn < b.nColumn;
  });
  result.findings = std::move(context.findings);
  result.bBlockSettled = context.bBlockSettled;
  result.sSettledBlock = std::move(context.sSettledBlock);
  result.bBlockHeld = context.bBlockHeld;
  for (const TFinding &finding : result.findings) {
    if (finding.nSeverity == TSeverity::kError) ++result.nErrors;
    if (finding.nSeverity == TSeverity::kWarning) ++result.nWarnings;
  }
  return result;
}

bool bLinesPassOnCurrentPlatform(const CProgramText &program) {
  CCapturingMessageSink quiet;
  CHostRobotConfiguration config;
  CCheckContext context(config, program);
  CLineChecker watch(context, true);
  const bool bRefused = !readProgramConfiguration(config, program, &watch).empty();
  return !bRefused && !watch.bFailed();
}

TCheckResult checkProgramText(const CProgramText &program, const TCheckOptions &options) {
  CHostRobotConfiguration config;
  return checkProgram(config, program, options);
}
