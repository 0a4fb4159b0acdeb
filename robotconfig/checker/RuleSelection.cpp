#include "robotconfig/checker/RuleSelection.h"

#include <algorithm>
#include <cwctype>

#include "robotconfig/checker/RuleTable.h"
#include "robotconfig/program/ProgramText.h"

namespace {

constexpr std::wstring_view kSuppressionLead = L"robotcfg:";
constexpr std::wstring_view kIgnoreWord = L"ignore[";

// True when any selector is the code or a prefix of it; an empty list matches nothing.
bool bAnyMatches(const std::vector<std::string> &selectors, const char *pzCode) {
  return std::any_of(selectors.begin(), selectors.end(),
                     [pzCode](const std::string &s) { return bSelectorMatches(s, pzCode); });
}

// True when some rule's code starts with `sSelector`.
bool bNamesRule(const std::string &sSelector) {
  // A selector such as "RC9" that is a prefix of no code at all is reported by selectionProblems.
  size_t nCount = 0;
  const TCheckRule *pRules = checkRules(nCount);
  return std::any_of(pRules, pRules + nCount, [&](const TCheckRule &rule) { return bSelectorMatches(sSelector, rule.pzCode); });
}

// The rule of a code; null when there is none.
const TCheckRule *ruleOfCode(const std::string &sCode) {
  size_t nCount = 0;
  const TCheckRule *pRules = checkRules(nCount);
  const TCheckRule *pRule = std::find_if(pRules, pRules + nCount, [&](const TCheckRule &rule) { return sCode == rule.pzCode; });
  // Null means the code is in no row, for example a suppression comment naming a code the table
  // lacks.
  return pRule == pRules + nCount ? nullptr : pRule;
}

size_t skipBlanks(const std::wstring &s, size_t n) {
  while (n < s.size() && (s[n] == L' ' || s[n] == L'\t')) ++n;
  return n;
}

}  // namespace

// An empty selector matches nothing, although every string has the empty prefix. "RC4" matches
// "RC402", but "RC402" does not match "RC40".
bool bSelectorMatches(const std::string &sSelector, const char *pzCode) {
  return !sSelector.empty() && std::string(pzCode).rfind(sSelector, 0) == 0;
}

bool bRuleSelected(const TRuleSelection &selection, const char *pzCode) {
  const TCheckRule *pRule = ruleOfCode(pzCode);
  // Such rules skip both the select and the ignore lists.
  if (pRule && pRule->bCannotIgnore) return true;
  // With select ["RC4"] and ignore ["RC402"], RC401 is reported and RC402 is not. An empty select
  // reports every rule unless it is ignored.
  const bool bSelected = (selection.select.empty() || bAnyMatches(selection.select, pzCode) ||
                          bAnyMatches(selection.extendSelect, pzCode));
  return bSelected && !bAnyMatches(selection.ignore, pzCode);
}

std::vector<std::string> selectionProblems(const TRuleSelection &selection) {
  std::vector<std::string> problems;
  for (const std::vector<std::string> *pList : {&selection.select, &selection.extendSelect, &selection.ignore})
    for (const std::string &sSelector : *pList)
      if (!bNamesRule(sSelector)) problems.push_back("'" + sSelector + "' names no rule");
  size_t nCount = 0;
  const TCheckRule *pRules = checkRules(nCount);
  // Only an exact code is flagged here, so a prefix that covers a rule that cannot be ignored
  // produces no message.
  for (const std::string &sSelector : selection.ignore)
    for (const TCheckRule *pRule = pRules; pRule != pRules + nCount; ++pRule)
      if (pRule->bCannotIgnore && sSelector == pRule->pzCode)
        problems.push_back(std::string(pRule->pzCode) + " cannot be ignored: its errors would make 'format' lose data");
  return problems;
}

CRuleFilter::CRuleFilter(const TRuleSelection &selection, const CProgramText &program)
    : m_selection(selection) {
  const std::string_view kBytesLead = "robotcfg:";
  for (size_t i = 0; i < program.lines().size(); ++i) {
    // Most lines hold no suppression: look at the bytes before decoding anything.
    if (program.lineText(i).find(kBytesLead) == std::string_view::npos) continue;
    const CString sLine = program.lineString(i);
    TTokenizedConfigParms parms;
    if (CRobotConfigurationBasic::nTokenizeLine(sLine, parms) != lineTypeConfigPragma) continue;
    const std::wstring &s = sLine.str();
    const size_t nClose = s.find(L')');
    // The comment must follow the first ')'. An earlier "//" is not taken as the comment.
    const size_t nComment = nClose == std::wstring::npos ? nClose : s.find(L"//", nClose);
    if (nComment == std::wstring::npos) continue;
    size_t n = skipBlanks(s, nComment + 2);
    if (s.compare(n, kSuppressionLead.size(), kSuppressionLead) != 0) continue;
    n = skipBlanks(s, n + kSuppressionLead.size());
    if (s.compare(n, kIgnoreWord.size(), kIgnoreWord) != 0) continue;
    n += kIgnoreWord.size();
    const size_t nEnd = s.find(L']', n);
    if (nEnd == std::wstring::npos) continue;
    // For "// robotcfg: ignore[RC402, RC101]", "RC402" stops at the comma, n steps past it, the
    // blank is skipped, and "RC101" runs up to ']'. nColumn is the code's index in the decoded
    // line plus one.
    while (n < nEnd) {
      n = skipBlanks(s, n);
      size_t nWordEnd = n;
      while (nWordEnd < nEnd && std::iswalnum(wint_t(s[nWordEnd]))) ++nWordEnd;
      if (nWordEnd > n)
        m_suppressions.push_back({int(i) + 1, int(n) + 1, CString(s.substr(n, nWordEnd - n)).toUtf8()});
      // Any character that is neither a letter nor a digit ends a code and is skipped, so empty
      // entries such as ",," add nothing.
      n = nWordEnd + 1;  // past the comma (or whatever else separates the codes)
    }
  }
}

void CRuleFilter::filter(std::vector<TFinding> &findings) {
  std::vector<TFinding> kept;
  for (TFinding &finding : findings) {
    // The suppression loop still runs for a finding the selection already hides, so a matching
    // suppression counts as used either way.
    bool bHidden = !bRuleSelected(m_selection, finding.code());
    if (!checkRule(finding.nRule).bCannotIgnore)
      for (size_t i = 0; i < m_suppressions.size(); ++i)
        if (m_suppressions[i].nLine == finding.nLine && bSelectorMatches(m_suppressions[i].sCode, finding.code())) {
          m_used.insert(i);
          bHidden = true;
        }
    if (!bHidden) kept.push_back(std::move(finding));
  }
  findings = std::move(kept);
}

void CRuleFilter::reportUnused(std::vector<TFinding> &findings) const {
  // When RC020 is deselected, unused suppressions go unreported.
  if (!bRuleSelected(m_selection, "RC020")) return;
  for (size_t i = 0; i < m_suppressions.size(); ++i) {
    if (m_used.count(i)) continue;
    const TSuppression &suppression = m_suppressions[i];
    const TCheckRule *pRule = ruleOfCode(suppression.sCode);
    TFinding finding = ruleFinding(
        TRuleId::kUnusedSuppression, suppression.nLine, suppression.nColumn,
        {pRule && pRule->bCannotIgnore
             ? "'" + suppression.sCode + "' cannot be ignored: its errors would make 'format' lose data"
             : "unused suppression: no '" + suppression.sCode + "' finding on this line"});
    finding.nEndLine = suppression.nLine;
    // The end column adds the code's length in CString units to its start column.
    finding.nEndColumn = suppression.nColumn + int(CString::fromUtf8(suppression.sCode).GetLength());
    findings.push_back(std::move(finding));
  }
}
