// The table of the checker's rules (Rules.def): codes, names, default
// severities, message templates and help texts.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>

#include "robotconfig/checker/Finding.h"

/// One rule of the checker. Codes are never reused.
struct TCheckRule {
  TRuleId nId;
  const char *pzCode;      ///< "RC101"
  const char *pzName;      ///< kebab-case name
  TSeverity nSeverity;     ///< default severity
  const char *pzTemplate;  ///< the message, {1}..{9} standing for the arguments
  const char *pzSummary;   ///< one line: what it finds
  const char *pzHelp;      ///< why it matters and what to do
};

/// Every rule, ordered by code.
const TCheckRule *checkRules(size_t &nCount);
/// The rule of an id.
const TCheckRule &checkRule(TRuleId nId);
/// A finding of a rule at a place, its severity the rule's, its message the rule's template filled.
TFinding ruleFinding(TRuleId nId, int nLine, int nColumn, std::initializer_list<std::string> args);
/// The rule's message with {n} replaced by the n-th argument (empty when missing).
std::string ruleMessage(TRuleId nId, std::initializer_list<std::string> args);
