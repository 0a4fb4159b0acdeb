// Lines the compiler sees differently from what they look like: a
// configuration line inside a /* */ comment, and a "#pragma" line whose
// misspelt keyword makes the compiler skip it. Either way the device the line
// describes does not exist.
#include <cwctype>

#include "robotconfig/checker/CheckContext.h"
#include "robotconfig/checker/WordSuggestions.h"

namespace {

// `s` in lower case.
std::wstring lowerCase(std::wstring s) {
  for (wchar_t &c : s) c = wchar_t(std::towlower(wint_t(c)));
  return s;
}

// Reads a run of letters from `pos`.
std::wstring readWord(const std::wstring &s, size_t &pos) {
  const size_t nStart = pos;
  while (pos < s.size() && std::iswalpha(wint_t(s[pos]))) ++pos;
  return s.substr(nStart, pos - nStart);
}

// The first position at or after `pos` that is no blank or tab.
size_t skipBlanks(const std::wstring &s, size_t pos) {
  while (pos < s.size() && (s[pos] == L' ' || s[pos] == L'\t')) ++pos;
  return pos;
}

// A "#pragma config(" that the tokenizer does not take: the finding, or false.
bool misspeltPragma(const CString &sLine, TFinding &finding) {
  const std::wstring &s = sLine.str();
  size_t pos = skipBlanks(s, 0);
  if (pos >= s.size() || s[pos] != L'#') return false;
  const size_t nHash = pos;
  pos = skipBlanks(s, pos + 1);
  const std::wstring sPragma = readWord(s, pos);
  if (sPragma.empty() || editDistance(lowerCase(sPragma), L"pragma") > 1) return false;
  const size_t nPragmaEnd = pos;
  pos = skipBlanks(s, pos);
  const size_t nKeyword = pos;
  const std::wstring sConfig = readWord(s, pos);
  if (sConfig.empty() || editDistance(lowerCase(sConfig), L"config") > 2) return false;
  const size_t nParenthesis = skipBlanks(s, pos);
  const bool bParenthesis = nParenthesis < s.size() && s[nParenthesis] == L'(';
  finding.nRule = TRuleId::kMisspeltPragma;
  if (sPragma != L"pragma" || s[nHash + 1] != L'p') {
    finding.nColumn = int(nHash) + 1;
    finding.sMessage = "'" + utf8(s.substr(nHash, nPragmaEnd - nHash)) + "' is not '#pragma': the line is not read as "
                       "configuration, so the device it describes does not exist";
    finding.suggestions.push_back("#pragma");
  } else if (sConfig != L"config" && sConfig != L"Config") {
    finding.nColumn = int(nKeyword) + 1;
    finding.sMessage = "'#pragma " + utf8(sConfig) +
                       "' is not a configuration line: the compiler skips it, so the device it describes does not exist";
    finding.suggestions.push_back("config");
  } else if (!bParenthesis) {
    finding.nColumn = int(nParenthesis) + 1;
    finding.sMessage = "'#pragma config' needs '(' before its keyword: without it the line is skipped, so the "
                       "device it describes does not exist";
  } else {
    return false;
  }
  return true;
}

}  // namespace

void checkProgramLines(CCheckContext &context) {
  const CProgramText &program = context.program;
  const std::vector<int> commented = blockCommentOpeners(program);
  CString sLine;
  TTokenizedConfigParms parms;
  // The lines read as configuration lines are neither; they come in line order.
  size_t nRead = 0;
  for (size_t i = 0; i < program.lines().size(); ++i) {
    while (nRead < context.lines.size() && context.lines[nRead].nLine < int(i) + 1) ++nRead;
    if (nRead < context.lines.size() && context.lines[nRead].nLine == int(i) + 1) continue;
    // Only a line with '#' can be either; most lines are passed over undecoded.
    const std::string_view text = program.lineText(i);
    const size_t nFirst = text.find_first_not_of(" \t");
    if (nFirst == std::string_view::npos || text[nFirst] != '#') continue;
    program.decodeLine(i, sLine);
    TFinding finding;
    finding.nLine = int(i) + 1;
    const bool bConfigLine = CRobotConfigurationBasic::nTokenizeLine(sLine, parms) == lineTypeConfigPragma;
    if (!commented.empty() && commented[i] != 0) {
      if (!bConfigLine) continue;
      finding.nRule = TRuleId::kLineInComment;
      finding.nColumn = int(nFirst) + 1;
      finding.sMessage = "this configuration line is inside a /* */ comment: the compiler does not see it, so the "
                         "device or setting it describes does not exist";
      finding.related.push_back({commented[i], 0, "the comment opens here"});
    } else if (bConfigLine || !misspeltPragma(sLine, finding)) {
      continue;
    }
    context.findings.push_back(std::move(finding));
  }
}
