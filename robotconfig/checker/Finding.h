// The checker's findings: what a check of a program reports, one record per
// mistake, independent of how it is printed.
//
// The checker sits above the program layer: it reads a program on the
// reading road and compares what each line says with what the record keeps.
#pragma once

#include <optional>
#include <string>
#include <vector>

/// How bad a finding is; the order is that of increasing weight.
enum class TSeverity { kNote, kWarning, kError };

/// The checker's rules, one id per row of Rules.def.
enum class TRuleId {
#define CHECK_RULE(id, ...) id,
#include "robotconfig/checker/Rules.def"
#undef CHECK_RULE
  kCount
};

/// The code of a rule as every output format shows it ("RC101").
const char *ruleCode(TRuleId nId);

/// A second place a finding refers to (the earlier definition, the other claimant).
struct TRelatedLocation {
  int nLine = 0;    ///< 1-based
  int nColumn = 0;  ///< 1-based, in characters; 0 when the whole line is meant
  std::string sMessage;
  /// Where the place ends, exclusive; 0 when only the start is known.
  int nEndLine = 0;
  int nEndColumn = 0;
};

/// One replacement of a fix: the text from (nLine, nColumn) up to, not
/// including, (nEndLine, nEndColumn) becomes sReplacement. Columns count
/// characters from 1, as a finding's do; an empty range inserts.
struct TTextEdit {
  int nLine = 0;
  int nColumn = 0;
  int nEndLine = 0;
  int nEndColumn = 0;
  std::string sReplacement;
};

/// Whether a fix may be applied without asking: safe fixes do what the user
/// evidently meant; unsafe ones choose among candidates or change meaning.
enum class TFixApplicability { kSafe, kUnsafe };

/// A change of the program that removes a finding.
struct TFix {
  std::string sMessage;  ///< "replace 'sensorTuch' with 'sensorTouch'"
  TFixApplicability nApplicability = TFixApplicability::kUnsafe;
  std::vector<TTextEdit> edits;
};

/// One finding. Columns count characters (Unicode code points) from 1; a tab is one.
struct TFinding {
  TRuleId nRule = TRuleId::kLineRefused;
  TSeverity nSeverity = TSeverity::kError;
  int nLine = 0;
  int nColumn = 0;  ///< 0 for a finding about the whole file
  /// Where the finding's text ends, exclusive (the column after its last
  /// character), when it is about a token or a stretch of a line; 0 when
  /// only the start is known.
  int nEndLine = 0;
  int nEndColumn = 0;
  std::string sMessage;
  std::vector<std::string> suggestions;  ///< words that would be accepted, best first
  std::vector<TRelatedLocation> related;
  std::optional<TFix> fix;  ///< how to remove it, when the checker knows
  /// "RC101".
  const char *code() const { return ruleCode(nRule); }
};

/// Lower-case word of a severity, as compilers print it.
const char *severityWord(TSeverity nSeverity);
/// "safe" or "unsafe".
const char *applicabilityWord(TFixApplicability nApplicability);
