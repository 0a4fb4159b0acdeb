// Classification of one source line: finds the "#pragma config(...)" lines and
// splits them into keyword and parameters, and recognises the marker comment
// lines that frame the generated configuration block.
//
// Tokens are views into the line; only stored tokens are copied, so a line of
// any length and content costs at most kMaxConfigTokens string copies.
#include <algorithm>
#include <cstddef>
#include <string_view>

#include "robotconfig/core/LineScan.h"

namespace {

using TLineView = std::wstring_view;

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
inline bool isBlank(wchar_t c) { return c == L' ' || c == L'\t'; }

/// Position of the first non-blank character at or after `pos` (the line's length if none).
size_t skipBlanks(TLineView line, size_t pos) {
  while (pos < line.size() && isBlank(line[pos])) ++pos;
  return pos;
}

/// Reads the token that starts at `pos` (which must be inside the line),
/// moves `pos` past what the token consumed, and returns the token cut to
/// kMaxConfigTokenLength characters; `bCut` tells whether it was longer and
/// `span` where the token stands as written (quotes included).
TLineView readToken(TLineView line, size_t &pos, bool &bCut, TTokenSpan &span) {
  const size_t nLength = line.size();
  const size_t nStart = pos;
  size_t nFirst = pos;
  size_t nEnd = pos;
  const wchar_t c = line[pos];
  if (c == L'"') {
    // Quoted: everything up to the closing quote, which may be missing.
    nFirst = pos + 1;
    const size_t nClose = line.find(L'"', nFirst);
    nEnd = nClose == TLineView::npos ? nLength : nClose;
    pos = nClose == TLineView::npos ? nLength : nClose + 1;
  } else if (c == L'(' || c == L')') {
    nEnd = ++pos;
  } else {
    // The stopping character is left for the caller; a comma here gives an empty token.
    while (pos < nLength) {
      const wchar_t ch = line[pos];
      if (isBlank(ch) || ch == L',' || ch == L'(' || ch == L')') break;
      ++pos;
    }
    nEnd = pos;
  }
  span.nFirstColumn = static_cast<int>(nStart) + 1;
  span.nLastColumn = static_cast<int>(pos);
  bCut = nEnd - nFirst > static_cast<size_t>(kMaxConfigTokenLength);
  return line.substr(nFirst, std::min(nEnd - nFirst, static_cast<size_t>(kMaxConfigTokenLength)));
}

/// True when the rest of a line, from `pos` on, is empty or a comment.
bool isCommentOrEmpty(TLineView line, size_t pos) {
  const TLineView rest = line.substr(pos);
  return rest.empty() || rest.substr(0, 2) == L"//" || rest.substr(0, 2) == L"/*";
}

/// True when `text` begins with `prefix`.
inline bool startsWith(TLineView text, TLineView prefix) { return text.substr(0, prefix.size()) == prefix; }

/// Copies `token` into slot `nIndex` of `parms`.
inline void storeToken(TTokenizedConfigParms &parms, int nIndex, TLineView token) {
  parms.sParms[static_cast<size_t>(nIndex)].SetString(token.data(), static_cast<int>(token.size()));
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

TTokenizedLineType scanSourceLine(const CString &sLine, TTokenizedConfigParms &parms, TLineScan &scan) {
  scan = TLineScan();
  const TLineView line(sLine.str());
  const TLineView startMarker(sConfigStartMarker);
  const TLineView endMarker(sConfigEndMarker);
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
    const TLineView token = readToken(line, pos, bTokenCut, span);
    const bool bInParameters = state == TTokenizerState::kKeyword || state == TTokenizerState::kParameters;
    if (bInParameters && !bLayoutDone) {
      // An unquoted ')' closes the parameters; only a comment may follow it.
      if (line[static_cast<size_t>(span.nFirstColumn - 1)] == L')') {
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
      bLastTokenIsCloseParen = token == L")";
      if (bInParameters) scan.bCut = scan.bCut || bTokenCut;

      switch (state) {
        case TTokenizerState::kFirstToken:
          if (startsWith(token, startMarker)) {
            if (token.size() == startMarker.size()) {
              state = TTokenizerState::kAfterStartMarker;
            } else {
              const TLineView rest = token.substr(startMarker.size());
              if (startsWith(rest, endMarker)) return finish(scan, lineTypeNoTokens);
              // The text after the marker, without the quotes of a quoted token.
              const bool bQuoted = line[static_cast<size_t>(span.nFirstColumn - 1)] == L'"';
              const bool bClosingQuote = bQuoted && span.nLastColumn > span.nFirstColumn &&
                                         line[static_cast<size_t>(span.nLastColumn - 1)] == L'"';
              scan.spans[static_cast<size_t>(n)] = {
                  span.nFirstColumn + (bQuoted ? 1 : 0) + static_cast<int>(startMarker.size()),
                  span.nLastColumn - (bClosingQuote ? 1 : 0)};
              storeToken(parms, n++, rest);
              state = TTokenizerState::kMarkerText;
            }
          } else if (token == L"#pragma") {
            state = TTokenizerState::kAfterPragma;
          } else {
            // A statement with the empty-block marker behind it on the same line.
            return finish(scan, line.find(TLineView(sConfigEmptyBlockMarker), 1) != TLineView::npos
                                    ? lineTypeContainsMarker
                                    : lineTypeOther);
          }
          break;
        case TTokenizerState::kAfterPragma:
          if (token != L"config" && token != L"Config") return finish(scan, lineTypeOther);
          state = TTokenizerState::kAfterConfig;
          break;
        case TTokenizerState::kAfterConfig:
          if (token != L"(") return finish(scan, lineTypeOther);
          state = TTokenizerState::kKeyword;
          break;
        case TTokenizerState::kKeyword:
          scan.spans[static_cast<size_t>(n)] = span;
          storeToken(parms, n++, token);
          state = TTokenizerState::kParameters;
          break;
        case TTokenizerState::kParameters:
          scan.spans[static_cast<size_t>(n)] = span;
          storeToken(parms, n++, token);
          break;
        case TTokenizerState::kAfterStartMarker:
          n = 0;
          state = TTokenizerState::kMarkerText;
          if (startsWith(token, endMarker)) return finish(scan, lineTypeNoTokens);
          scan.spans[static_cast<size_t>(n)] = span;
          storeToken(parms, n++, token);
          break;
        case TTokenizerState::kMarkerText:
          if (!startsWith(token, endMarker)) {
            scan.spans[static_cast<size_t>(n)] = span;
            storeToken(parms, n++, token);
          }
          break;
      }
    }

    // Separator: a comma is consumed, a ')' is read as the next token, and
    // anything else ends the line once something has been stored.
    pos = skipBlanks(line, pos);
    if (pos == line.size()) break;
    const wchar_t next = line[pos];
    if (next == L',') {
      ++pos;
    } else if (next != L')' && n > 0) {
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
      if (state == TTokenizerState::kParameters && nNext < line.size() && line[nNext] != L')') scan.bCut = true;
      bStoring = false;
      if (state != TTokenizerState::kParameters || bLayoutDone) break;
    }
  }

  // The closing parenthesis is read as a token but is not a parameter.
  if (bLastTokenIsCloseParen && n > 0) {
    --n;
    parms.sParms[static_cast<size_t>(n)].Empty();
    scan.spans[static_cast<size_t>(n)] = TTokenSpan();
  }
  parms.nNumbOfParms = n;
  scan.nTokens = n;
  if (n == 0) return finish(scan, lineTypeNoTokens);
  for (int i = n; i < kMaxConfigTokens; ++i) parms.sParms[static_cast<size_t>(i)].Empty();
  return finish(scan, state == TTokenizerState::kMarkerText ? lineTypeMarkerComment : lineTypeConfigPragma);
}
