// Which rules a check reports: selection by code or code prefix (from a
// project file or the command line) and suppression comments on
// configuration lines ("// robotcfg: ignore[RC402]" after the ')').
#pragma once

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "robotconfig/checker/Finding.h"

class CProgramText;

/// Codes or code prefixes ("RC4", "RC402"), as ruff's select, extend-select and ignore.
struct TRuleSelection {
  std::vector<std::string> select;        ///< empty: every rule
  std::vector<std::string> extendSelect;  ///< added to `select`
  std::vector<std::string> ignore;        ///< taken away again
};

/// True when `sSelector` names `pzCode`: equal to it or a prefix of it.
bool bSelectorMatches(const std::string &sSelector, const char *pzCode);
/// True when the selection reports `pzCode`; rules that cannot be ignored are always reported.
bool bRuleSelected(const TRuleSelection &selection, const char *pzCode);
/// One message per selector that names no rule, or that names a rule to ignore
/// whose errors would make `format` lose data (a prefix that covers such a rule
/// among others leaves it reported without a word).
std::vector<std::string> selectionProblems(const TRuleSelection &selection);

/// Takes from a list of findings those the selection or a suppression comment
/// hides, remembering which suppressions were used, so that after the last
/// list it can report the unused ones (RC020).
class CRuleFilter {
 public:
  CRuleFilter(const TRuleSelection &selection, const CProgramText &program);
  /// Removes the findings hidden by the selection or by their line's suppression comment.
  void filter(std::vector<TFinding> &findings);
  /// Adds an RC020 finding for each code of a suppression comment that hid nothing.
  void reportUnused(std::vector<TFinding> &findings) const;

 private:
  /// A code of a suppression comment: where it stands and the code.
  struct TSuppression {
    int nLine = 0;
    int nColumn = 0;
    std::string sCode;
  };
  const TRuleSelection &m_selection;
  std::vector<TSuppression> m_suppressions;
  std::set<size_t> m_used;  ///< indexes into m_suppressions
};
