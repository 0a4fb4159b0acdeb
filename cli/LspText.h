// The byte-level side of `robotcfg lsp`: Content-Length framing of the
// messages, and positions in a document as the protocol counts them (lines
// and UTF-16 or UTF-32 units) against the program's UTF-8 bytes.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

/// Largest message body the server reads; a longer one is skipped with an error.
constexpr size_t kMaxLspMessageBytes = size_t(64) << 20;
/// Largest header block; a longer one is not a header.
constexpr size_t kMaxLspHeaderBytes = 8192;

/// Splits a byte stream into message bodies ("Content-Length: N\r\n\r\nBODY").
class CLspFramer {
 public:
  enum class TResult { kNeedMore, kMessage, kError };

  /// Appends bytes read from the client.
  void push(std::string_view bytes);
  /// The next complete body in `sBody`, or an error in `sError` (the bad
  /// frame is dropped, so reading goes on), or kNeedMore.
  TResult next(std::string &sBody, std::string &sError);

 private:
  std::string m_sBuffer;
  size_t m_nStart = 0;   ///< first unread byte of m_sBuffer
  size_t m_nSkip = 0;    ///< bytes of a refused body still to drop
  bool m_bResync = false;  ///< a bad header was read: skip to the next one
};

/// A body with its header, ready to write.
std::string lspFrame(const std::string &sBody);

/// A position as the protocol gives it: a 0-based line and a character
/// offset in the position encoding's units.
struct TLspPosition {
  int nLine = 0;
  int nCharacter = 0;
};

/// How positions count characters: UTF-16 code units (the protocol's
/// default) or code points (what the checker counts).
enum class TPositionEncoding { kUtf16, kUtf32 };

/// A document's text with its line starts, for turning positions into byte offsets and back.
class CLspText {
 public:
  explicit CLspText(std::string sText);

  const std::string &text() const { return m_sText; }
  size_t lineCount() const { return m_lineStarts.size(); }
  /// A line without its line end ("" past the last line).
  std::string_view line(size_t nLine) const;
  /// Byte offset of a position, clamped to its line's end and the text's end.
  size_t offsetOf(const TLspPosition &position, TPositionEncoding nEncoding) const;
  /// The position of 1-based line `nLine`, 1-based code-point column `nColumn`
  /// (0 or past the end: the line's end).
  TLspPosition positionOfColumn(int nLine, int nColumn, TPositionEncoding nEncoding) const;
  /// The position of the end of 0-based line `nLine`.
  TLspPosition lineEnd(size_t nLine, TPositionEncoding nEncoding) const;
  /// Replaces the bytes between two positions by `sNew` (an incremental change).
  void replace(const TLspPosition &start, const TLspPosition &end, const std::string &sNew, TPositionEncoding nEncoding);

 private:
  void index();
  std::string m_sText;
  std::vector<size_t> m_lineStarts;
};

/// Units of a UTF-8 text in an encoding; an undecodable byte counts as one unit.
size_t lspUnits(std::string_view sText, TPositionEncoding nEncoding);

/// One replacement of whole lines: lines [nFirst, nFirst + nRemoved) of the
/// old text become `sNew`.
struct TLineEdit {
  size_t nFirst = 0;
  size_t nRemoved = 0;
  std::string sNew;
};

/// The fewest whole-line replacements that turn `sOld` into `sNew`, in order.
std::vector<TLineEdit> lineEdits(const std::string &sOld, const std::string &sNew);
