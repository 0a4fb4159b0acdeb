/*
 * Builds fixes from a finding's best suggestion and applies fixes to a program's bytes. applyFixes
 * converts each edit's character columns to byte offsets with byteOffsetOf. It keeps a fix only
 * when every edit is usable and clear of those already taken, so a finding earlier in the list
 * wins a conflict. It then splices the kept edits into a copy of the bytes.
 */
#include "robotconfig/checker/Fixes.h"

#include <algorithm>
#include <cwctype>

#include "robotconfig/checker/LineScanner.h"
#include "robotconfig/checker/RuleTable.h"
#include "robotconfig/checker/WordSuggestions.h"

namespace {

// Longest slip (edits) a single candidate may be away from the word and still be fixed without asking.
constexpr size_t kSafeDistance = 2;
// Shortest word for which a slip of kSafeDistance is still a slip, not another word.
constexpr size_t kSafeMinLength = 5;

// Folds each character with std::towlower, so the result follows the current C locale.
std::wstring lowerCase(std::wstring s) {
  for (wchar_t &c : s) c = wchar_t(std::towlower(wint_t(c)));
  return s;
}

// True when replacing `sWord` by `sCandidate`, the only candidate, is what the user evidently meant.
bool bObviousSlip(const std::wstring &sWord, const std::wstring &sCandidate) {
  // 'sensorTuch' against 'sensorTouch' is ten characters and one edit away, so it is a slip.
  // 'Motr' against 'Motor' is too short to count unless only case differs.
  if (lowerCase(sWord) == lowerCase(sCandidate)) return true;
  return sWord.size() >= kSafeMinLength && editDistance(sWord, sCandidate) <= kSafeDistance;
}

bool bIsConfigurationLine(const CString &sLine) {
  TTokenizedConfigParms parms;
  return CRobotConfigurationBasic::nTokenizeLine(sLine, parms) == lineTypeConfigPragma;
}

}  // namespace

bool byteOffsetOf(const CProgramText &program, int nLine, int nColumn, size_t &nOffset) {
  if (nLine < 1 || size_t(nLine) > program.lines().size() || nColumn < 1) return false;
  const CProgramText::TLine &line = program.lines()[size_t(nLine - 1)];
  // A line longer than kMaxDecodedLineBytes gets no offset, so no fix may touch it.
  if (line.nLength > CProgramText::kMaxDecodedLineBytes) return false;
  const CString sText = program.lineString(size_t(nLine - 1));
  const std::wstring &sLine = sText.str();
  const size_t nIndex = indexOfColumn(sLine, nColumn);
  if (nIndex > sLine.size()) return false;
  // The column may be one past the last character, which gives the line's end. The offset adds the
  // UTF-8 length of the text before the column, so an 'é' before column 2 adds two bytes.
  nOffset = line.nOffset + CString(sLine.substr(0, nIndex)).toUtf8().size();
  return true;
}

void attachSuggestionFixes(std::vector<TFinding> &findings, const CProgramText &program) {
  for (TFinding &finding : findings) {
    // Skips findings that already carry a fix, offer no word, or point at no character on an
    // existing line.
    if (finding.fix || finding.suggestions.empty() || finding.nColumn < 1 || finding.nLine < 1 ||
        size_t(finding.nLine) > program.lines().size())
      continue;
    const TCheckRule *pRule = &checkRule(finding.nRule);
    if (pRule->nFixes == TFixKind::kNone) continue;
    const CString sText = program.lineString(size_t(finding.nLine - 1));
    const std::wstring &sLine = sText.str();
    // A finding that knows only its start (a reader's refusal) is about the word there.
    const int nEndColumn = finding.nEndLine == finding.nLine && finding.nEndColumn > finding.nColumn
                               ? finding.nEndColumn
                               : tokenEndColumn(sLine, finding.nColumn);
    // Drops a range that is empty or runs past the line; an end column one past the last character
    // is allowed.
    if (nEndColumn <= finding.nColumn || size_t(nEndColumn - 1) > sLine.size()) continue;
    const std::wstring sWord = sLine.substr(size_t(finding.nColumn - 1), size_t(nEndColumn - finding.nColumn));
    // A quoted token is a name, never one of the words suggestions offer.
    if (sWord.empty() || sWord[0] == L'"') continue;
    const std::wstring sBest = CString::fromUtf8(finding.suggestions.front()).str();
    const bool bSafe = finding.suggestions.size() == 1 && bObviousSlip(sWord, sBest);
    const bool bSafeOffered = pRule->nFixes == TFixKind::kSafe || pRule->nFixes == TFixKind::kBoth;
    const bool bUnsafeOffered = pRule->nFixes == TFixKind::kUnsafe || pRule->nFixes == TFixKind::kBoth;
    // With one slip-close candidate, a rule offering only unsafe fixes still gets one, marked
    // unsafe on the next step. Otherwise only rules offering unsafe fixes get one.
    if (bSafe ? !(bSafeOffered || bUnsafeOffered) : !bUnsafeOffered) continue;
    TFix fix;
    fix.nApplicability = bSafe && bSafeOffered ? TFixApplicability::kSafe : TFixApplicability::kUnsafe;
    fix.sMessage = "replace '" + CString(sWord).toUtf8() + "' with '" + finding.suggestions.front() + "'";
    fix.edits.push_back({finding.nLine, finding.nColumn, finding.nLine, nEndColumn, finding.suggestions.front()});
    finding.fix = std::move(fix);
  }
}

size_t applyFixes(const CProgramText &program, const std::vector<TFinding> &findings, bool bUnsafe, std::string &sOut,
                  std::vector<size_t> *pApplied) {
  struct TByteEdit {
    size_t nStart, nEnd;
    const std::string *pText;
  };
  std::vector<TByteEdit> taken;
  size_t nApplied = 0;
  for (size_t i = 0; i < findings.size(); ++i) {
    const std::optional<TFix> &fix = findings[i].fix;
    if (!fix || fix->edits.empty() || (!bUnsafe && fix->nApplicability != TFixApplicability::kSafe)) continue;
    std::vector<TByteEdit> mine;
    bool bUsable = true;
    for (const TTextEdit &edit : fix->edits) {
      size_t nStart = 0, nEnd = 0;
      // An edit must stay within one configuration line and add no line break, so no edit can
      // merge or split lines.
      bUsable = edit.nLine == edit.nEndLine && edit.nEndColumn >= edit.nColumn &&
                edit.sReplacement.find_first_of("\r\n") == std::string::npos &&
                byteOffsetOf(program, edit.nLine, edit.nColumn, nStart) &&
                byteOffsetOf(program, edit.nEndLine, edit.nEndColumn, nEnd) &&
                bIsConfigurationLine(program.lineString(size_t(edit.nLine - 1)));
      // Two edits meeting at one point would have no order: they count as overlapping.
      for (const std::vector<TByteEdit> *pList : {&taken, &mine})
        for (const TByteEdit &other : *pList)
          if (bUsable && nStart <= other.nEnd && other.nStart <= nEnd) bUsable = false;
      // One unusable edit drops the whole fix, and the edits already gathered in `mine` are
      // discarded with it.
      if (!bUsable) break;
      mine.push_back({nStart, nEnd, &edit.sReplacement});
    }
    if (!bUsable) continue;
    taken.insert(taken.end(), mine.begin(), mine.end());
    ++nApplied;
    if (pApplied) pApplied->push_back(i);
  }
  // Accepted edits never overlap, so sorting by start gives the order to splice them in.
  std::sort(taken.begin(), taken.end(), [](const TByteEdit &a, const TByteEdit &b) { return a.nStart < b.nStart; });
  const std::string &sBytes = program.bytes();
  sOut.clear();
  size_t nAt = 0;
  for (const TByteEdit &edit : taken) {
    // Copies the untouched bytes before each edit. For bytes 'abc' and an edit replacing 1..2 with
    // 'XY', the output is 'a', 'XY', then 'c'.
    sOut.append(sBytes, nAt, edit.nStart - nAt);
    sOut += *edit.pText;
    nAt = edit.nEnd;
  }
  sOut.append(sBytes, nAt, std::string::npos);
  return nApplied;
}
