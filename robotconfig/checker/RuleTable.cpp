/*
 * Builds the checker's rule table from Rules.def and fills rule messages from templates.
 * Compile-time checks give the table exactly one row per rule id, at the index of that id. That
 * lets checkRule index the table directly, and ruleFinding takes its severity and text from that
 * row.
 */
#include "robotconfig/checker/RuleTable.h"

#include <vector>

namespace {

constexpr TSeverity kError = TSeverity::kError;
constexpr TSeverity kWarning = TSeverity::kWarning;
constexpr TSeverity kNote = TSeverity::kNote;

constexpr TCheckRule kRules[] = {
#define CHECK_RULE(id, code, name, severity, tmpl, summary, help) {TRuleId::id, code, name, severity, tmpl, summary, help},
#include "robotconfig/checker/Rules.def"
#undef CHECK_RULE
};

// If Rules.def gains or loses a row without a matching change to TRuleId, the build fails here.
static_assert(sizeof(kRules) / sizeof(kRules[0]) == size_t(TRuleId::kCount), "one row per rule id");

// Rows sit in the order of their ids, so an id indexes the table.
constexpr bool bRowsInIdOrder() {
  for (size_t i = 0; i < sizeof(kRules) / sizeof(kRules[0]); ++i)
    if (size_t(kRules[i].nId) != i) return false;
  return true;
}
static_assert(bRowsInIdOrder(), "rows in id order");

}  // namespace

// nId must not be kCount, since that id has no row.
const char *ruleCode(TRuleId nId) { return checkRule(nId).pzCode; }

const TCheckRule *checkRules(size_t &nCount) {
  nCount = sizeof(kRules) / sizeof(kRules[0]);
  return kRules;
}

// Every id but kCount has its row (see the static assertions above).
const TCheckRule &checkRule(TRuleId nId) { return kRules[size_t(nId)]; }

TFinding ruleFinding(TRuleId nId, int nLine, int nColumn, std::initializer_list<std::string> args) {
  TFinding finding;
  finding.nRule = nId;
  finding.nSeverity = checkRule(nId).nSeverity;
  finding.nLine = nLine;
  finding.nColumn = nColumn;
  finding.sMessage = ruleMessage(nId, args);
  return finding;
}

std::string ruleMessage(TRuleId nId, std::initializer_list<std::string> args) {
  const std::vector<std::string> values(args);
  std::string sOut;
  for (const char *p = checkRule(nId).pzTemplate; *p; ++p) {
    // Only a single digit from 1 to 9 forms a placeholder. "{0}" and "{10}" are copied as they
    // stand.
    if (p[0] == '{' && p[1] >= '1' && p[1] <= '9' && p[2] == '}') {
      const size_t n = size_t(p[1] - '1');
      // A missing argument gives empty text, so the template "x {2} y" with one argument gives "x
      // y".
      if (n < values.size()) sOut += values[n];
      p += 2;
      continue;
    }
    sOut += *p;
  }
  return sOut;
}
