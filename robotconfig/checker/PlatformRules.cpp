// When many lines fail, the file is often for another platform: say which
// platforms (and boards) read it without errors.
#include <set>

#include "robotconfig/checker/CheckContext.h"
#include "robotconfig/checker/RuleTable.h"
#include "robotconfig/host/HostMessages.h"
#include "robotconfig/host/Platform.h"

namespace {

// Lines with an error before a hint is worth the extra reads.
constexpr int kFailingLinesForHint = 2;
// Configuration lines beyond which the reads on every platform cost too much:
// real blocks hold a few dozen. The hint reads each other platform once, up
// to its first failing line, so it costs at most this many lines a platform.
constexpr size_t kMaxLinesForHint = 1000;

}  // namespace

void suggestOtherPlatforms(CCheckContext &context, const CProgramText &program) {
  std::set<int> failingLines;
  for (const TFinding &finding : context.findings) {
    if (finding.nSeverity != TSeverity::kError || finding.nLine <= 0) continue;
    // A misspelt pragma or a line in a comment fails on every platform: no other reads the file cleanly.
    if (finding.nRule == TRuleId::kMisspeltPragma || finding.nRule == TRuleId::kLineInComment) return;
    failingLines.insert(finding.nLine);
  }
  if (int(failingLines.size()) < kFailingLinesForHint || context.nConfigLines > kMaxLinesForHint) return;
  const int nCurrent = pToggles->getPlatformKind();
  const bool bToggle = pToggles->bIsToggleEnabled(kToggleExternalControllers, kToggleQueryLevel) != 0;
  std::string sClean;
  for (int nKind = 1; nKind < kNumbOfPlatformKinds; ++nKind) {
    if (nKind == nCurrent) continue;
    const CPlatformType *pPlatform = getPlatformTypeForKind(nKind);
    if (!pPlatform) continue;
    CHostSelectionScope scope;
    selectHostPlatform(nKind, -1, bToggle);
    if (!bLinesPassOnCurrentPlatform(program)) continue;
    if (!sClean.empty()) sClean += ", ";
    sClean += utf8(pPlatform->pPlatformParms->pPlatformName) + " (--platform " + utf8(pPlatform->pKeyword) + ")";
  }
  if (sClean.empty()) return;
  context.findings.push_back(ruleFinding(TRuleId::kOtherPlatform, 0, 0,
                                         {std::to_string(failingLines.size()),
                                          utf8(pPlatformData->pPlatformParms->pPlatformName), sClean}));
}
