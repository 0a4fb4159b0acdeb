/*
 * Holds a program as a stack of checked versions: the loaded text first, then one version per
 * accepted edit batch. Each version is produced by reading and checking the text, and then
 * deciding whether its configuration block can be written back and why not. Every library call
 * runs inside a CHostEntry, which installs the session's own host context with the chosen
 * selection and captured messages. Edits and fixes work on copies and are rechecked as whole new
 * versions, so a refusal leaves the session unchanged. The loaded version is never removed, which
 * lets undo always return to it.
 */
#include "robotconfig/session/ProgramSession.h"

#include "robotconfig/checker/Fixes.h"
#include "robotconfig/checker/ProgramChecker.h"
#include "robotconfig/host/HostMessages.h"
#include "robotconfig/host/NetworkRegistry.h"
#include "robotconfig/host/Platform.h"
#include "robotconfig/program/StandardModelList.h"

namespace robotconfig::session {

struct CProgramSession::CHostEntry::TState {
  // Members are constructed in declaration order, so the context scope exists before the capturing
  // sink and is destroyed after it.
  explicit TState(CHostContext &context) : scope(context) {}
  CHostContextScope scope;
  CCapturingMessageSink quiet;
};

CProgramSession::CHostEntry::CHostEntry(const CProgramSession &session, bool bFreshRadios)
    : m_pState(std::make_unique<TState>(session.m_context)) {
  // Every operation starts from the selection: a board line moved the board only while it was read.
  session.m_context.select(session.m_options.selection);
  // The radios a read registers belong to the program: writing its network lines needs them.
  if (bFreshRadios) Networking::clearRadioRegistries();
  // The reference model list belongs to a thread, and a session may move between threads.
  installHostStandardModelList();
}

// Defined here because TState is complete only in this file, which unique_ptr's deleter needs.
CProgramSession::CHostEntry::~CHostEntry() = default;

CProgramSession::CProgramSession(std::string sBytes, std::string sPath, const TSessionOptions &options)
    : m_options(options), m_context(options.selection), m_sPath(std::move(sPath)) {
  // The loaded version becomes element 0 of the history, which undo and trimming leave in place.
  m_versions.push_back(readVersion(std::move(sBytes)));
}

CProgramSession::~CProgramSession() = default;

std::unique_ptr<TProgramVersion> CProgramSession::readVersion(std::string sBytes) const {
  auto pVersion = std::make_unique<TProgramVersion>();
  TProgramVersion &version = *pVersion;
  version.pText = std::make_unique<CProgramText>(std::move(sBytes));
  version.pConfig = std::make_unique<CHostRobotConfiguration>();
  version.pConfig->setPathName(CString::fromUtf8(m_sPath));
  // A read empties the radio registries, so radios named by an earlier read do not leak into this
  // program.
  const CHostEntry entry(*this, true);
  TCheckOptions checkOptions;
  checkOptions.bBoardChosen = m_options.bBoardChosen;
  checkOptions.bSuggestPlatforms = m_options.bSuggestPlatforms;
  checkOptions.pRules = &m_options.rules;
  TCheckResult result = checkProgram(*version.pConfig, *version.pText, checkOptions);
  version.findings = std::move(result.findings);
  version.refused = std::move(result.refused);
  version.nErrors = result.nErrors;
  version.nWarnings = result.nWarnings;
  if (version.nErrors > 0) {
    // One error gives "the check reports 1 error; ...", more give the plural.
    version.sWhyNot = "the check reports " + std::to_string(version.nErrors) +
                      (version.nErrors == 1 ? " error" : " errors") + "; nothing is written until it is fixed";
    return pVersion;
  }
  // When the check already settled the block, its result is used as is.
  if (result.bBlockSettled) {
    version.sSettledBlock = std::move(result.sSettledBlock);
    version.bHoldsBlock = result.bBlockHeld;
    version.bWritable = true;
    return pVersion;
  }
  // The check settled the block from the board the program moved to; the
  // block must settle from the board every read starts from.
  const CHostEntry fresh(*this);
  // The block is generated on a copy, so the stored configuration keeps what the reader produced.
  CHostRobotConfiguration copy(*version.pConfig);
  std::vector<TConfigurationDiagnostic> refusedAgain;
  if (generateSettledBlock(copy, version.sSettledBlock, &refusedAgain, version.pText.get(), &version.bHoldsBlock)) {
    version.bWritable = true;
  } else if (refusedAgain.empty()) {
    version.sWhyNot = "the configuration cannot be written: each regeneration of the block gives another; "
                      "change the board, controller or I2C lines the others depend on";
  } else {
    version.sWhyNot = "the configuration cannot be written back: a regenerated line would be refused (" +
                      refusedAgain.front().sMessage.toUtf8() + ")";
  }
  return pVersion;
}

bool CProgramSession::formattedText(std::string &sText, std::string &sWhy) const {
  const TProgramVersion &version = current();
  if (!version.bWritable) {
    sWhy = version.sWhyNot;
    return false;
  }
  // When the text already holds the settled block it is returned unchanged; otherwise only the
  // block is replaced.
  sText = version.bHoldsBlock ? version.pText->bytes() : replaceConfigurationBlock(*version.pText, version.sSettledBlock);
  return true;
}

bool CProgramSession::generatedBlock(std::string &sBlock, std::string &sWhy) const {
  const TProgramVersion &version = current();
  if (!version.bWritable) {
    sWhy = version.sWhyNot;
    return false;
  }
  sBlock = encodeGeneratedBlock(version.sSettledBlock, version.pText->lineEnding());
  return true;
}

std::vector<std::string> CProgramSession::applyEdits(const std::vector<model::TEdit> &edits) {
  const TProgramVersion &base = current();
  // A program with errors is not edited; the reasons follow a leading explanation line.
  if (base.nErrors > 0) {
    std::vector<std::string> messages = errorMessages(base);
    messages.insert(messages.begin(), "the program has errors; fix them in the file before editing it");
    return messages;
  }
  // Edits go to a copy, so a refused batch leaves the current version untouched.
  CHostRobotConfiguration edited(*base.pConfig);
  CString sBlock;
  {
    const CHostEntry entry(*this);
    std::vector<std::string> refused = model::applyEdits(edited, edits);
    if (!refused.empty()) return refused;
    if (!generateSettledBlock(edited, sBlock)) return {model::kUnsettledEditsMessage};
  }
  // The edited program is reread and checked from its text, not trusted from the edited record.
  std::unique_ptr<TProgramVersion> pNext = readVersion(replaceConfigurationBlock(*base.pText, sBlock));
  if (pNext->nErrors > 0) {
    std::vector<std::string> messages = errorMessages(*pNext);
    messages.insert(messages.begin(), "the edit would leave an error in the program; nothing changed");
    return messages;
  }
  m_versions.push_back(std::move(pNext));
  // Past kMaxUndoSteps batches the oldest edit (index 1) is dropped, keeping the loaded version:
  // with 100 steps, the 102nd entry trims the history back to 101.
  if (m_versions.size() > kMaxUndoSteps + 1) m_versions.erase(m_versions.begin() + 1);
  return {};
}

namespace {

// Rounds of fixing before giving up: each round's fixes can uncover the next
// finding on a line (a misspelt type hid its misspelt mode), but never many.
constexpr int kMaxFixRounds = 4;

// Where column `nColumn` of line `nLine` stands once the applied fixes'
// edits before it on that line have changed their stretches' lengths.
int shiftedColumn(const TProgramVersion &before, const std::vector<size_t> &applied, int nLine, int nColumn) {
  // Only edits on the same line that end at or before the column count, excluding an empty
  // insertion exactly at it.
  int nShift = 0;
  for (size_t nIndex : applied)
    for (const TTextEdit &edit : before.findings[nIndex].fix->edits)
      if (edit.nLine == nLine && edit.nEndColumn <= nColumn && !(edit.nColumn == nColumn && edit.nEndColumn == nColumn)) {
        const std::wstring sNew = CString::fromUtf8(edit.sReplacement).str();
        // The shift is the replacement's width less the replaced stretch: columns 5 to 8 replaced
        // by text whose columnOfIndex at its end is 6 shift by 6-1-3=2.
        nShift += columnOfIndex(sNew, sNew.size()) - 1 - (edit.nEndColumn - edit.nColumn);
      }
  return nColumn + nShift;
}

// The first error of `after` that one of the fixes applied to `before` (their
// indexes in `applied`) meant to remove: the same rule still errs at the same place.
const TFinding *errorLeftBehind(const TProgramVersion &before, const std::vector<size_t> &applied,
                                const TProgramVersion &after) {
  for (size_t nIndex : applied) {
    const TFinding &fixed = before.findings[nIndex];
    // Only fixes for errors are checked; a warning that remains is not a refusal.
    if (fixed.nSeverity != TSeverity::kError) continue;
    const int nColumn = shiftedColumn(before, applied, fixed.nLine, fixed.nColumn);
    for (const TFinding &finding : after.findings)
      if (finding.nSeverity == TSeverity::kError && finding.nLine == fixed.nLine && finding.nRule == fixed.nRule &&
          finding.nColumn == nColumn)
        return &finding;
  }
  return nullptr;
}

}  // namespace

TFixOutcome CProgramSession::fixedText(bool bUnsafe) const {
  TFixOutcome outcome;
  outcome.sBytes = text().bytes();
  // pBefore points at the session's current version or at pHeld, which keeps the last accepted
  // round alive.
  const TProgramVersion *pBefore = &current();
  std::unique_ptr<TProgramVersion> pHeld;
  for (int nRound = 0; nRound < kMaxFixRounds; ++nRound) {
    std::string sFixed;
    std::vector<size_t> applied;
    const size_t nApplied = applyFixes(*pBefore->pText, pBefore->findings, bUnsafe, sFixed, &applied);
    // A round with nothing to apply ends the loop, so the result is the last accepted text.
    if (nApplied == 0) break;
    std::unique_ptr<TProgramVersion> pAfter = readVersion(sFixed);
    // A refused round is discarded, and outcome keeps the previous round's text and count.
    if (const TFinding *pLeft = errorLeftBehind(*pBefore, applied, *pAfter)) {
      outcome.sRefused = "line " + std::to_string(pLeft->nLine) + ": a fix leaves its error: " + pLeft->sMessage +
                         " [" + pLeft->code() + "]";
      break;
    }
    if (pAfter->nErrors > pBefore->nErrors) {
      outcome.sRefused = "the fixes would add errors";
      break;
    }
    outcome.sBytes = std::move(sFixed);
    outcome.nApplied += nApplied;
    pHeld = std::move(pAfter);
    pBefore = pHeld.get();
  }
  return outcome;
}

bool CProgramSession::undo() {
  if (m_versions.size() < 2) return false;
  m_versions.pop_back();
  return true;
}

// Each error becomes "line N: message [code]", with the line prefix left out when the line is 0 or
// below.
std::vector<std::string> errorMessages(const TProgramVersion &version) {
  std::vector<std::string> messages;
  for (const TFinding &finding : version.findings) {
    if (finding.nSeverity != TSeverity::kError) continue;
    std::string sWhere;
    if (finding.nLine > 0) sWhere = "line " + std::to_string(finding.nLine) + ": ";
    messages.push_back(sWhere + finding.sMessage + " [" + finding.code() + "]");
  }
  return messages;
}

}  // namespace robotconfig::session
