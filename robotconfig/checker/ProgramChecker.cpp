#include "robotconfig/checker/ProgramChecker.h"

#include <algorithm>
#include <map>
#include <string_view>

#include "robotconfig/checker/CheckContext.h"
#include "robotconfig/checker/Fixes.h"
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

int CCheckContext::endColumnOf(const TCheckedLine &line, int nParm) {
  // The token's extent, quotes included; an empty token (or the line's start) has none.
  const std::vector<int> &last = line.scanned.lastColumns;
  if (nParm < 0 || last.empty()) return 0;
  const int nLast = size_t(nParm) < last.size() ? last[size_t(nParm)] : last.back();
  return nLast >= columnOf(line, nParm) ? nLast + 1 : 0;
}

TRelatedLocation CCheckContext::placeOf(const TCheckedLine &line, int nParm, std::string sMessage) {
  const int nEnd = endColumnOf(line, nParm);
  return {line.nLine, columnOf(line, nParm), std::move(sMessage), nEnd > 0 ? line.nLine : 0, nEnd};
}

TFinding &CCheckContext::report(TCheckedLine &line, TRuleId nRule, int nParm, std::initializer_list<std::string> args) {
  line.reportedParms.insert(nParm);
  findings.push_back(ruleFinding(nRule, line.nLine, columnOf(line, nParm), args));
  TFinding &finding = findings.back();
  finding.nEndColumn = endColumnOf(line, nParm);
  if (finding.nEndColumn > 0) finding.nEndLine = line.nLine;
  return finding;
}

namespace {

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
    // A refused line is explained once its message is known (lineRefused).
    if (!bAccepted) {
      m_bFailed = true;
      return;
    }
    checkLineSyntax(m_context, line);
    // Reading stopped early: what is missing is the missing comma's doing.
    if (line.scanned.nStrayWordColumn == 0) {
      checkLineNumbers(m_context, line);
      checkLineWords(m_context, line);
      checkLineDevices(m_context, line);
    }
    m_bFailed |= std::any_of(m_context.findings.begin() + long(nFindingsBefore), m_context.findings.end(),
                             [](const TFinding &f) { return f.nSeverity == TSeverity::kError; });
  }

  void lineRefused(int, const CString &sMessage) override {
    explainRefusal(m_context, m_context.lines.back(), sMessage);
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

// A board word that names no board of the platform leaves the record without a
// board, and every line after it that names a port fails for that: one error,
// at its source. The other lines are checked again as if the board line were
// not there, and those findings replace theirs.
void dropBoardCascade(CCheckContext &context, const CProgramText &program, const TCheckOptions &options) {
  int nBoardLine = 0;
  for (const TCheckedLine &line : context.lines)
    if (line.nType == configTypeCircuitBoardType && line.bAccepted)
      for (const TFinding &finding : context.findings)
        if (finding.nLine == line.nLine && (finding.nRule == TRuleId::kUnknownWord || finding.nRule == TRuleId::kWordOfOtherPlatform)) nBoardLine = line.nLine;
  if (nBoardLine == 0) return;
  std::string sBytes = program.bytes();
  const CProgramText::TLine &board = program.lines()[size_t(nBoardLine - 1)];
  sBytes.replace(board.nOffset, board.nLength, "");
  CHostSelectionScope selection;
  CCapturingMessageSink quiet;
  TCheckOptions again = options;
  again.bSuggestPlatforms = false;
  CHostRobotConfiguration config;
  CString sPath;
  context.config.getPathName(sPath);
  config.setPathName(sPath);
  TCheckResult result = checkProgram(config, CProgramText(std::move(sBytes)), again);
  std::vector<TFinding> kept;
  for (TFinding &finding : context.findings)
    if (finding.nLine == nBoardLine) kept.push_back(std::move(finding));
  for (TFinding &finding : result.findings)
    if (finding.nLine != nBoardLine && finding.nLine > 0) kept.push_back(std::move(finding));
  context.findings = std::move(kept);
}

// The rules place findings by unit of the decoded line (an index plus one);
// users and editors count characters, and where wchar_t has 16 bits a
// character beyond U+FFFF is two units. Identity elsewhere.
void countColumnsInCharacters([[maybe_unused]] std::vector<TFinding> &findings,
                              [[maybe_unused]] const CProgramText &program) {
  if constexpr (kWideIsUtf16) {
    // Each line a finding is on, decoded; empty when it holds no pair, so that columns stay.
    std::map<int, CString> decoded;
    const auto toCharacters = [&](int nLine, int &nColumn) {
      if (nLine < 1 || size_t(nLine) > program.lines().size() || nColumn < 1) return;
      auto found = decoded.find(nLine);
      if (found == decoded.end()) {
        // Only a four-byte sequence decodes to a pair.
        const std::string_view bytes = program.lineText(size_t(nLine - 1)).substr(0, CProgramText::kMaxDecodedLineBytes);
        const bool bPairs = std::any_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) >= 0xF0; });
        found = decoded.emplace(nLine, bPairs ? program.lineString(size_t(nLine - 1)) : CString()).first;
      }
      nColumn = columnOfIndex(found->second.str(), size_t(nColumn - 1));
    };
    for (TFinding &finding : findings) {
      toCharacters(finding.nLine, finding.nColumn);
      toCharacters(finding.nEndLine, finding.nEndColumn);
      for (TRelatedLocation &related : finding.related) {
        toCharacters(related.nLine, related.nColumn);
        toCharacters(related.nEndLine, related.nEndColumn);
      }
      if (finding.fix)
        for (TTextEdit &edit : finding.fix->edits) {
          toCharacters(edit.nLine, edit.nColumn);
          toCharacters(edit.nEndLine, edit.nEndColumn);
        }
    }
  }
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
  // Each refusal at the word it is about, in the checker's words when it has them.
  std::map<int, const TCheckedLine *> linesByNumber;
  for (const TCheckedLine &line : context.lines) linesByNumber[line.nLine] = &line;
  for (const TConfigurationDiagnostic &refusal : result.refused) {
    TFinding finding = ruleFinding(TRuleId::kLineRefused, refusal.nLine, 0, {refusal.sMessage.toUtf8()});
    const auto found = linesByNumber.find(refusal.nLine);
    const TCheckedLine *pLine = found == linesByNumber.end() ? nullptr : found->second;
    finding.nColumn = pLine ? CCheckContext::columnOf(*pLine, pLine->nRefusedParm) : 1;
    // A line the tokenizer cut has that diagnostic first; the reader's refusal comes last.
    const bool bLastOfLine = &refusal == &result.refused.back() || (&refusal + 1)->nLine != refusal.nLine;
    if (pLine && !pLine->bAccepted && bLastOfLine) {
      if (!pLine->sRefusalMessage.empty()) finding.sMessage = pLine->sRefusalMessage;
      finding.suggestions = pLine->refusalSuggestions;
    }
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
  checkProgramLines(context);
  checkDevicesOnHubs(context);
  // What the selection hides goes before the regeneration's gate, so that an
  // ignored error does not stop the safety net either.
  const TRuleSelection everyRule;
  CRuleFilter filter(options.pRules ? *options.pRules : everyRule, program);
  filter.filter(context.findings);
  // Only a program the rules above pass is worth regenerating.
  const bool bErrorsSoFar = std::any_of(context.findings.begin(), context.findings.end(),
                                        [](const TFinding &f) { return f.nSeverity == TSeverity::kError; });
  if (!bErrorsSoFar) checkRegeneratedBlock(context);
  if (options.bSuggestPlatforms) suggestOtherPlatforms(context, program);
  filter.filter(context.findings);
  filter.reportUnused(context.findings);
  attachSuggestionFixes(context.findings, program);
  countColumnsInCharacters(context.findings, program);

  dropBoardCascade(context, program, options);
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
