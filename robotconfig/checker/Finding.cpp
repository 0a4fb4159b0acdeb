/*
 * Turns a severity or a fix applicability into the lower-case word every output format prints.
 */
#include "robotconfig/checker/Finding.h"

const char *severityWord(TSeverity nSeverity) {
  switch (nSeverity) {
    case TSeverity::kNote: return "note";
    case TSeverity::kWarning: return "warning";
    case TSeverity::kError: return "error";
  }
  // A value outside the enumerators prints as an error.
  return "error";
}

const char *applicabilityWord(TFixApplicability nApplicability) {
  return nApplicability == TFixApplicability::kSafe ? "safe" : "unsafe";
}
