/*
 * Reads token positions out of a line scan and finds where a token ends on a line.
 */
#include "robotconfig/checker/LineScanner.h"

int tokenEndColumn(const std::wstring &sLine, int nColumn) {
  // A column off the line comes back unchanged, which callers read as an empty range.
  if (nColumn < 1 || size_t(nColumn) > sLine.size()) return nColumn;
  size_t nEnd = size_t(nColumn - 1);
  while (nEnd < sLine.size() && sLine[nEnd] != L',' && sLine[nEnd] != L')' && sLine[nEnd] != L'(' &&
         sLine[nEnd] != L' ' && sLine[nEnd] != L'\t')
    ++nEnd;
  // Returns the exclusive end: in 'abc,d' from column 1 the walk stops at the comma, index 3,
  // giving column 4.
  return int(nEnd) + 1;
}

TScannedLine scannedLayout(const CString &sLine, const TLineScan &scan) {
  TScannedLine scanned;
  scanned.columns.reserve(size_t(scan.nTokens));
  scanned.lastColumns.reserve(size_t(scan.nTokens));
  for (int n = 0; n < scan.nTokens; ++n) {
    scanned.columns.push_back(scan.spans[size_t(n)].nFirstColumn);
    scanned.lastColumns.push_back(scan.spans[size_t(n)].nLastColumn);
  }
  scanned.bClosed = scan.bClosed;
  scanned.nTrailingColumn = scan.nTrailingColumn;
  // A scan that reports no first column falls back to 1.
  scanned.nFirstColumn = scan.nFirstColumn > 0 ? scan.nFirstColumn : 1;
  scanned.nLength = scan.nLength;
  if (scan.strayWord.nFirstColumn > 0) {
    scanned.nStrayWordColumn = scan.strayWord.nFirstColumn;
    scanned.nStrayAfter = scan.nStrayAfter;
    // Columns are inclusive, so a stray word at 5..7 is three characters taken from index 4.
    const int nLength = scan.strayWord.nLastColumn - scan.strayWord.nFirstColumn + 1;
    scanned.sStrayWord = sLine.str().substr(size_t(scan.strayWord.nFirstColumn - 1), size_t(nLength));
  }
  return scanned;
}
