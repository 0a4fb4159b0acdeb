// Classification of one source line: finds the "#pragma config(...)" lines and
// splits them into keyword and parameters, and recognises the marker comment
// lines that frame the generated configuration block.
//
// Tokens are views into the line; only stored tokens are copied, so a line of
// any length and content costs at most kMaxConfigTokens string copies.
#include <algorithm>
#include <cstddef>
#include <string_view>
#include <type_traits>

#include "robotconfig/core/LineScan.h"

namespace {

// A line as decoded text (wchar_t) or as its UTF-8 bytes (char): every
// character the reading acts on is ASCII, and UTF-8 never encodes an ASCII
// character with other bytes, so both give the same classification.
template <typename C>
using TLineView = std::basic_string_view<C>;

// Where the reader stands in the line; decides what the next token means.
enum class TTokenizerState {
  kFirstToken,        // nothing read yet
  kAfterPragma,       // "#pragma" read, "config" expected
  kAfterConfig,       // "config" read, "(" expected
  kKeyword,           // "(" read, the keyword comes next
  kParameters,        // keyword stored, parameters follow
  kAfterStartMarker,  // the first token was the bare start marker
  kMarkerText,        // reading the text of a marker comment line
};

/// True for the only two characters that separate tokens: space and tab.
template <typename C>
inline bool isBlank(C c) { return c == C(' ') || c == C('\t'); }

/// Position of the first non-blank character at or after `pos` (the line's length if none).
template <typename C>
size_t skipBlanks(TLineView<C> line, size_t pos) {
  while (pos < line.size() && isBlank(line[pos])) ++pos;
  return pos;
}

/// Units of `text` its first kMaxConfigTokenLength characters take (a
/// surrogate pair is one character; bytes are counted as they come).
template <typename C>
size_t keptUnits(TLineView<C> text) {
  if constexpr (std::is_same_v<C, wchar_t>)
    return std::min(text.size(), indexOfColumn(text, kMaxConfigTokenLength + 1));
  else
    return std::min(text.size(), static_cast<size_t>(kMaxConfigTokenLength));
}

/// Reads the token that starts at `pos` (which must be inside the line),
/// moves `pos` past what the token consumed, and returns the token cut to
/// kMaxConfigTokenLength characters; `bCut` tells whether it was longer and
/// `span` where the token stands as written (quotes included).
template <typename C>
TLineView<C> readToken(TLineView<C> line, size_t &pos, bool &bCut, TTokenSpan &span) {
  const size_t nLength = line.size();
  const size_t nStart = pos;
  size_t nFirst = pos;
  size_t nEnd = pos;
  const C c = line[pos];
  if (c == C('"')) {
    // Quoted: everything up to the closing quote, which may be missing.
    nFirst = pos + 1;
    const size_t nClose = line.find(C('"'), nFirst);
    nEnd = nClose == TLineView<C>::npos ? nLength : nClose;
    pos = nClose == TLineView<C>::npos ? nLength : nClose + 1;
  } else if (c == C('(') || c == C(')')) {
    nEnd = ++pos;
  } else {
    // The stopping character is left for the caller; a comma here gives an empty token.
    while (pos < nLength) {
      const C ch = line[pos];
      if (isBlank(ch) || ch == C(',') || ch == C('(') || ch == C(')')) break;
      ++pos;
    }
    nEnd = pos;
  }
  span.nFirstColumn = static_cast<int>(nStart) + 1;
  span.nLastColumn = static_cast<int>(pos);
  const TLineView<C> token = line.substr(nFirst, nEnd - nFirst);
  const size_t nKept = keptUnits(token);
  bCut = nKept < token.size();
  return token.substr(0, nKept);
}

/// True when the rest of a line, from `pos` on, is empty or a comment.
template <typename C>
bool isCommentOrEmpty(TLineView<C> line, size_t pos) {
  const TLineView<C> rest = line.substr(pos);
  return rest.empty() || (rest.size() >= 2 && rest[0] == C('/') && (rest[1] == C('/') || rest[1] == C('*')));
}

/// True when `text` begins with `prefix`.
template <typename C>
inline bool startsWith(TLineView<C> text, const wchar_t *pzPrefix) {
  size_t n = 0;
  for (; pzPrefix[n]; ++n)
    if (n >= text.size() || text[n] != C(pzPrefix[n])) return false;
  return true;
}

/// True when `text` is exactly the ASCII text `pzWord`.
template <typename C>
inline bool isWord(TLineView<C> text, const wchar_t *pzWord) {
  return startsWith(text, pzWord) && text.size() == std::char_traits<wchar_t>::length(pzWord);
}

/// Position of the ASCII text `pzText` in `line` at or after `nFrom`; npos when absent.
template <typename C>
size_t findText(TLineView<C> line, const wchar_t *pzText, size_t nFrom) {
  for (size_t i = nFrom; i < line.size(); ++i)
    if (startsWith(line.substr(i), pzText)) return i;
  return TLineView<C>::npos;
}

/// Copies `token` into slot `nIndex` of `parms`.
template <typename C>
inline void storeToken(TTokenizedConfigParms *pParms, int nIndex, TLineView<C> token) {
  if constexpr (std::is_same_v<C, wchar_t>)
    if (pParms) pParms->sParms[static_cast<size_t>(nIndex)].SetString(token.data(), static_cast<int>(token.size()));
}

}  // namespace

TTokenizedLineType CRobotConfigurationBasic::nTokenizeLine(const CString &sLine, TTokenizedConfigParms &parms) {
  TLineScan scan;
  return scanSourceLine(sLine, parms, scan);
}

TTokenizedLineType CRobotConfigurationBasic::nTokenizeLineReportingCuts(const CString &sLine,
                                                                        TTokenizedConfigParms &parms, bool &bCut) {
  TLineScan scan;
  const TTokenizedLineType nType = scanSourceLine(sLine, parms, scan);
  bCut = scan.bCut;
  return nType;
}

namespace {

// The scan's result, recorded in `scan` as well.
inline TTokenizedLineType finish(TLineScan &scan, TTokenizedLineType nType) {
  scan.nType = nType;
  return nType;
}

}  // namespace

namespace {

// The scan of `line`; tokens go to `pParms` when given (decoded text only).
template <typename C>
TTokenizedLineType scanLine(TLineView<C> line, TTokenizedConfigParms *pParms, TLineScan &scan) {
  scan = TLineScan();
  const size_t nStartMarker = std::char_traits<wchar_t>::length(sConfigStartMarker);
  scan.nLength = static_cast<int>(line.size());

  size_t pos = skipBlanks(line, 0);
  if (pos == line.size()) return finish(scan, lineTypeBlank);
  scan.nFirstColumn = static_cast<int>(pos) + 1;

  TTokenizerState state = TTokenizerState::kFirstToken;
  int n = 0;  // tokens stored
  bool bLastTokenIsCloseParen = false;
  // Past the 13th token nothing is stored, but the layout is read on to the first ')'.
  bool bStoring = true;
  bool bLayoutDone = false;
  int nLayoutTokens = 0;  // tokens of a configuration line before its first ')'

  // Nothing is returned from inside the loop once a token is stored, so the
  // tokens go straight into `parms` and early results leave it untouched.
  for (;;) {
    pos = skipBlanks(line, pos);
    if (pos == line.size()) break;
    bool bTokenCut = false;
    TTokenSpan span;
    const TLineView<C> token = readToken(line, pos, bTokenCut, span);
    const bool bInParameters = state == TTokenizerState::kKeyword || state == TTokenizerState::kParameters;
    if (bInParameters && !bLayoutDone) {
      // An unquoted ')' closes the parameters; only a comment may follow it.
      if (line[static_cast<size_t>(span.nFirstColumn - 1)] == C(')')) {
        scan.bClosed = true;
        bLayoutDone = true;
        const size_t nRest = skipBlanks(line, pos);
        if (!isCommentOrEmpty(line, nRest)) scan.nTrailingColumn = static_cast<int>(nRest) + 1;
      } else {
        ++nLayoutTokens;
      }
    }
    if (!bStoring) {
      if (bLayoutDone) break;
    } else {
      bLastTokenIsCloseParen = isWord(token, L")");
      if (bInParameters) scan.bCut = scan.bCut || bTokenCut;

      switch (state) {
        case TTokenizerState::kFirstToken:
          if (startsWith(token, sConfigStartMarker)) {
            if (token.size() == nStartMarker) {
              state = TTokenizerState::kAfterStartMarker;
            } else {
              const TLineView<C> rest = token.substr(nStartMarker);
              if (startsWith(rest, sConfigEndMarker)) return finish(scan, lineTypeNoTokens);
              // The text after the marker, without the quotes of a quoted token.
              const bool bQuoted = line[static_cast<size_t>(span.nFirstColumn - 1)] == C('"');
              const bool bClosingQuote = bQuoted && span.nLastColumn > span.nFirstColumn &&
                                         line[static_cast<size_t>(span.nLastColumn - 1)] == C('"');
              scan.spans[static_cast<size_t>(n)] = {
                  span.nFirstColumn + (bQuoted ? 1 : 0) + static_cast<int>(nStartMarker),
                  span.nLastColumn - (bClosingQuote ? 1 : 0)};
              storeToken(pParms, n++, rest);
              state = TTokenizerState::kMarkerText;
            }
          } else if (isWord(token, L"#pragma")) {
            state = TTokenizerState::kAfterPragma;
          } else {
            // A statement with the empty-block marker behind it on the same line.
            return finish(scan, findText(line, sConfigEmptyBlockMarker, 1) != TLineView<C>::npos
                                    ? lineTypeContainsMarker
                                    : lineTypeOther);
          }
          break;
        case TTokenizerState::kAfterPragma:
          if (!isWord(token, L"config") && !isWord(token, L"Config")) return finish(scan, lineTypeOther);
          state = TTokenizerState::kAfterConfig;
          break;
        case TTokenizerState::kAfterConfig:
          if (!isWord(token, L"(")) return finish(scan, lineTypeOther);
          state = TTokenizerState::kKeyword;
          break;
        case TTokenizerState::kKeyword:
          scan.spans[static_cast<size_t>(n)] = span;
          storeToken(pParms, n++, token);
          state = TTokenizerState::kParameters;
          break;
        case TTokenizerState::kParameters:
          scan.spans[static_cast<size_t>(n)] = span;
          storeToken(pParms, n++, token);
          break;
        case TTokenizerState::kAfterStartMarker:
          n = 0;
          state = TTokenizerState::kMarkerText;
          if (startsWith(token, sConfigEndMarker)) return finish(scan, lineTypeNoTokens);
          scan.spans[static_cast<size_t>(n)] = span;
          storeToken(pParms, n++, token);
          break;
        case TTokenizerState::kMarkerText:
          if (!startsWith(token, sConfigEndMarker)) {
            scan.spans[static_cast<size_t>(n)] = span;
            storeToken(pParms, n++, token);
          }
          break;
      }
    }

    // Separator: a comma is consumed, a ')' is read as the next token, and
    // anything else ends the line once something has been stored.
    pos = skipBlanks(line, pos);
    if (pos == line.size()) break;
    const C next = line[pos];
    if (next == C(',')) {
      ++pos;
    } else if (next != C(')') && n > 0) {
      if (state == TTokenizerState::kParameters && !bLayoutDone) {
        // A second word without a comma before it: reading stops here.
        size_t nWordEnd = pos;
        bool bWordCut = false;
        readToken(line, nWordEnd, bWordCut, scan.strayWord);
        if (nWordEnd == pos) scan.strayWord.nLastColumn = scan.strayWord.nFirstColumn;
        scan.nStrayAfter = nLayoutTokens - 1;
      }
      break;
    }
    if (bStoring && n >= kMaxConfigTokens) {
      // Words after the last one stored are dropped unless only ")" follows.
      const size_t nNext = skipBlanks(line, pos);
      if (state == TTokenizerState::kParameters && nNext < line.size() && line[nNext] != C(')')) scan.bCut = true;
      bStoring = false;
      if (state != TTokenizerState::kParameters || bLayoutDone) break;
    }
  }

  // The closing parenthesis is read as a token but is not a parameter.
  if (bLastTokenIsCloseParen && n > 0) {
    --n;
    if (pParms) pParms->sParms[static_cast<size_t>(n)].Empty();
    scan.spans[static_cast<size_t>(n)] = TTokenSpan();
  }
  if (pParms) pParms->nNumbOfParms = n;
  scan.nTokens = n;
  if (n == 0) return finish(scan, lineTypeNoTokens);
  if (pParms)
    for (int i = n; i < kMaxConfigTokens; ++i) pParms->sParms[static_cast<size_t>(i)].Empty();
  return finish(scan, state == TTokenizerState::kMarkerText ? lineTypeMarkerComment : lineTypeConfigPragma);
}

}  // namespace

TTokenizedLineType scanSourceLine(const CString &sLine, TTokenizedConfigParms &parms, TLineScan &scan) {
  return scanLine(TLineView<wchar_t>(sLine.str()), &parms, scan);
}

TTokenizedLineType classifySourceBytes(std::string_view line, TLineScan &scan) {
  return scanLine(TLineView<char>(line), nullptr, scan);
}
