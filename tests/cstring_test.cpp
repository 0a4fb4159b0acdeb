/*
 * Tests CString's printf-style formatting, comparison, search, replace, trimming, clamped
 * substring access and UTF-8 conversion. Formatting goes through the local format helper, which
 * fills a fresh CString with Format and returns its std::wstring. The macro runs the same numeric
 * arguments through snprintf and compares the two texts after toUtf8. The UTF-8 tests check that
 * valid text decodes as expected and that any byte sequence, valid or not, comes back byte for
 * byte after fromUtf8 then toUtf8.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <random>
#include <string>

#include "robotconfig/host/CString.h"

using namespace std::string_literals;

namespace {

// Forwards any argument mix, whether CString, wide literal or std::wstring, to CString::Format, so
// each case is one expression compared as std::wstring.
template <class... Args>
std::wstring format(const wchar_t *pzFormat, const Args &...args) {
  CString s;
  s.Format(pzFormat, args...);
  return s.str();
}

}  // namespace

// The same numeric arguments through the C library and through CString give the same text.
#define EXPECT_FORMATS_LIKE_PRINTF(fmt, ...)                                               \
  do {                                                                                     \
    char buffer[256];                                                                      \
    std::snprintf(buffer, sizeof buffer, fmt, __VA_ARGS__);                                \
    EXPECT_EQ(CString(format(L"" fmt, __VA_ARGS__)).toUtf8(), std::string(buffer)) << fmt; \
  } while (0)

TEST(CStringFormat, Conversions) {
  const CString sName(L"leftMotor");
  EXPECT_EQ(format(L"[%s][%s][%s]", sName, L"lit", std::wstring(L"std")), L"[leftMotor][lit][std]");
  // Widths count characters: the nine-letter leftMotor gets five trailing spaces to fill "%-14s".
  EXPECT_EQ(format(L"[%-14s][%7s][%-1s]", sName, L"ab", L""), L"[leftMotor     ][     ab][ ]");
  // A null wide pointer under %s prints "(null)".
  EXPECT_EQ(format(L"[%-7s]|[%s]", L"tmotorNormal", static_cast<const wchar_t *>(nullptr)), L"[tmotorNormal]|[(null)]");
  // One column per character, also for one beyond U+FFFF (two wchar_t on Windows).
  EXPECT_EQ(format(L"[%-5s][%.1s]", L"\u00e9\U0001F600", L"\U0001F600x"), L"[\u00e9\U0001F600   ][\U0001F600]");
  // Each integer keeps its own signedness: LLONG_MIN prints in full, true prints 1 and int8_t -8
  // stays negative.
  EXPECT_EQ(format(L"%d %d %d", LLONG_MIN, true, static_cast<int8_t>(-8)), L"-9223372036854775808 1 -8");
  // Under %u and %x, -1 is read as a 32-bit unsigned value, giving 4294967295 and ffffffff.
  EXPECT_EQ(format(L"%u %x %X", -1, -1, 0xABCDEFu), L"4294967295 ffffffff ABCDEF");
  // %c takes a wchar_t or an int code: a width of 3 pads on the left unless '-' pads on the right,
  // and 65 prints A.
  EXPECT_EQ(format(L"[%1c][%3c][%-3c]%c%c", L'x', L'z', L'w', wchar_t(0x20ac), 65), L"[x][  z][w  ]\u20acA");
  EXPECT_EQ(format(L"100%% %d%%", 5), L"100% 5%");
  // With 7 under "%05.3d", the precision gives 007 and the width then pads it with spaces to "
  // 007".
  EXPECT_EQ(format(L"[%-05d][%05.3d]", -42, 7), L"[-42  ][  007]");  // '0' beside '-' or a precision is ignored

  // These cases are checked against the C library rather than fixed text, covering INT_MIN,
  // INT_MAX, '+', zero padding placed after the sign (-42 under %05d gives -0042) and a precision
  // applied to zero.
  EXPECT_FORMATS_LIKE_PRINTF("%d|%d|%d|%d|%d", 0, 7, -7, INT_MIN, INT_MAX);
  EXPECT_FORMATS_LIKE_PRINTF("[%-5d][%05d][%05d][%+05d][%05d]", 42, 42, -42, 42, +0);
  EXPECT_FORMATS_LIKE_PRINTF("[%+d][%+d][%.3d][%5.3d][%.2d][%.1d]", 5, -5, 7, -7, 1234, 0);
  // %02u on 123 prints all three digits: a width is only a minimum and never cuts a value.
  EXPECT_FORMATS_LIKE_PRINTF("[%u][%u][%04u][%02u][%02u][%04u]", 0u, 4294967295u, 7u, 5u, 123u, 123456u);
  EXPECT_FORMATS_LIKE_PRINTF("[%x][%X][%08x][%x]", 255u, 0xBEEFu, 0x1fu, 0u);
  EXPECT_FORMATS_LIKE_PRINTF("[%lld][%llu][%lld]", -1234567890123LL, 1234567890123ULL, LLONG_MAX);
  EXPECT_FORMATS_LIKE_PRINTF("[%i][%6i][%-+6d]", -3, 33, 4);
}

// A conversion without an argument prints nothing while the literal text around it stays. An
// unknown or unfinished conversion such as %| or %q is copied through with its flags. A null
// format gives an empty string.
TEST(CStringFormat, MissingArgumentsAndOddFormats) {
  EXPECT_EQ(format(L"a%sb%dc%-7sd%ce"), L"abcde");
  EXPECT_EQ(format(L"%s=%d;", L"x"), L"x=;");
  EXPECT_EQ(format(L"abc%|abc%-07|[%q]", 5), L"abc%|abc%-07|[%q]");
  EXPECT_EQ(format(nullptr, 5), L"");
  CString s(L"start:");
  // AppendFormat keeps the existing "start:" and adds the formatted text after it.
  s.AppendFormat(L"%s/%d", L"x", 9);
  EXPECT_EQ(s.str(), L"start:x/9");
  // Formatting a string into itself reads the text as it was before.
  s.Format(L"<%s>", s);
  EXPECT_EQ(s.str(), L"<start:x/9>");
  // After the Format above, s is "<start:x/9>", so appending s to itself gives two copies of that
  // earlier value.
  s.AppendFormat(L"%s", s);
  EXPECT_EQ(s.str(), L"<start:x/9><start:x/9>");
}

TEST(CString, CompareFindReplaceTrim) {
  const CString s(L"abc"), t(L"abcabc");
  // Compare returns any signed int, so each result is reduced to -1, 0 or 1 before the check; for
  // example, 37 maps to 1.
  const auto sign = [](int n) { return (n > 0) - (n < 0); };
  // Case is folded to lower case, so 'A' sorts after '_'.
  const int kResults[][2] = {
      {sign(s.Compare(L"abd")), -1},  {sign(s.Compare(L"ab")), 1},     {sign(s.Compare(nullptr)), 1},
      {CString().Compare(nullptr), 0}, {CString(L"Motor").CompareNoCase(L"mOTOR"), 0},
      {sign(CString(L"motor").CompareNoCase(L"MOTORX")), -1}, {sign(CString(L"A").CompareNoCase(L"_")), 1},
      {t.Find(L"bc", 2), 4},  {t.Find(L"bc", 5), -1}, {t.Find(L"abcabcx"), -1}, {t.Find(L"a", -1), -1},
      {t.Find(L"a", INT_MAX), -1}, {t.Find(L'c', 3), 5}, {t.Find(L'c', 6), -1}, {t.Find(L'x'), -1},
      {t.Find(L'c', -1), -1}, {CString(L"ab\0cd"s).Find(L'c'), 3}};
  // Each row is {got, expected}. Find returns -1 for a miss and for a start that is negative or
  // past the end. The "ab\0cd" case finds 'c' at 3, so the length comes from the std::wstring and
  // not from a terminator.
  for (size_t i = 0; i < std::size(kResults); ++i) EXPECT_EQ(kResults[i][0], kResults[i][1]) << "case " << i;

  CString r(L"a--b--c");
  // Replace returns its count: "a--b--c" has two "--" and becomes "a-b-c", and then its two '-'
  // become '+'.
  EXPECT_EQ(r.Replace(L"--", L"-"), 2);
  EXPECT_EQ(r.Replace(L'-', L'+'), 2);
  // An empty or null search text replaces nothing and returns 0.
  EXPECT_EQ(r.Replace(L"", L"y") + r.Replace(nullptr, L"y"), 0);
  // A null replacement deletes each match, so "a+b+c" becomes "abc".
  EXPECT_EQ(r.Replace(L"+", nullptr), 2);
  EXPECT_EQ(r.str(), L"abc");
  CString u(L"aXa");
  EXPECT_EQ(u.Replace(L"a", L"aa"), 2);  // a replacement is not searched again
  EXPECT_EQ(u.str(), L"aaXaa");

  CString v(L" \t\r\n ab c \t\r\n");
  // Spaces, tabs, CR and LF go from both ends, but the space inside "ab c" stays.
  EXPECT_EQ(v.Trim().str(), L"ab c");
  CString w(L"  x  ");
  EXPECT_EQ(w.TrimLeft().str(), L"x  ");
  CString blanks(L" \t ");
  EXPECT_TRUE(blanks.Trim().IsEmpty());
}

// Out-of-range counts and positions are clamped instead of failing. Mid(-2, 3) starts at 0 and
// keeps the count, giving "hel". Mid(4, INT_MAX) gives "o" without start plus count overflowing. A
// negative length for the constructors gives an empty string.
TEST(CString, BoundsAreSafe) {
  const CString s(L"hello");
  struct TCut {
    CString sGot;
    const wchar_t *pzExpected;
  } cuts[] = {{s.Left(2), L"he"},       {s.Left(-1), L""},          {s.Left(INT_MAX), L"hello"},
              {s.Right(3), L"llo"},     {s.Right(INT_MIN), L""},    {s.Right(99), L"hello"},
              {s.Mid(4), L"o"},         {s.Mid(6), L""},            {s.Mid(INT_MIN), L"hello"},
              {s.Mid(1, 2), L"el"},     {s.Mid(-2, 3), L"hel"},     {s.Mid(2, -1), L""},
              {s.Mid(4, INT_MAX), L"o"}, {s.Mid(INT_MAX, 1), L""},  {CString(L"abcdef", 3), L"abc"},
              {CString(L"abc", -1), L""}, {CString(L'-', 3), L"---"}, {CString(L'-', -3), L""}};
  for (const TCut &c : cuts) EXPECT_EQ(c.sGot.str(), c.pzExpected);
  // Reads outside 0..4 give L'\0' instead of reaching past the text; this holds for both GetAt and
  // operator[].
  EXPECT_EQ(s.GetAt(5), L'\0');
  EXPECT_EQ(s.GetAt(-1), L'\0');
  EXPECT_EQ(s[100], L'\0');
  CString t(L"abc");
  t.SetAt(1, L'X');
  // SetAt at 3 or -1 changes nothing, so only the write at 1 shows in "aXc".
  t.SetAt(3, L'Y');
  t.SetAt(-1, L'Y');
  EXPECT_EQ(t.str(), L"aXc");
}

TEST(CString, Utf8RoundTrip) {
  const std::string valid = "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80z";
  EXPECT_EQ(CString::fromUtf8(valid).str(), L"a\u00e9\u20ac\U0001F600z");
  // A value above the Unicode range can be held only where wchar_t has 32 bits. toUtf8 writes it
  // as the same three bytes it writes for a lone surrogate.
  if constexpr (sizeof(wchar_t) == 4) {
    EXPECT_EQ(CString(std::wstring(1, static_cast<wchar_t>(0x110000))).toUtf8(), "\xEF\xBF\xBD");
  }
  // These code points sit at the upper and lower edges of the two-byte and three-byte UTF-8
  // lengths.
  EXPECT_EQ(CString(L"\u07ff\u0800\uffff").toUtf8(), "\xDF\xBF\xE0\xA0\x80\xEF\xBF\xBF");
  // A surrogate that is no half of a pair is no character; a byte kept after a pair stays a byte.
  EXPECT_EQ(CString(std::wstring(1, wchar_t(0xD83D))).toUtf8(), "\xEF\xBF\xBD");
  EXPECT_EQ(CString::fromUtf8("\xF0\x9F\x98\x80\x80").toUtf8(), "\xF0\x9F\x98\x80\x80");
  // A byte that is not UTF-8 becomes U+DC00 + byte and comes back unchanged.
  EXPECT_EQ(CString::fromUtf8("\xC3\xA9\x80\xC3").str(), std::wstring({L'\u00e9', wchar_t(0xDC80), wchar_t(0xDCC3)}));
  EXPECT_EQ(CString::fromUtf8("\xED\xA0\x80").str(), std::wstring({wchar_t(0xDCED), wchar_t(0xDCA0), wchar_t(0xDC80)}));

  // Each entry must come back byte for byte, and every decoded unit must be either ASCII or 0xDC80
  // or above, which is an escaped byte; this check runs unit by unit. The "a\0b" entry is built
  // with an explicit length so that its zero byte is carried.
  const std::string invalid[] = {"\xC0\x80", "\xC1\xBF", "\xE0\x80\x80", "\xF0\x80\x80\x80", "ab\xE2\x82",
                                 "\xF0\x9F\x98", "\xED\xBF\xBF", "\xF4\x90\x80\x80", "\xF8", "\xE2\x28\xA1",
                                 std::string("a\0b", 3)};
  for (const std::string &bytes : invalid) {
    const CString s = CString::fromUtf8(bytes);
    EXPECT_EQ(s.toUtf8(), bytes) << testing::PrintToString(bytes);
    for (wchar_t c : s.str()) EXPECT_TRUE(static_cast<uint32_t>(c) < 0x80 || static_cast<uint32_t>(c) >= 0xDC80u);
  }
  // The fixed seed gives the same 5000 inputs on every run. Each input is 0 to 11 bytes long, and
  // about one byte in four is drawn from 0x80..0xBF, so continuation bytes are common and
  // sequences break in varied places.
  std::mt19937 rng(2024);
  for (int n = 0; n < 5000; ++n) {
    std::string bytes(rng() % 12, '\0');
    for (char &c : bytes) c = static_cast<char>(rng() % 4 == 0 ? 0x80 + rng() % 0x40 : rng() % 256);
    // ASSERT_EQ ends the test at the first mismatch and prints that input, instead of reporting up
    // to 5000 failures.
    ASSERT_EQ(CString::fromUtf8(bytes).toUtf8(), bytes) << testing::PrintToString(bytes);
  }
}
