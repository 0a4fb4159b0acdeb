// Where the tokens of a configuration line stand, and what the tokenizer
// forgives in it: a missing ')', text after ')', two words in one parameter.
// All of it comes from the one scan the reading road makes of each line.
#pragma once

#include <string>
#include <vector>

#include "robotconfig/core/LineScan.h"
#include "robotconfig/host/CString.h"

/// The layout of one "#pragma config(...)" line.
struct TScannedLine {
  /// 1-based column of each token the tokenizer stores: 0 is the keyword,
  /// n is parameter n (an empty parameter stands at its comma).
  std::vector<int> columns;
  bool bClosed = false;      ///< a ')' ends the parameters
  int nTrailingColumn = 0;   ///< column of text after ')' (comments aside); 0 when none
  int nStrayWordColumn = 0;  ///< column of a word that follows another without a comma; 0 when none
  std::wstring sStrayWord;   ///< that word
  int nStrayAfter = 0;       ///< index of the parameter the stray word follows
  /// Last column of each stored token (quotes included), beside `columns`.
  std::vector<int> lastColumns;
  int nFirstColumn = 1;      ///< the line's first non-blank character
  int nLength = 0;           ///< units of the line
};

/// The column after the token that starts at `nColumn` (1-based) of `sLine`:
/// up to the next comma, parenthesis or blank; `nColumn` when none starts there.
int tokenEndColumn(const std::wstring &sLine, int nColumn);

/// The layout a scan of `sLine` found (`sLine` is read only for a stray word).
TScannedLine scannedLayout(const CString &sLine, const TLineScan &scan);
