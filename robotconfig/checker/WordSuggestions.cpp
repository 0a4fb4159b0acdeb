#include "robotconfig/checker/WordSuggestions.h"

#include <algorithm>
#include <cwctype>
#include <tuple>

#include "robotconfig/host/CString.h"

namespace {

// `s` in lower case, into `sLower` (whose storage is reused).
void lowerCaseInto(const std::wstring &s, std::wstring &sLower) {
  sLower.assign(s);
  for (wchar_t &c : sLower) c = c < 0x80 ? wchar_t(c >= L'A' && c <= L'Z' ? c + 32 : c) : wchar_t(std::towlower(wint_t(c)));
}

std::wstring lowerCase(const std::wstring &s) {
  std::wstring sLower;
  lowerCaseInto(s, sLower);
  return sLower;
}

/// Makes each character of `s` one unit: with a 16-bit wchar_t a surrogate
/// pair becomes U+FFFD (it matches no keyword either way), so that distances
/// count characters as they do where wchar_t holds any character.
void oneUnitPerCharacter(std::wstring &s) {
  if constexpr (kWideIsUtf16) {
    size_t nOut = 0;
    for (size_t i = 0; i < s.size(); ++i, ++nOut) {
      const bool bPair = robotconfig_detail::bPairAt(s, i);
      s[nOut] = bPair ? wchar_t(0xFFFD) : s[i];
      if (bPair) ++i;
    }
    s.resize(nOut);
  }
}

size_t commonPrefix(const std::wstring &a, const std::wstring &b) {
  size_t n = 0;
  while (n < a.size() && n < b.size() && a[n] == b[n]) ++n;
  return n;
}

// Edit distance with neighbour swaps, in three rolling rows kept in `rows`.
size_t editDistanceIn(const std::wstring &a, const std::wstring &b, std::vector<size_t> &rows) {
  const size_t n = a.size(), m = b.size();
  rows.assign(3 * (m + 1), 0);
  size_t *pBefore = rows.data(), *pLast = pBefore + (m + 1), *pRow = pLast + (m + 1);
  for (size_t j = 0; j <= m; ++j) pLast[j] = j;
  for (size_t i = 1; i <= n; ++i) {
    pRow[0] = i;
    for (size_t j = 1; j <= m; ++j) {
      const size_t nCost = a[i - 1] == b[j - 1] ? 0 : 1;
      pRow[j] = std::min({pLast[j] + 1, pRow[j - 1] + 1, pLast[j - 1] + nCost});
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) pRow[j] = std::min(pRow[j], pBefore[j - 2] + 1);
    }
    std::swap(pBefore, pLast);
    std::swap(pLast, pRow);
  }
  return pLast[m];
}

}  // namespace

size_t editDistance(const std::wstring &a, const std::wstring &b) {
  std::vector<size_t> rows;
  if constexpr (kWideIsUtf16) {
    std::wstring sA = a, sB = b;
    oneUnitPerCharacter(sA);
    oneUnitPerCharacter(sB);
    return editDistanceIn(sA, sB, rows);
  }
  return editDistanceIn(a, b, rows);
}

std::vector<std::wstring> closestWords(const std::wstring &sWord, const std::vector<std::wstring> &candidates,
                                       size_t nMax) {
  std::wstring sLower = lowerCase(sWord);
  std::wstring sOther;
  for (const std::wstring &sCandidate : candidates) {
    lowerCaseInto(sCandidate, sOther);
    if (sOther == sLower) return {sCandidate};
  }
  // From here on lengths and distances count characters.
  oneUnitPerCharacter(sLower);
  // Words longer than any keyword are no typing slips; comparing them costs for nothing.
  if (sLower.empty() || sLower.size() > 64) return {};
  const size_t nLimit = std::max<size_t>(2, sLower.size() / 4);
  const size_t nPrefixNeeded = std::max<size_t>(6, sLower.size() >= 2 ? sLower.size() - 2 : 0);
  std::vector<std::tuple<size_t, size_t, std::wstring>> ranked;  // distance, -prefix, word
  std::vector<size_t> rows;
  for (const std::wstring &sCandidate : candidates) {
    lowerCaseInto(sCandidate, sOther);
    oneUnitPerCharacter(sOther);
    const size_t nPrefix = commonPrefix(sLower, sOther);
    // The distance is at least the difference in length: skip what cannot be close.
    const size_t nLengthGap = sOther.size() > sLower.size() ? sOther.size() - sLower.size() : sLower.size() - sOther.size();
    if (nLengthGap > nLimit && nPrefix < nPrefixNeeded) continue;
    const size_t nDistance = editDistanceIn(sLower, sOther, rows);
    if (nDistance <= nLimit || nPrefix >= nPrefixNeeded)
      ranked.emplace_back(nDistance, sOther.size() - std::min(nPrefix, sOther.size()), sCandidate);
  }
  std::sort(ranked.begin(), ranked.end());
  std::vector<std::wstring> best;
  for (const auto &entry : ranked) {
    if (best.size() >= nMax) break;
    if (std::find(best.begin(), best.end(), std::get<2>(entry)) == best.end()) best.push_back(std::get<2>(entry));
  }
  return best;
}
