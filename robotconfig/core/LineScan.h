// One reading of a source line: the tokenizer's result together with where
// every token stands and how the line is laid out around them, so that no
// caller reads the line a second time to find a column.
#pragma once

#include <array>
#include <string_view>

#include "robotconfig/core/RobotConfiguration.h"

/// Where one token stands: 1-based positions in the units of the line scanned
/// (its wchar_t, or its bytes), quotes included, so that they index the line.
/// They are its columns where each character is one unit; columnOfIndex
/// counts a surrogate pair as one. An empty token has nLastColumn = nFirstColumn - 1.
struct TTokenSpan {
  int nFirstColumn = 0;
  int nLastColumn = 0;
};

/// What a scan of one line found besides its tokens.
struct TLineScan {
  TTokenizedLineType nType = lineTypeBlank;
  /// Span of each stored token: 0 is the keyword (or the marker text), n is parameter n.
  std::array<TTokenSpan, kMaxConfigTokens> spans;
  int nTokens = 0;            ///< tokens stored (nNumbOfParms of the result)
  bool bCut = false;          ///< a configuration line held more than the tokens keep
  int nLength = 0;            ///< units of the line
  int nFirstColumn = 0;       ///< first non-blank character; 0 for a blank line
  // Layout of a configuration line (type 3) up to its first ')'.
  bool bClosed = false;       ///< a ')' ends the parameters
  int nTrailingColumn = 0;    ///< text after that ')' other than a comment; 0 when none
  TTokenSpan strayWord;       ///< a word following a parameter without a comma; columns 0 when none
  int nStrayAfter = 0;        ///< index of the token the stray word follows
};

/// Classifies `sLine` exactly as CRobotConfigurationBasic::nTokenizeLine does,
/// fills `parms` as it does, and records the spans and layout in `scan`.
TTokenizedLineType scanSourceLine(const CString &sLine, TTokenizedConfigParms &parms, TLineScan &scan);

/// The same scan over a line's UTF-8 bytes, without its tokens: the line's
/// type, the layout, and spans counted in bytes. Every character the reading
/// acts on is ASCII, so the type is that of the decoded line; it spares the
/// decoding where only the type is needed.
TTokenizedLineType classifySourceBytes(std::string_view line, TLineScan &scan);
