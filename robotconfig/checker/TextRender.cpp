#include <algorithm>
#include <string_view>

#include "robotconfig/checker/LineScanner.h"
#include "robotconfig/checker/Render.h"
#include "robotconfig/core/LineScan.h"
#include "robotconfig/program/ProgramText.h"

namespace {

std::string location(const std::string &sFile, int nLine, int nColumn) {
  std::string s = sFile;
  if (nLine > 0) s += ":" + std::to_string(nLine);
  if (nLine > 0 && nColumn > 0) s += ":" + std::to_string(nColumn);
  return s;
}

// The terminal colour of each severity word, as compilers show them.
constexpr struct {
  TSeverity nSeverity;
  const char *pzColour;
} kSeverityColours[] = {
    {TSeverity::kError, "\033[1;31m"},
    {TSeverity::kWarning, "\033[1;35m"},
    {TSeverity::kNote, "\033[1;36m"},
};

// ": error: " between a location and its message, the word coloured when asked.
std::string severityLabel(TSeverity nSeverity, bool bColour) {
  for (const auto &colour : kSeverityColours)
    if (bColour && colour.nSeverity == nSeverity)
      return std::string(": ") + colour.pzColour + severityWord(nSeverity) + "\033[0m: ";
  return std::string(": ") + severityWord(nSeverity) + ": ";
}

// "'a'", "'a' or 'b'", "'a', 'b' or 'c'".
std::string wordList(const std::vector<std::string> &words) {
  std::string s;
  for (size_t i = 0; i < words.size(); ++i) {
    if (i > 0) s += i + 1 == words.size() ? " or " : ", ";
    s += "'" + words[i] + "'";
  }
  return s;
}

// Last column of the token the line's scan finds at `nColumn`; `nColumn` itself when none starts there.
int tokenEnd(const CString &sLine, int nColumn) {
  TTokenizedConfigParms parms;
  TLineScan scan;
  scanSourceLine(sLine, parms, scan);
  // The scan's spans are positions in the line's units.
  const int nPosition = int(indexOfColumn(sLine.str(), nColumn)) + 1;
  for (int n = 0; n < scan.nTokens; ++n)
    if (scan.spans[size_t(n)].nFirstColumn == nPosition)
      return std::max(nColumn, columnOfIndex(sLine.str(), size_t(scan.spans[size_t(n)].nLastColumn)) - 1);
  return nColumn;
}

// The source line and a caret under columns nColumn up to nEndColumn
// (exclusive; the token found there when not after it), as gcc shows them.
std::string excerpt(const CProgramText &program, int nLine, int nColumn, int nEndColumn) {
  if (nLine < 1 || size_t(nLine) > program.lines().size() || nColumn < 1) return "";
  const CString sText = program.lineString(size_t(nLine - 1));
  const std::wstring &sLine = sText.str();
  const std::string sNumber = std::to_string(nLine);
  std::string sOut = " " + std::string(sNumber.size() < 4 ? 4 - sNumber.size() : 0, ' ') + sNumber + " | " +
                     sText.toUtf8() + "\n";
  std::wstring sMarks;
  const size_t nStart = indexOfColumn(sLine, nColumn);
  // Blanks before the caret, one a character, keep the line's tabs so that it stands under the token.
  for (size_t i = 0; i < nStart && i < sLine.size(); i += robotconfig_detail::bPairAt(sLine, i) ? 2 : 1)
    sMarks += sLine[i] == L'\t' ? L'\t' : L' ';
  const int nEnd = (nEndColumn > nColumn ? nEndColumn : tokenEnd(sText, nColumn) + 1) - 1;
  sMarks += L'^';
  sMarks += std::wstring(size_t(nEnd - nColumn), L'~');
  sOut += std::string(std::max<size_t>(sNumber.size(), 4) + 1, ' ') + " | " + CString(sMarks).toUtf8() + "\n";
  return sOut;
}

}  // namespace

bool bFixAvailable(const TFinding &finding, bool bUnsafe) {
  return finding.fix && (bUnsafe || finding.fix->nApplicability == TFixApplicability::kSafe);
}

std::string renderText(const TFileFindings &file, const TTextOptions &options) {
  std::string sOut;
  const std::string sNote = severityLabel(TSeverity::kNote, options.bColour);
  for (const TFinding &finding : file.findings) {
    if (options.bErrorsOnly && finding.nSeverity != TSeverity::kError) continue;
    sOut += location(file.sFile, finding.nLine, finding.nColumn) + severityLabel(finding.nSeverity, options.bColour) +
            finding.sMessage + " [" + finding.code() + "]" + (bFixAvailable(finding, options.bUnsafeFixes) ? " [*]" : "") +
            "\n";
    if (options.bShowSource && file.pProgram)
      sOut += excerpt(*file.pProgram, finding.nLine, finding.nColumn, finding.nEndLine == finding.nLine ? finding.nEndColumn : 0);
    if (!finding.suggestions.empty())
      sOut += location(file.sFile, finding.nLine, finding.nColumn) + sNote + "did you mean " +
              wordList(finding.suggestions) + "?\n";
    for (const TRelatedLocation &related : finding.related) {
      sOut += location(file.sFile, related.nLine, related.nColumn) + sNote + related.sMessage + "\n";
      if (options.bShowSource && file.pProgram && related.nColumn > 0)
        sOut += excerpt(*file.pProgram, related.nLine, related.nColumn,
                        related.nEndLine == related.nLine ? related.nEndColumn : 0);
    }
  }
  return sOut;
}
