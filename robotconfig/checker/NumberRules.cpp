// Numbers in configuration lines: the readers convert them without a word
// about what does not fit, so 300 becomes a servo position of 44 and 4.5
// becomes 0. Every numeric position is checked against the range its field
// holds and the form its reader reads.
#include <algorithm>
#include <climits>
#include <cwctype>

#include "robotconfig/checker/CheckContext.h"

namespace {

// How a position's reader reads its text.
enum class TNumberForm {
  kDecimal,       ///< an optional sign and decimal digits
  kDecimalOrHex,  ///< decimal digits, or "0x" and hexadecimal digits
  kSerialNumber,  ///< up to 16 hexadecimal digits, "0x" allowed
  kDate,          ///< YYYY-MM-DD, optionally THH:MM:SS
};

// One numeric position of a keyword, with the range its field holds.
struct TNumberField {
  TConfigTypes nType;
  int nFirstParm, nLastParm;
  const char *pzField;       ///< what the number is, with its article
  long long nMin, nMax;
  TNumberForm nForm;
  const wchar_t *pzWord;     ///< a word the position takes instead of a number; null when none
};

// The numeric positions. The PID settings are four bytes and four 16-bit words
// in the order B1, B2, W1, B3, B4, W2, W3, W4; a network number of 0xFFFF
// means "no network", so the definition would vanish.
constexpr TNumberField kNumberFields[] = {
    {configTypeServoPosition, 2, 9, "a servo position", 0, 255, TNumberForm::kDecimal, nullptr},
    {configTypeMotorPidSetting, 2, 3, "a PID setting byte", 0, 255, TNumberForm::kDecimal, nullptr},
    {configTypeMotorPidSetting, 4, 4, "a PID setting word", 0, 65535, TNumberForm::kDecimal, nullptr},
    {configTypeMotorPidSetting, 5, 6, "a PID setting byte", 0, 255, TNumberForm::kDecimal, nullptr},
    {configTypeMotorPidSetting, 7, 9, "a PID setting word", 0, 65535, TNumberForm::kDecimal, nullptr},
    {configTypeDriveTrainWheels, 1, 5, "a wheel size", 0, 65535, TNumberForm::kDecimal, L"None"},
    {configTypeMemorySize, 1, 2, "a stream size", -1, 65535, TNumberForm::kDecimal, L"auto"},
    {configTypeMemorySize, 3, 3, "a task stack size", -1, 4096, TNumberForm::kDecimal, L"auto"},
    {configTypeCpuParameters, 2, 2, "a clock speed in Hz", 1, INT_MAX, TNumberForm::kDecimal, nullptr},
    {configTypeNetworkDefinition, 4, 4, "a network number", 0, 0xFFFE, TNumberForm::kDecimalOrHex, nullptr},
    {configTypeNetworkDefinition, 5, 5, "a radio channel", 0, 0xFF, TNumberForm::kDecimalOrHex, nullptr},
    {configTypeNetworkDefinition, 6, 6, "a serial number", 0, 0, TNumberForm::kSerialNumber, nullptr},
    {configTypeNetworkDefinition, 7, 7, "a date", 0, 0, TNumberForm::kDate, nullptr},
    {configTypeNetworkNode, 2, 2, "a serial number", 0, 0, TNumberForm::kSerialNumber, nullptr},
    {configTypeNetworkNode, 3, 3, "a date", 0, 0, TNumberForm::kDate, nullptr},
    {configTypeNetworkNode, 4, 4, "a hardware version", 0, 0xFFFFFFFFll, TNumberForm::kDecimalOrHex, nullptr},
};

// The I2C address a Sensor line may give after its type.
constexpr TNumberField kI2CAddressField = {configTypeSensor, 4, 6, "an I2C address", 0, 255, TNumberForm::kDecimal,
                                           nullptr};
// A NetworkNode line as written back has its hardware version third.
constexpr TNumberField kNodeVersionField = {configTypeNetworkNode, 3, 3, "a hardware version", 0, 0xFFFFFFFFll,
                                            TNumberForm::kDecimalOrHex, nullptr};

// True for a decimal digit.
bool bIsDigit(wchar_t c) { return c >= L'0' && c <= L'9'; }

// The value of a hexadecimal digit; -1 for any other character.
int hexDigit(wchar_t c) {
  if (bIsDigit(c)) return c - L'0';
  if (c >= L'a' && c <= L'f') return c - L'a' + 10;
  if (c >= L'A' && c <= L'F') return c - L'A' + 10;
  return -1;
}

// Reads digits of `nBase` from `pos`; false when there are none. Stops adding at a value past any field.
bool readDigits(const std::wstring &s, size_t &pos, int nBase, long long &nValue) {
  const size_t nStart = pos;
  nValue = 0;
  for (; pos < s.size(); ++pos) {
    const int nDigit = nBase == 16 ? hexDigit(s[pos]) : (bIsDigit(s[pos]) ? s[pos] - L'0' : -1);
    if (nDigit < 0) break;
    if (nValue <= (LLONG_MAX - nDigit) / nBase / 2) nValue = nValue * nBase + nDigit;
    else nValue = LLONG_MAX / 2;
  }
  return pos > nStart;
}

// "0..255": the range a field holds.
std::string rangeText(const TNumberField &field) {
  return std::to_string(field.nMin) + ".." + std::to_string(field.nMax);
}

// Days of a month (1..12) in a year of the Gregorian calendar.
int daysInMonth(long long nYear, long long nMonth) {
  constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool bLeap = (nYear % 4 == 0 && nYear % 100 != 0) || nYear % 400 == 0;
  return nMonth == 2 && bLeap ? 29 : kDays[nMonth - 1];
}

// True when `s` is a date the date field keeps: YYYY-MM-DD[THH:MM:SS] that the calendar has.
bool bIsCalendarDate(const std::wstring &s) {
  long long n[6] = {};
  const size_t kWidths[6] = {4, 2, 2, 2, 2, 2};
  const wchar_t kSeparators[6] = {0, L'-', L'-', L'T', L':', L':'};
  size_t pos = 0;
  int nParts = 0;
  for (; nParts < 6 && pos < s.size(); ++nParts) {
    if (nParts > 0 && s[pos++] != kSeparators[nParts]) return false;
    const size_t nStart = pos;
    if (!readDigits(s, pos, 10, n[nParts]) || pos - nStart != kWidths[nParts]) return false;
  }
  if (pos != s.size() || (nParts != 3 && nParts != 6)) return false;
  if (n[1] < 1 || n[1] > 12 || n[2] < 1 || n[2] > daysInMonth(n[0], n[1])) return false;
  return n[3] <= 23 && n[4] <= 59 && n[5] <= 59;
}

// What is wrong with `sText` in `field`; "" when nothing. `sSuggestion` gets a
// word that the position reads as the user probably meant, when there is one.
std::string numberProblem(const TNumberField &field, const CString &sText, std::string &sSuggestion) {
  const std::wstring &s = sText.str();
  const std::string sWord = quoted(sText);
  if (s.empty() || (field.pzWord && sText == field.pzWord)) return "";
  const std::string sWhat = field.pzField;
  if (field.nForm == TNumberForm::kDate) {
    if (bIsCalendarDate(s)) return "";
    return sWord + " is not a date the calendar has; " + sWhat + " is written YYYY-MM-DD (month 01..12, day 01..31), "
           "optionally followed by THH:MM:SS";
  }
  if (field.nForm == TNumberForm::kSerialNumber) {
    size_t pos = s.size() > 2 && s[0] == L'0' && (s[1] == L'x' || s[1] == L'X') ? 2 : 0;
    const size_t nStart = pos;
    long long nIgnored = 0;
    readDigits(s, pos, 16, nIgnored);
    if (pos == s.size() && pos > nStart && pos - nStart <= 16) return "";
    return sWord + " is not " + sWhat + ": write 1 to 16 hexadecimal digits";
  }
  const std::string sRange = sWhat + " is a whole number " + rangeText(field);
  size_t pos = 0;
  const bool bNegative = !s.empty() && s[0] == L'-';
  if (!s.empty() && (s[0] == L'-' || s[0] == L'+')) ++pos;
  long long nValue = 0;
  const bool bHex = s.size() > pos + 2 && s[pos] == L'0' && (s[pos + 1] == L'x' || s[pos + 1] == L'X');
  if (bHex) {
    size_t nAt = pos + 2;
    const bool bDigits = readDigits(s, nAt, 16, nValue);
    if (bNegative) nValue = -nValue;
    if (bDigits && nAt == s.size() && field.nForm == TNumberForm::kDecimal) {
      if (nValue >= field.nMin && nValue <= field.nMax) sSuggestion = std::to_string(nValue);
      return sWord + " is hexadecimal, which this position does not read; " + sRange + " in decimal";
    }
    if (bDigits && nAt == s.size() && !bNegative) {
      if (nValue <= field.nMax && nValue >= field.nMin) return "";
      return sWord + " does not fit " + sWhat + " (" + rangeText(field) + ")";
    }
    return sWord + " is not a number; " + sRange;
  }
  if (!readDigits(s, pos, 10, nValue)) return sWord + " is not a number; " + sRange;
  if (bNegative) nValue = -nValue;
  if (pos < s.size()) {
    if (s[pos] == L'.' || s[pos] == L',') return sWord + " is a fraction; " + sRange;
    // A letter O or l typed for a digit.
    std::wstring sDigits = s;
    for (wchar_t &c : sDigits) c = c == L'O' || c == L'o' ? L'0' : c == L'l' || c == L'I' ? L'1' : c;
    size_t nAt = bNegative || s[0] == L'+' ? 1 : 0;
    long long nFixed = 0;
    if (readDigits(sDigits, nAt, 10, nFixed) && nAt == sDigits.size()) {
      if (bNegative) nFixed = -nFixed;
      if (nFixed >= field.nMin && nFixed <= field.nMax) sSuggestion = utf8(sDigits);
    }
    return sWord + " has letters after its digits; " + sRange;
  }
  if (field.nForm == TNumberForm::kDecimalOrHex && (bNegative || s[0] == L'+'))
    return sWord + " does not fit " + sWhat + " (" + rangeText(field) + ")";
  if (nValue < field.nMin || nValue > field.nMax)
    return sWord + " does not fit " + sWhat + " (" + rangeText(field) + "); the block would not keep it";
  return "";
}

// True when a Sensor parameter looks like a number (the I2C column).
bool bLooksNumeric(const CString &sWord) {
  const std::wstring &s = sWord.str();
  const size_t n = !s.empty() && (s[0] == L'-' || s[0] == L'+') ? 1 : 0;
  return n < s.size() && bIsDigit(s[n]);
}

// The field of parameter `nParm` of `line`; null when the position holds no number.
const TNumberField *fieldOf(const TCheckedLine &line, int nParm) {
  if (line.nType == configTypeSensor)
    return nParm >= 4 && bLooksNumeric(line.parms.sParms[size_t(nParm)]) ? &kI2CAddressField : nullptr;
  // The written NetworkNode line: name, serial number, hardware version.
  if (line.nType == configTypeNetworkNode && nParm == 3 && line.parms.sParms[4].IsEmpty() &&
      line.parms.sParms[3].Find(L'-') < 0)
    return &kNodeVersionField;
  for (const TNumberField &field : kNumberFields)
    if (field.nType == line.nType && nParm >= field.nFirstParm && nParm <= field.nLastParm) return &field;
  return nullptr;
}

}  // namespace

bool findNumberProblem(const TCheckedLine &line, int &nParm, std::string &sMessage, std::string &sSuggestion) {
  for (int n = 1; n < line.parms.nNumbOfParms && n < kMaxConfigTokens; ++n) {
    const TNumberField *pField = fieldOf(line, n);
    if (!pField) continue;
    sSuggestion.clear();
    sMessage = numberProblem(*pField, line.parms.sParms[size_t(n)], sSuggestion);
    if (sMessage.empty()) continue;
    nParm = n;
    return true;
  }
  return false;
}

void checkLineNumbers(CCheckContext &context, TCheckedLine &line) {
  for (int n = 1; n < line.parms.nNumbOfParms && n < kMaxConfigTokens; ++n) {
    const TNumberField *pField = fieldOf(line, n);
    if (!pField) continue;
    std::string sSuggestion;
    const std::string sMessage = numberProblem(*pField, line.parms.sParms[size_t(n)], sSuggestion);
    if (sMessage.empty()) continue;
    TFinding &finding = context.report(line, TRuleId::kBadNumber, n, {sMessage});
    if (!sSuggestion.empty()) finding.suggestions.push_back(sSuggestion);
  }
  // A number left out reads as 0; where 0 does not fit, the block would write a value it cannot keep.
  for (const TNumberField &field : kNumberFields) {
    if (field.nType != line.nType || field.nMin <= 0) continue;
    for (int n = field.nFirstParm; n <= field.nLastParm; ++n) {
      if (n < line.parms.nNumbOfParms && !line.parms.sParms[size_t(n)].IsEmpty()) continue;
      const std::string sWhat = std::string(field.pzField).substr(2);  // without its article
      context.report(line, TRuleId::kBadNumber, std::max(0, std::min(n, line.parms.nNumbOfParms - 1)),
                     {"the line gives no " + sWhat + ": it reads as 0, which does not fit (" + rangeText(field) + ")"});
    }
  }
}
