/*
 * Routes every message box call to the sink of the calling thread's host context, falling back to
 * one shared sink that prints to standard error. CCapturingMessageSink swaps itself into that
 * context's sink slot for its lifetime and puts the previous sink back when it ends. The date
 * helpers convert between ISO-style text and two packed decimal words.
 */
#include "robotconfig/host/HostMessages.h"

#include <cstdio>

const CString sEmptyString;

namespace {

class CStderrMessageSink : public CHostMessageSink {
 public:
  int showMessage(const THostMessage &message) override {
    std::fprintf(stderr, "warning: %s\n", message.sText.toUtf8().c_str());
    // Nobody is asked, so nobody chose to silence later warnings.
    return message.bNeverRepeatPrompt ? 0 : 1;
  }
};

// A function-local static, made on first use and shared by every thread and context that has no
// sink installed.
CStderrMessageSink &defaultSink() {
  static CStderrMessageSink sink;
  return sink;
}

/// The sink of the calling thread's host context.
CHostMessageSink *currentSink() {
  CHostMessageSink *pSink = hostMessageSinkSlot();
  return pSink ? pSink : &defaultSink();
}

// Parses exactly `nDigits` decimal digits at `pos`, advancing it.
bool readDigits(const CString &s, int &pos, int nDigits, uint32_t &value) {
  value = 0;
  for (int i = 0; i < nDigits; ++i, ++pos) {
    const wchar_t c = s.GetAt(pos);
    if (c < L'0' || c > L'9') return false;
    value = value * 10 + uint32_t(c - L'0');
  }
  return true;
}

}  // namespace

CHostMessageSink *setHostMessageSink(CHostMessageSink *pSink) {
  // When no sink is installed this returns the default sink, not null, so passing it back later
  // installs the stderr sink explicitly, which has the same effect.
  CHostMessageSink *pPrevious = currentSink();
  hostMessageSinkSlot() = pSink;
  return pPrevious;
}

// m_slot binds to the slot of the context current at construction, so the destructor restores that
// context even if another one is current by then.
CCapturingMessageSink::CCapturingMessageSink() : m_slot(hostMessageSinkSlot()), m_pPrevious(m_slot) { m_slot = this; }
CCapturingMessageSink::~CCapturingMessageSink() { m_slot = m_pPrevious; }

int CCapturingMessageSink::showMessage(const THostMessage &message) {
  messages.push_back(message);
  return message.bNeverRepeatPrompt ? nNeverRepeatAnswer : 1;
}

int myAppMessageBoxString(const CString &sText, unsigned nStyle) {
  THostMessage message;
  message.sText = sText;
  message.nStyle = nStyle;
  return currentSink()->showMessage(message);
}

int bNeverRepeatMessageBoxPrompt(const CString &sText) {
  THostMessage message;
  message.sText = sText;
  message.nStyle = kMessageStyleWarning;
  message.bNeverRepeatPrompt = true;
  return currentSink()->showMessage(message);
}

int systemMessageBox(const CString &sText, const CString &sTitle, unsigned nStyle) {
  THostMessage message;
  message.sText = sText;
  message.sTitle = sTitle;
  message.nStyle = nStyle;
  return currentSink()->showMessage(message);
}

void DateFieldFromCString(TDateField *pDate, const CString *pText) {
  if (!pDate) return;
  pDate->nDate = 0;
  pDate->nTime = 0;
  if (!pText) return;
  const CString &s = *pText;
  int pos = 0;
  uint32_t year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  // The || chain stops at the first mismatch, and both words stay 0.
  if (!readDigits(s, pos, 4, year) || s.GetAt(pos++) != L'-' || !readDigits(s, pos, 2, month) ||
      s.GetAt(pos++) != L'-' || !readDigits(s, pos, 2, day))
    return;
  // Any day from 1 to 31 passes in any month.
  if (month < 1 || month > 12 || day < 1 || day > 31) return;
  // With nothing after the date, hour, minute and second stay 0.
  if (pos < s.GetLength()) {
    if (s.GetAt(pos++) != L'T' || !readDigits(s, pos, 2, hour) || s.GetAt(pos++) != L':' ||
        !readDigits(s, pos, 2, minute) || s.GetAt(pos++) != L':' || !readDigits(s, pos, 2, second) ||
        pos != s.GetLength() || hour > 23 || minute > 59 || second > 59)
      return;
  }
  // Packs fields as decimal digits: month 12 and day 31 add 1231 to year times 10000.
  pDate->nDate = year * 10000 + month * 100 + day;
  pDate->nTime = hour * 10000 + minute * 100 + second;
}

void CStringFromDateField(CString *pText, const TDateField *pDate) {
  if (!pText) return;
  pText->Empty();
  if (!pDate || (pDate->nDate == 0 && pDate->nTime == 0)) return;
  pText->Format(L"%04u-%02u-%02u", pDate->nDate / 10000, pDate->nDate / 100 % 100, pDate->nDate % 100);
  if (pDate->nTime != 0)
    pText->AppendFormat(L"T%02u:%02u:%02u", pDate->nTime / 10000, pDate->nTime / 100 % 100, pDate->nTime % 100);
}
