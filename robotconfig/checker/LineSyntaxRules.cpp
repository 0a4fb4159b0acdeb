// What the tokenizer forgives in a line: the record reads it, but the text
// says more (or less) than what is read.
#include <algorithm>

#include "robotconfig/checker/CheckContext.h"
#include "robotconfig/host/DeviceCatalog.h"

namespace {

// The layout of line `nLine` with `c` inserted at column `nAt`: a fix that
// inserts one character is offered only when the line it makes reads as meant.
TScannedLine layoutWithInsertion(const CCheckContext &context, int nLine, int nAt, wchar_t c) {
  std::wstring sText = context.program.lineString(size_t(nLine - 1)).str();
  sText.insert(std::min(sText.size(), size_t(nAt - 1)), 1, c);
  const CString sFixed(sText);
  TTokenizedConfigParms parms;
  TLineScan scan;
  if (scanSourceLine(sFixed, parms, scan) != lineTypeConfigPragma) return TScannedLine();
  return scannedLayout(sFixed, scan);
}

// Parameters each keyword reads at most (keyword excluded); 0 when any number.
struct TParameterLimit {
  TConfigTypes nType;
  int nMaxParms;
};

constexpr TParameterLimit kParameterLimits[] = {
    {configTypeStandardModel, 1}, {configTypeUserModel, 1},    {configTypeRenameMotor, 2},
    {configTypeRenameSensor, 2},  {configTypeJoystickDrive, 2}, {configTypeHubs, 5},
    {configTypeServo, 3},         {configTypeCpuParameters, 2}, {configTypeProgramType, 1},
    {configTypeCircuitBoardType, 1}, {configTypePluginCircuitBoard, 1}, {configTypeI2CUsage, 5},
    {configTypeMemorySize, 3},    {configTypeAnalog, 1},
};

}  // namespace

// True when a word that follows a name without a comma is the rest of the
// name (a name with a blank) rather than the next parameter (a missing comma).
bool bContinuesName(const TCheckedLine &line) {
  const TScannedLine &scanned = line.scanned;
  const CString sWord(scanned.sStrayWord);
  switch (line.nType) {
    case configTypeMotor: return scanned.nStrayAfter == 2 && getMotorTypedefNameIndex(sWord, -1) < 0;
    case configTypeSensor: return scanned.nStrayAfter == 2 && getSensorTypeIndex(sWord, true) < 0;
    case configTypeServo: return scanned.nStrayAfter == 2 && getServoTypedefNameIndex(sWord) < 0;
    case configTypeRenameMotor:
    case configTypeRenameSensor: return scanned.nStrayAfter == 2;
    default: return false;
  }
}

void checkLineSyntax(CCheckContext &context, TCheckedLine &line) {
  const TScannedLine &scanned = line.scanned;
  if (scanned.nStrayWordColumn > 0 && bContinuesName(line)) {
    const CString &sName = line.parms.sParms[2];
    const std::string sJoined = utf8(sName) + "_" + utf8(scanned.sStrayWord);
    TFinding &finding = context.report(line, TRuleId::kInvalidName, 2, {});
    finding.sMessage = "'" + utf8(sName) + " " + utf8(scanned.sStrayWord) +
                       "' is a name with a blank, which a name cannot hold; use '_'";
    finding.suggestions.push_back(sJoined);
    return;
  }
  if (scanned.nStrayWordColumn > 0) {
    TFinding &finding = context.report(line, TRuleId::kMissingComma, scanned.nStrayAfter, {quoted(scanned.sStrayWord)});
    finding.nColumn = scanned.nStrayWordColumn;
    finding.nEndLine = line.nLine;
    finding.nEndColumn = scanned.nStrayWordColumn + int(scanned.sStrayWord.size());
    // The comma belongs right after the word before the stray one.
    const size_t nBefore = size_t(scanned.nStrayAfter);
    const int nAt = nBefore < scanned.lastColumns.size() ? scanned.lastColumns[nBefore] + 1 : 0;
    // One comma, and the line reads: prose after the words would want one comma after another.
    if (nAt > 0 && layoutWithInsertion(context, line.nLine, nAt, L',').nStrayWordColumn == 0) {
      finding.fix = TFix{"insert ',' before '" + utf8(scanned.sStrayWord) + "'", TFixApplicability::kSafe,
                         {{line.nLine, nAt, line.nLine, nAt, ","}}};
    }
    return;
  }
  if (scanned.nTrailingColumn > 0) {
    TFinding &finding = context.report(line, TRuleId::kTextAfterParenthesis, -1, {});
    finding.nColumn = scanned.nTrailingColumn;
    finding.nEndLine = line.nLine;
    finding.nEndColumn = scanned.nLength + 1;
  } else if (!scanned.bClosed) {
    TFinding &finding = context.report(line, TRuleId::kMissingParenthesis, -1, {});
    finding.nColumn = scanned.nLength + 1;
    // The parenthesis closes the last parameter, before any blanks that end the line.
    const int nAt = scanned.lastColumns.empty() ? finding.nColumn : scanned.lastColumns.back() + 1;
    // Offered only when the line then closes: after an open quote the ')' would be text.
    if (layoutWithInsertion(context, line.nLine, nAt, L')').bClosed)
      finding.fix = TFix{"insert ')'", TFixApplicability::kSafe, {{line.nLine, nAt, line.nLine, nAt, ")"}}};
  }
  for (const TParameterLimit &limit : kParameterLimits) {
    if (limit.nType != line.nType || line.parms.nNumbOfParms - 1 <= limit.nMaxParms) continue;
    // Empty parameters at the end are the writer's own padding.
    int nLast = line.parms.nNumbOfParms - 1;
    while (nLast > limit.nMaxParms && line.parms.sParms[size_t(nLast)].IsEmpty()) --nLast;
    if (nLast <= limit.nMaxParms) continue;
    context.report(line, TRuleId::kIgnoredParameter, limit.nMaxParms + 1,
                   {quoted(line.parms.sParms[0]),
                    std::to_string(limit.nMaxParms) + (limit.nMaxParms == 1 ? " parameter" : " parameters"),
                    quoted(line.parms.sParms[size_t(limit.nMaxParms + 1)])});
  }
}
