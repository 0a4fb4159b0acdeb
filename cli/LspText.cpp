/*
 * Frames LSP messages, maps protocol positions to byte offsets, and diffs texts line by line.
 * CLspFramer buffers bytes from push and gives one body per call to next, sliding a start index
 * through the buffer. After a bad header it resynchronises on the next "Content-Length", and it
 * drops an oversized body as it arrives. CLspText keeps the text with an index of line starts,
 * rebuilt after each replace. Every unit count goes through sequenceAt, so UTF-8 decoding matches
 * the checker's.
 */
#include "cli/LspText.h"

#include <algorithm>

#include "robotconfig/host/CString.h"

namespace {

/// Length of the UTF-8 sequence at `s[i]` and its code point's UTF-16 units;
/// a byte the library's decoder keeps alone is a sequence of one, one unit
/// wide, so that columns agree with the checker's.
size_t sequenceAt(std::string_view s, size_t i, int &nUtf16Units) {
  uint32_t nCodePoint = 0;
  const size_t nLength = CString::utf8SequenceAt(s.substr(i), nCodePoint);
  // A code point at or above 0x10000 takes a surrogate pair, so a four-byte emoji gives length 4
  // and two units.
  nUtf16Units = nLength > 0 && nCodePoint >= 0x10000 ? 2 : 1;
  // An undecodable byte advances by one, so every caller's loop always makes progress.
  return nLength > 0 ? nLength : 1;
}

/// Byte offset in `sLine` after `nUnits` units (clamped to its length).
size_t byteOfUnits(std::string_view sLine, size_t nUnits, TPositionEncoding nEncoding) {
  size_t i = 0, nCounted = 0;
  // Whole sequences are consumed, so a count that ends inside a surrogate pair moves past the
  // whole character, and a count past the line's end stops at its length.
  while (i < sLine.size() && nCounted < nUnits) {
    int nWide = 1;
    i += sequenceAt(sLine, i, nWide);
    nCounted += nEncoding == TPositionEncoding::kUtf16 ? size_t(nWide) : 1;
  }
  return i;
}

/// The text split after each "\n".
std::vector<std::string_view> splitLines(const std::string &sText) {
  std::vector<std::string_view> lines;
  size_t nStart = 0;
  // Each piece keeps its "\n": "a\nb\n" gives "a\n" and "b\n", with no empty last line, and empty
  // text gives no lines.
  while (nStart < sText.size()) {
    const size_t nEnd = sText.find('\n', nStart);
    const size_t nNext = nEnd == std::string::npos ? sText.size() : nEnd + 1;
    lines.emplace_back(sText.data() + nStart, nNext - nStart);
    nStart = nNext;
  }
  return lines;
}

}  // namespace

void CLspFramer::push(std::string_view bytes) {
  // Bytes still owed by an oversized body are discarded before anything is buffered.
  if (m_nSkip > 0) {
    const size_t nDropped = std::min(m_nSkip, bytes.size());
    m_nSkip -= nDropped;
    bytes.remove_prefix(nDropped);
  }
  // Read bytes are dropped once the buffer is mostly consumed.
  if (m_nStart > 0 && m_nStart * 2 >= m_sBuffer.size()) {
    m_sBuffer.erase(0, m_nStart);
    m_nStart = 0;
  }
  m_sBuffer.append(bytes.data(), bytes.size());
}

CLspFramer::TResult CLspFramer::next(std::string &sBody, std::string &sError) {
  if (m_bResync) {
    // After a bad header its body's length is unknown: the next header starts the next frame.
    const size_t nNext = m_sBuffer.find("Content-Length", m_nStart);
    if (nNext == std::string::npos) {
      // The last 14 bytes, the length of "Content-Length", are kept so that a name split across
      // two pushes is still found.
      m_nStart = std::max(m_nStart, m_sBuffer.size() >= 14 ? m_sBuffer.size() - 14 : size_t(0));
      return TResult::kNeedMore;
    }
    m_nStart = nNext;
    m_bResync = false;
  }
  const std::string_view pending = std::string_view(m_sBuffer).substr(m_nStart);
  const size_t nHeaderEnd = pending.find("\r\n\r\n");
  if (nHeaderEnd == std::string_view::npos) {
    // An incomplete header waits for more bytes until it passes the limit; then the whole buffer
    // is dropped.
    if (pending.size() <= kMaxLspHeaderBytes) return TResult::kNeedMore;
    m_nStart = m_sBuffer.size();
    sError = "a header longer than " + std::to_string(kMaxLspHeaderBytes) + " bytes";
    return TResult::kError;
  }
  const std::string_view header = pending.substr(0, nHeaderEnd);
  const size_t nFrameStart = m_nStart;
  m_nStart += nHeaderEnd + 4;
  long long nLength = -1;
  size_t nAt = 0;
  // The "<=" also reads a final field with no trailing CRLF. An empty header yields one empty
  // field, which has no ':' and is an error.
  while (nAt <= header.size()) {
    size_t nEnd = header.find("\r\n", nAt);
    if (nEnd == std::string_view::npos) nEnd = header.size();
    const std::string_view field = header.substr(nAt, nEnd - nAt);
    nAt = nEnd + 2;
    const size_t nColon = field.find(':');
    if (nColon == std::string_view::npos) {
      sError = "a header line without ':'";
      m_bResync = true;
      return TResult::kError;
    }
    std::string sName(field.substr(0, nColon));
    // Names are compared case-insensitively, and a later Content-Length overrides an earlier one.
    std::transform(sName.begin(), sName.end(), sName.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    std::string_view value = field.substr(nColon + 1);
    while (!value.empty() && (value.front() == ' ' || value.front() == '\t')) value.remove_prefix(1);
    while (!value.empty() && (value.back() == ' ' || value.back() == '\t')) value.remove_suffix(1);
    if (sName != "content-length") continue;
    // Only digits are accepted, so "+5" and "-1" fail, and at most 12 of them keep stoll in range.
    if (value.empty() || value.size() > 12 || value.find_first_not_of("0123456789") != std::string_view::npos) {
      sError = "a Content-Length that is no number";
      m_bResync = true;
      return TResult::kError;
    }
    nLength = std::stoll(std::string(value));
  }
  if (nLength < 0) {
    sError = "a header without Content-Length";
    m_bResync = true;
    return TResult::kError;
  }
  if (size_t(nLength) > kMaxLspMessageBytes) {
    // The body is dropped as it arrives.
    const size_t nHere = std::min(size_t(nLength), m_sBuffer.size() - m_nStart);
    m_nStart += nHere;
    m_nSkip = size_t(nLength) - nHere;
    sError = "a message larger than " + std::to_string(kMaxLspMessageBytes >> 20) + " MiB";
    return TResult::kError;
  }
  if (m_sBuffer.size() - m_nStart < size_t(nLength)) {
    // Rewinding to the frame's start makes the next call parse the header again once more bytes
    // arrive.
    m_nStart = nFrameStart;  // the body is not all here yet
    return TResult::kNeedMore;
  }
  sBody.assign(m_sBuffer, m_nStart, size_t(nLength));
  m_nStart += size_t(nLength);
  return TResult::kMessage;
}

std::string lspFrame(const std::string &sBody) {
  return "Content-Length: " + std::to_string(sBody.size()) + "\r\n\r\n" + sBody;
}

size_t lspUnits(std::string_view sText, TPositionEncoding nEncoding) {
  size_t i = 0, nUnits = 0;
  while (i < sText.size()) {
    int nWide = 1;
    i += sequenceAt(sText, i, nWide);
    nUnits += nEncoding == TPositionEncoding::kUtf16 ? size_t(nWide) : 1;
  }
  return nUnits;
}

CLspText::CLspText(std::string sText) : m_sText(std::move(sText)) { index(); }

void CLspText::index() {
  m_lineStarts.assign(1, 0);
  for (size_t i = m_sText.find('\n'); i != std::string::npos; i = m_sText.find('\n', i + 1)) m_lineStarts.push_back(i + 1);
}

std::string_view CLspText::line(size_t nLine) const {
  if (nLine >= m_lineStarts.size()) return std::string_view();
  const size_t nStart = m_lineStarts[nLine];
  size_t nEnd = nLine + 1 < m_lineStarts.size() ? m_lineStarts[nLine + 1] - 1 : m_sText.size();
  // A '\r' before the '\n' is dropped, so "a\r\nb" gives "a". A last line such as "b\r", with no
  // newline after it, keeps its '\r'.
  if (nEnd > nStart && m_sText[nEnd - 1] == '\r' && nLine + 1 < m_lineStarts.size()) --nEnd;
  return std::string_view(m_sText).substr(nStart, nEnd - nStart);
}

size_t CLspText::offsetOf(const TLspPosition &position, TPositionEncoding nEncoding) const {
  if (position.nLine < 0) return 0;
  // A negative line maps to offset 0, a line past the end to the text's end, and a character past
  // the line's end to the line's end.
  if (size_t(position.nLine) >= m_lineStarts.size()) return m_sText.size();
  const size_t nCharacter = position.nCharacter < 0 ? 0 : size_t(position.nCharacter);
  return m_lineStarts[size_t(position.nLine)] + byteOfUnits(line(size_t(position.nLine)), nCharacter, nEncoding);
}

TLspPosition CLspText::positionOfColumn(int nLine, int nColumn, TPositionEncoding nEncoding) const {
  if (nLine < 1) nLine = 1;
  // The checker's 1-based columns count code points. In "é=1", column 3 skips two code points,
  // three bytes, and becomes UTF-16 character 2. A line past the end clamps to the last line.
  const size_t nIndex = std::min(size_t(nLine - 1), m_lineStarts.size() - 1);
  const std::string_view sLine = line(nIndex);
  // A column of 0 or less stands for the end of the line.
  if (nColumn < 1) return lineEnd(nIndex, nEncoding);
  const size_t nByte = byteOfUnits(sLine, size_t(nColumn - 1), TPositionEncoding::kUtf32);
  return {int(nIndex), int(lspUnits(sLine.substr(0, nByte), nEncoding))};
}

TLspPosition CLspText::lineEnd(size_t nLine, TPositionEncoding nEncoding) const {
  nLine = std::min(nLine, m_lineStarts.size() - 1);
  return {int(nLine), int(lspUnits(line(nLine), nEncoding))};
}

void CLspText::replace(const TLspPosition &start, const TLspPosition &end, const std::string &sNew,
                       TPositionEncoding nEncoding) {
  size_t nFrom = offsetOf(start, nEncoding), nTo = offsetOf(end, nEncoding);
  // A reversed range is swapped, and the index is rebuilt so that line() matches the new text.
  if (nTo < nFrom) std::swap(nFrom, nTo);
  m_sText.replace(nFrom, nTo - nFrom, sNew);
  index();
}

std::vector<TLineEdit> lineEdits(const std::string &sOld, const std::string &sNew) {
  const std::vector<std::string_view> a = splitLines(sOld), b = splitLines(sNew);
  // Common lines at both ends are kept; only the middle is compared line by line.
  size_t nHead = 0;
  while (nHead < a.size() && nHead < b.size() && a[nHead] == b[nHead]) ++nHead;
  size_t nTail = 0;
  while (nTail < a.size() - nHead && nTail < b.size() - nHead && a[a.size() - 1 - nTail] == b[b.size() - 1 - nTail]) ++nTail;
  const size_t nA = a.size() - nHead - nTail, nB = b.size() - nHead - nTail;
  std::vector<TLineEdit> edits;
  // A middle too large to compare in memory becomes one replacement.
  if (nA * nB > size_t(4) << 20) {
    TLineEdit edit{nHead, nA, std::string()};
    for (size_t j = 0; j < nB; ++j) edit.sNew += b[nHead + j];
    if (nA > 0 || nB > 0) edits.push_back(edit);
    return edits;
  }
  // common[i][j] is the length of the longest common subsequence of the middles from a[i] and b[j]
  // onward.
  std::vector<std::vector<unsigned>> common(nA + 1, std::vector<unsigned>(nB + 1, 0));
  for (size_t i = nA; i-- > 0;)
    for (size_t j = nB; j-- > 0;)
      common[i][j] = a[nHead + i] == b[nHead + j] ? common[i + 1][j + 1] + 1 : std::max(common[i + 1][j], common[i][j + 1]);
  size_t i = 0, j = 0;
  while (i < nA || j < nB) {
    if (i < nA && j < nB && a[nHead + i] == b[nHead + j]) {
      ++i, ++j;
      continue;
    }
    TLineEdit edit{nHead + i, 0, std::string()};
    while ((i < nA || j < nB) && !(i < nA && j < nB && a[nHead + i] == b[nHead + j])) {
      // A new line is inserted when skipping it keeps the common subsequence at least as long, so
      // insertions come first on ties. For a,b,c to a,x,c this gives edit {1, 1, "x\n"}.
      if (j < nB && (i == nA || common[i][j + 1] >= common[i + 1][j])) edit.sNew += b[nHead + j++];
      else ++i, ++edit.nRemoved;
    }
    edits.push_back(edit);
  }
  return edits;
}
