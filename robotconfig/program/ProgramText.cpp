#include "robotconfig/program/ProgramText.h"

#include <algorithm>

#include "robotconfig/program/HostConfiguration.h"
#include "robotconfig/host/HostMessages.h"
#include "robotconfig/host/Platform.h"

CProgramText::CProgramText(std::string sBytes) : m_sBytes(std::move(sBytes)) {
  // An editor's UTF-8 byte-order mark would otherwise hide a configuration line 1.
  if (m_sBytes.compare(0, 3, "\xEF\xBB\xBF") == 0) m_nBomLength = 3;
  size_t nStart = m_nBomLength;
  bool bFirstEnd = true;
  while (nStart < m_sBytes.size()) {
    const size_t nNewline = m_sBytes.find('\n', nStart);
    if (nNewline == std::string::npos) {
      m_lines.push_back({nStart, m_sBytes.size() - nStart, 0});
      break;
    }
    const bool bCr = nNewline > nStart && m_sBytes[nNewline - 1] == '\r';
    if (bFirstEnd) {
      m_bCrLf = bCr;
      bFirstEnd = false;
    }
    const size_t nLength = nNewline - nStart - (bCr ? 1 : 0);
    m_lines.push_back({nStart, nLength, bCr ? size_t(2) : size_t(1)});
    nStart = nNewline + 1;
  }
}

std::string_view CProgramText::lineText(size_t nIndex) const {
  const TLine &line = m_lines.at(nIndex);
  return std::string_view(m_sBytes).substr(line.nOffset, line.nLength);
}

namespace {

// The offset just after the ')' that closes a configuration line's
// parameters; npos when there is none, or when a parameter holds two words
// (reading stopped). Every byte the walk looks at is ASCII, which UTF-8 never
// uses inside a character.
size_t parametersEnd(std::string_view line) {
  size_t pos = line.find('(');
  if (pos == std::string_view::npos) return std::string_view::npos;
  ++pos;
  const auto skipBlanks = [&line](size_t at) {
    while (at < line.size() && (line[at] == ' ' || line[at] == '\t')) ++at;
    return at;
  };
  for (;;) {
    pos = skipBlanks(pos);
    if (pos >= line.size()) return std::string_view::npos;
    if (line[pos] == ')') return pos + 1;
    if (line[pos] == '"') {
      const size_t nClose = line.find('"', pos + 1);
      if (nClose == std::string_view::npos) return std::string_view::npos;
      pos = nClose + 1;
    } else if (line[pos] == '(') {
      ++pos;
    } else {
      while (pos < line.size() && line[pos] != ' ' && line[pos] != '\t' && line[pos] != ',' && line[pos] != '(' &&
             line[pos] != ')')
        ++pos;
    }
    pos = skipBlanks(pos);
    if (pos < line.size() && line[pos] == ',') ++pos;
    else if (pos < line.size() && line[pos] != ')') return std::string_view::npos;
  }
}

// True when a line's bytes may hold a configuration line: only one whose
// first token is "#pragma" (quoted or not) can, so most lines are passed
// over without being decoded.
bool mayBeConfigLine(std::string_view line) {
  size_t pos = 0;
  while (pos < line.size() && (line[pos] == ' ' || line[pos] == '\t')) ++pos;
  if (pos < line.size() && line[pos] == '"') ++pos;
  return line.compare(pos, 7, "#pragma") == 0;
}

}  // namespace

std::vector<int> blockCommentOpeners(const CProgramText &program) {
  const std::string &sBytes = program.bytes();
  if (sBytes.find("/*") == std::string::npos) return {};
  std::vector<int> openers(program.lines().size(), 0);
  enum { kCode, kLineComment, kBlockComment, kString, kCharacter } nState = kCode;
  int nOpener = 0;
  for (size_t nLine = 0; nLine < program.lines().size(); ++nLine) {
    const CProgramText::TLine &line = program.lines()[nLine];
    if (nState == kBlockComment) openers[nLine] = nOpener;
    // A line comment, string or character literal ends with its line.
    if (nState != kBlockComment) nState = kCode;
    const size_t nEnd = line.nOffset + line.nLength;
    size_t nFrom = line.nOffset;
    // The reader takes a configuration line's parameters as words ("a/*b" is a
    // name): only what follows its ')' can open a comment, so a generated block
    // never hides its own lines.
    if (nState == kCode && mayBeConfigLine(program.lineText(nLine))) {
      CString sLine;
      TTokenizedConfigParms parms;
      program.decodeLine(nLine, sLine);
      if (CRobotConfigurationBasic::nTokenizeLine(sLine, parms) == lineTypeConfigPragma) {
        const size_t nAfter = parametersEnd(program.lineText(nLine));
        nFrom = nAfter == std::string_view::npos ? nEnd : line.nOffset + nAfter;
      }
    }
    for (size_t i = nFrom; i < nEnd; ++i) {
      const char c = sBytes[i];
      const char cNext = i + 1 < nEnd ? sBytes[i + 1] : '\0';
      switch (nState) {
        case kCode:
          if (c == '/' && cNext == '*') {
            nState = kBlockComment;
            nOpener = int(nLine) + 1;
            ++i;
          } else if (c == '/' && cNext == '/') {
            nState = kLineComment;
          } else if (c == '"') {
            nState = kString;
          } else if (c == '\'') {
            nState = kCharacter;
          }
          break;
        case kBlockComment:
          if (c == '*' && cNext == '/') {
            nState = kCode;
            ++i;
          }
          break;
        case kString:
        case kCharacter:
          if (c == '\\') ++i;
          else if (c == (nState == kString ? '"' : '\'')) nState = kCode;
          break;
        case kLineComment: break;
      }
    }
  }
  return openers;
}

namespace {

// What a line is to the block finder.
enum class TLineRole { kOther, kBlank, kConfig, kMarker };

// The role of line `nIndex`: configuration lines and the marker lines that
// close a block are part of it; so are blank lines inside it. Most lines are
// passed over on their first bytes; the others are classified on their bytes,
// without decoding them.
TLineRole lineRole(const CProgramText &program, size_t nIndex) {
  const std::string_view line = program.lineText(nIndex).substr(0, CProgramText::kMaxDecodedLineBytes);
  if (line.find_first_not_of(" \t") == std::string_view::npos) return TLineRole::kBlank;
  if (!mayBeConfigLine(line) && line.find("//*!!") == std::string_view::npos) return TLineRole::kOther;
  TLineScan scan;
  switch (classifySourceBytes(line, scan)) {
    case lineTypeConfigPragma:
      return TLineRole::kConfig;
    case lineTypeMarkerComment:
      return TLineRole::kMarker;
    case lineTypeNoTokens:
      // Only the marker forms close a block; "#pragma config()" and the like do not.
      return line.compare(size_t(scan.nFirstColumn - 1), 5, "//*!!") == 0 ? TLineRole::kMarker : TLineRole::kOther;
    default:
      return TLineRole::kOther;
  }
}

// Which lines the block takes and where it starts.
// A comment after the ')' of a configuration line, which the regenerated block carries.
struct TTrailingComment {
  size_t nLine;            ///< the line it stands on
  TConfigTypes nType;      ///< the line's keyword
  CString sFirst;          ///< the line's first parameter: which device
  std::string_view sText;  ///< the bytes after ')', blanks before the comment included
  bool bRunsOn;            ///< a "/*" that the line does not close
};

struct TBlockPlan {
  std::vector<bool> bRemove;
  size_t nBlockStart;  ///< the line the block is written at; the line count when there is no block
  std::vector<TTrailingComment> comments;
};

// The bytes after the ')' that closes a configuration line's parameters; empty when there is none.
std::string_view textAfterParameters(std::string_view line) {
  const size_t nEnd = parametersEnd(line);
  return nEnd == std::string_view::npos ? std::string_view() : line.substr(nEnd);
}

// The text after a configuration line's ')' when it starts with a comment
// (whatever follows the comment on the line belongs to the same directive, so
// it goes along); `bRunsOn` tells of a "/*" the line leaves open.
bool trailingComment(std::string_view line, std::string_view &sText, bool &bRunsOn) {
  sText = textAfterParameters(line);
  const size_t nStart = sText.find_first_not_of(" \t");
  if (nStart == std::string_view::npos) return false;
  const std::string_view rest = sText.substr(nStart);
  if (rest.compare(0, 2, "//") != 0 && rest.compare(0, 2, "/*") != 0) return false;
  bRunsOn = false;
  for (size_t i = 0; i + 1 < rest.size(); ++i) {
    if (rest.compare(i, 2, "//") == 0) break;
    if (rest.compare(i, 2, "/*") != 0) continue;
    const size_t nClose = rest.find("*/", i + 2);
    if (nClose == std::string_view::npos) {
      bRunsOn = true;
      break;
    }
    i = nClose + 1;
  }
  return true;
}

// The block of `program`: every configuration line, and the first marker line
// after the block's start together with one blank line after it.
TBlockPlan planBlock(const CProgramText &program) {
  const size_t nLines = program.lines().size();
  std::vector<TLineRole> roles(nLines);
  CString sLine;
  TTokenizedConfigParms parms;
  // A line inside a /* */ comment is no part of the block: the compiler never sees it.
  const std::vector<int> commented = blockCommentOpeners(program);
  for (size_t i = 0; i < nLines; ++i)
    roles[i] = !commented.empty() && commented[i] != 0 ? TLineRole::kOther : lineRole(program, i);

  std::vector<bool> bRemove(nLines, false);
  std::vector<TTrailingComment> comments;
  size_t nBlockStart = nLines;
  bool bMarkerTaken = false;
  for (size_t i = 0; i < nLines; ++i) {
    if (roles[i] == TLineRole::kConfig) {
      bRemove[i] = true;
      nBlockStart = std::min(nBlockStart, i);
      TTrailingComment comment{i, configTypeNotFound, CString(), {}, false};
      if (trailingComment(program.lineText(i), comment.sText, comment.bRunsOn)) {
        program.decodeLine(i, sLine);
        CRobotConfigurationBasic::nTokenizeLine(sLine, parms);
        comment.nType = TConfigTypeDefns::lookupConfigType(parms.sParms[0]);
        comment.sFirst = parms.sParms[1];
        comments.push_back(std::move(comment));
      }
    } else if (roles[i] == TLineRole::kMarker && !bMarkerTaken) {
      bMarkerTaken = true;
      bRemove[i] = true;
      nBlockStart = std::min(nBlockStart, i);
      if (i + 1 < nLines && roles[i + 1] == TLineRole::kBlank) bRemove[i + 1] = true;
    }
  }
  // Blank lines between configuration lines and their marker go with the block.
  for (size_t i = nBlockStart; i < nLines; ++i) {
    if (roles[i] != TLineRole::kBlank || bRemove[i]) continue;
    size_t j = i;
    while (j < nLines && roles[j] == TLineRole::kBlank && !bRemove[j]) ++j;
    if (j < nLines && bRemove[j] && j > i && (roles[j] == TLineRole::kConfig || roles[j] == TLineRole::kMarker) &&
        bRemove[i - 1])
      std::fill(bRemove.begin() + long(i), bRemove.begin() + long(j), true);
    i = j;
  }
  return {std::move(bRemove), nBlockStart, std::move(comments)};
}

// The bytes written in the block's place; empty when the program stays as it is
// (an empty text for a program without a block). A comment that followed a
// line goes to the regenerated line of the same device (same keyword and
// first parameter, or the only line of its keyword); `bCarried` tells which did.
std::string blockBytes(const CProgramText &program, const CString &sGenerated, bool bHadBlock,
                       const std::vector<TTrailingComment> &comments, std::vector<bool> &bCarried) {
  std::string sBlock = encodeGeneratedBlock(sGenerated, program.lineEnding());
  bCarried.assign(comments.size(), false);
  if (sBlock.empty() && bHadBlock)  // an emptied block keeps its place with the empty-block marker
    sBlock = CString(sConfigEmptyBlockMarker).toUtf8() + program.lineEnding() + program.lineEnding();
  if (comments.empty()) return sBlock;
  // The generated lines, each with its keyword and first parameter.
  struct TGenerated {
    std::string sText;
    TConfigTypes nType;
    CString sFirst;
    int nComment;
  };
  std::vector<TGenerated> generated;
  const std::string sEnding = program.lineEnding();
  TTokenizedConfigParms parms;
  for (size_t nAt = 0; nAt < sBlock.size();) {
    size_t nEnd = sBlock.find(sEnding, nAt);
    if (nEnd == std::string::npos) nEnd = sBlock.size();
    TGenerated line{sBlock.substr(nAt, nEnd - nAt), configTypeNotFound, CString(), -1};
    if (CRobotConfigurationBasic::nTokenizeLine(CString::fromUtf8(line.sText), parms) == lineTypeConfigPragma) {
      line.nType = TConfigTypeDefns::lookupConfigType(parms.sParms[0]);
      line.sFirst = parms.sParms[1];
    }
    generated.push_back(std::move(line));
    nAt = nEnd + sEnding.size();
  }
  const auto countOfType = [](const auto &lines, TConfigTypes nType) {
    return std::count_if(lines.begin(), lines.end(), [nType](const auto &line) { return line.nType == nType; });
  };
  for (size_t c = 0; c < comments.size(); ++c) {
    const TTrailingComment &comment = comments[c];
    if (comment.bRunsOn || comment.nType == configTypeNotFound) continue;
    TGenerated *pTarget = nullptr;
    for (TGenerated &line : generated)
      if (line.nComment < 0 && line.nType == comment.nType && line.sFirst == comment.sFirst) pTarget = &line;
    if (!pTarget && countOfType(generated, comment.nType) == 1 && countOfType(comments, comment.nType) == 1)
      for (TGenerated &line : generated)
        if (line.nComment < 0 && line.nType == comment.nType) pTarget = &line;
    if (!pTarget) continue;
    pTarget->nComment = int(c);
    bCarried[c] = true;
  }
  std::string sOut;
  sOut.reserve(sBlock.size() + 64 * comments.size());
  for (const TGenerated &line : generated) {
    sOut += line.sText;
    if (line.nComment >= 0) sOut += comments[size_t(line.nComment)].sText;
    sOut += sEnding;
  }
  return sOut;
}

// A comment the block does not carry stays where its line stood, as a line of its own.
std::string leftComment(const CProgramText &program, const TTrailingComment &comment) {
  const std::string_view sText = comment.sText.substr(comment.sText.find_first_not_of(" \t"));
  return std::string(sText) + program.lineEnding();
}

}  // namespace

std::vector<TConfigurationDiagnostic> readProgramConfiguration(CRobotConfigurationBasic &config,
                                                               const CProgramText &program,
                                                               CReadingObserver *pObserver) {
  std::vector<TConfigurationDiagnostic> diagnostics;
  config.clearConfigurationDefinition();
  config.initializeMultiRobotNetworkDefinitionBeforeParsingConfiguration();
  CString sPath;
  config.getPathName(sPath);
  TTokenizedConfigParms parms;
  TLineScan scan;
  CString sError, sLine;
  // The compiler does not see configuration lines inside /* */ comments, and neither does the road.
  const std::vector<int> commented = blockCommentOpeners(program);
  for (size_t i = 0; i < program.lines().size(); ++i) {
    if (!mayBeConfigLine(program.lineText(i)) || (!commented.empty() && commented[i] != 0)) continue;
    program.decodeLine(i, sLine);
    if (scanSourceLine(sLine, parms, scan) != lineTypeConfigPragma) continue;
    const bool bCut = scan.bCut;
    const int nLine = static_cast<int>(i) + 1;
    sError.Empty();
    // The record keeps only what the tokens hold; a rewritten block would drop the rest.
    const bool bLineTooLong = program.lineText(i).size() > CProgramText::kMaxDecodedLineBytes;
    if (bCut || bLineTooLong) {
      CString sMessage;
      sMessage.Format(L"'%s' configuration line holds more than is kept (at most 12 parameters of 99 characters)",
                      parms.sParms[0]);
      diagnostics.push_back({nLine, sMessage});
    }
    if (pObserver) pObserver->beforeLine(nLine, parms, scan);
    const bool bAccepted = config.bParseConfigDefinitionLine(parms, true, TLineNumber(nLine, 0), sPath, sError);
    if (pObserver) pObserver->afterLine(nLine, parms, bAccepted);
    if (!bAccepted) {
      if (sError.IsEmpty()) sError.Format(L"'%s' configuration line rejected", parms.sParms[0]);
      if (pObserver) pObserver->lineRefused(nLine, sError);
      diagnostics.push_back({nLine, sError});
    }
    if (pObserver && pObserver->bStopReading()) break;
  }
  if (pObserver) pObserver->beforeAfterReadingSteps();
  config.normalizeValuesAfterParsingConfiguration();
  config.validateMultiRobotNetworkDefinitionAfterParsingConfiguration();
  // The IDE follows the board the program names, then checks the port rules.
  config.modifyBoardTypeIfDifferentFromIDESetting();
  config.checkEngineeringRules(true);
  return diagnostics;
}

bool generateSettledBlock(CHostRobotConfiguration &config, CString &sBlock,
                          std::vector<TConfigurationDiagnostic> *pRefused, const CProgramText *pProgram,
                          bool *pHeld) {
  if (pHeld) *pHeld = false;
  config.buildSourceCodeForConfiguration(sBlock, false);
  // The program's own lines read back into this very record, so its block is settled.
  if (pProgram && programHoldsBlock(*pProgram, sBlock)) {
    if (pHeld) *pHeld = true;
    return true;
  }
  CString sPath;
  config.getPathName(sPath);
  // Two rounds settle every case the rules allow; more would mean a fault.
  constexpr int kMaxRounds = 4;
  for (int nRound = 0; nRound < kMaxRounds; ++nRound) {
    // Reading again must neither move the IDE's board nor repeat the warnings.
    CHostSelectionScope selection;
    CCapturingMessageSink quiet;
    CHostRobotConfiguration reread;
    reread.setPathName(sPath);
    std::vector<TConfigurationDiagnostic> refused = readProgramConfiguration(reread, CProgramText(sBlock.toUtf8()));
    if (!refused.empty()) {
      if (pRefused) *pRefused = std::move(refused);
      return false;
    }
    CString sAgain;
    reread.buildSourceCodeForConfiguration(sAgain, false);
    if (sAgain == sBlock) {
      if (pHeld && pProgram) *pHeld = programHoldsBlock(*pProgram, sBlock);
      return true;
    }
    sBlock = sAgain;
  }
  return false;
}

std::string encodeGeneratedBlock(const CString &sGenerated, const char *pzLineEnding) {
  const std::wstring &sText = sGenerated.str();
  const std::string_view ending(pzLineEnding);
  const size_t n = sText.size();
  std::string sOut;
  sOut.reserve(n + n / 32);
  // "\r\n" and a lone "\n" both end a line; pairs do not overlap, so "\r\r\n" keeps its first "\r".
  for (size_t i = 0; i < n;) {
    const wchar_t c = sText[i];
    if (c == L'\r' && i + 1 < n && sText[i + 1] == L'\n') {
      sOut += ending;
      i += 2;
    } else if (c == L'\n') {
      sOut += ending;
      ++i;
    } else {  // the text up to the next line end
      size_t j = i + 1;
      while (j < n && sText[j] != L'\r' && sText[j] != L'\n') ++j;
      CString::appendUtf8(sOut, std::wstring_view(sText).substr(i, j - i));
      i = j;
    }
  }
  return sOut;
}

namespace {

// replaceConfigurationBlock with the block planned.
std::string replaceBlock(const CProgramText &program, const TBlockPlan &plan, const CString &sGenerated) {
  const size_t nLines = program.lines().size();
  const bool bHadBlock = plan.nBlockStart < nLines;
  std::vector<bool> bCarried;
  const std::string sBlock = blockBytes(program, sGenerated, bHadBlock, plan.comments, bCarried);
  if (sBlock.empty() && !bHadBlock) return program.bytes();

  std::string sOut(program.byteOrderMark());
  sOut.reserve(program.bytes().size() + sBlock.size());
  if (!bHadBlock) sOut += sBlock;
  size_t nComment = 0;
  for (size_t i = 0; i < nLines; ++i) {
    if (i == plan.nBlockStart) sOut += sBlock;
    for (; nComment < plan.comments.size() && plan.comments[nComment].nLine <= i; ++nComment)
      if (plan.comments[nComment].nLine == i && !bCarried[nComment]) sOut += leftComment(program, plan.comments[nComment]);
    if (plan.bRemove[i]) continue;
    const CProgramText::TLine &line = program.lines()[i];
    sOut.append(program.bytes(), line.nOffset, line.nLength + line.nEolLength);
  }
  return sOut;
}

}  // namespace

std::string replaceConfigurationBlock(const CProgramText &program, const CString &sGenerated) {
  return replaceBlock(program, planBlock(program), sGenerated);
}

bool programHoldsBlock(const CProgramText &program, const CString &sGenerated) {
  const TBlockPlan plan = planBlock(program);
  // Comments carried or left in place move bytes about: compare the whole text.
  if (!plan.comments.empty()) return replaceBlock(program, plan, sGenerated) == program.bytes();
  const size_t nLines = program.lines().size();
  const bool bHadBlock = plan.nBlockStart < nLines;
  std::vector<bool> bCarried;
  const std::string sBlock = blockBytes(program, sGenerated, bHadBlock, plan.comments, bCarried);
  if (sBlock.empty() && !bHadBlock) return true;
  if (!bHadBlock) return false;
  // The replaced text keeps every line before the block, so it equals the
  // program exactly when the block's bytes stand where the block starts and
  // every line from there on is either kept or part of those bytes.
  const std::string &sBytes = program.bytes();
  size_t nAt = program.lines()[plan.nBlockStart].nOffset;
  if (sBytes.compare(nAt, sBlock.size(), sBlock) != 0) return false;
  nAt += sBlock.size();
  for (size_t i = plan.nBlockStart; i < nLines; ++i) {
    if (plan.bRemove[i]) continue;
    const CProgramText::TLine &line = program.lines()[i];
    const size_t nSize = line.nLength + line.nEolLength;
    if (sBytes.compare(nAt, nSize, sBytes, line.nOffset, nSize) != 0) return false;
    nAt += nSize;
  }
  return nAt == sBytes.size();
}
