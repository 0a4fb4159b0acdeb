#include "cli/LspLine.h"

namespace {

bool bBlank(char c) { return c == ' ' || c == '\t'; }

/// Skips blanks from `n`; then, when `sWord` follows, skips it too. False when it does not follow.
bool skipWord(std::string_view sLine, size_t &n, std::string_view sWord) {
  while (n < sLine.size() && bBlank(sLine[n])) ++n;
  // substr stops at the line's end, so a line too short for the word simply fails to match.
  if (sLine.substr(n, sWord.size()) != sWord) return false;
  n += sWord.size();
  return true;
}

}  // namespace

std::vector<TLineParm> splitConfigLine(std::string_view sLine) {
  size_t n = 0;
  if (!skipWord(sLine, n, "#") || !skipWord(sLine, n, "pragma") || !skipWord(sLine, n, "config") ||
      !skipWord(sLine, n, "("))
    return {};
  std::vector<TLineParm> parms;
  TLineParm parm;
  parm.nSlotStart = n;
  bool bQuoted = false;
  for (;; ++n) {
    const bool bEnd = n >= sLine.size();
    const char c = bEnd ? '\0' : sLine[n];
    if (!bEnd && c == '"') bQuoted = !bQuoted;
    const bool bCloses = bEnd || (!bQuoted && (c == ',' || c == ')'));
    // A comment ends the line's parameters as the end of the line does.
    const bool bComment = !bEnd && !bQuoted && c == '/' && n + 1 < sLine.size() && sLine[n + 1] == '/';
    if (!bCloses && !bComment) continue;
    size_t nFrom = parm.nSlotStart, nTo = n;
    while (nFrom < nTo && bBlank(sLine[nFrom])) ++nFrom;
    while (nTo > nFrom && bBlank(sLine[nTo - 1])) --nTo;
    parm.nStart = nFrom;
    parm.nEnd = nTo;
    parm.nSlotEnd = n;
    parm.sText = std::string(sLine.substr(nFrom, nTo - nFrom));
    parms.push_back(parm);
    if (bEnd || bComment || c == ')') break;
    parm = TLineParm();
    parm.nSlotStart = n + 1;
  }
  return parms;
}

int parmAtByte(const std::vector<TLineParm> &parms, size_t nByte) {
  for (size_t i = 0; i < parms.size(); ++i)
    if (nByte >= parms[i].nSlotStart && nByte <= parms[i].nSlotEnd) return int(i);
  return -1;
}

std::vector<std::string> parmTexts(const std::vector<TLineParm> &parms) {
  std::vector<std::string> texts;
  for (const TLineParm &parm : parms) texts.push_back(parm.sText);
  return texts;
}
