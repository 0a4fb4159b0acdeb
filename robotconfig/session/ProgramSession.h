// Layer session, the top of the library: the one road by which every front
// end (the tool's commands, the setup page, an editor) reads, checks, edits
// and writes a program. A session holds a program's text with everything the
// library says about it, and writes nothing that the check refuses.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "robotconfig/checker/Finding.h"
#include "robotconfig/checker/RuleSelection.h"
#include "robotconfig/host/HostContext.h"
#include "robotconfig/model/ConfigurationEdits.h"
#include "robotconfig/program/HostConfiguration.h"
#include "robotconfig/program/ProgramText.h"

namespace robotconfig::session {

/// How a session reads its program.
struct TSessionOptions {
  /// The platform, board and toggle every operation starts from; a board line
  /// of the program moves the board only while that program is read.
  THostSelection selection;
  /// The board was chosen on purpose: a program naming another one gets a warning, not a note.
  bool bBoardChosen = false;
  /// Say which other platforms read the program cleanly when several lines fail.
  bool bSuggestPlatforms = true;
  /// The rules reported; those whose errors make `format` lose data always are.
  TRuleSelection rules;
};

/// What applying a program's fixes gave.
struct TFixOutcome {
  std::string sBytes;      ///< the fixed program (the current text when nothing applied)
  size_t nApplied = 0;     ///< fixes applied, over every round
  /// Why a round of fixes was given up: its result still held an error one of
  /// its fixes meant to remove, or more errors than before.
  std::string sRefused;
};

/// One version of a program: its text and what the library made of it.
struct TProgramVersion {
  std::unique_ptr<CProgramText> pText;
  std::unique_ptr<CHostRobotConfiguration> pConfig;
  std::vector<TFinding> findings;                  ///< in line order, refusals included
  std::vector<TConfigurationDiagnostic> refused;   ///< the lines the readers refused
  int nErrors = 0;
  int nWarnings = 0;
  bool bWritable = false;     ///< no error, and the block settles
  std::string sWhyNot;        ///< why it is not writable ("" when it is)
  CString sSettledBlock;      ///< the block `format` writes (lines end in "\r\n"), when writable
  bool bHoldsBlock = false;   ///< the text already holds that block
};

/// A program, read and checked, with the edits made to it since.
class CProgramSession {
 public:
  /// Reads and checks `sBytes`, the program at `sPath` ("" for none; user
  /// model files are found beside it).
  CProgramSession(std::string sBytes, std::string sPath, const TSessionOptions &options);
  ~CProgramSession();
  CProgramSession(const CProgramSession &) = delete;
  CProgramSession &operator=(const CProgramSession &) = delete;

  const TSessionOptions &options() const { return m_options; }
  const std::string &path() const { return m_sPath; }

  /// The current version: the program as loaded, or after the last accepted edit batch.
  const TProgramVersion &current() const { return *m_versions.back(); }
  /// The program as loaded.
  const TProgramVersion &loaded() const { return *m_versions.front(); }
  const CProgramText &text() const { return *current().pText; }
  const CHostRobotConfiguration &configuration() const { return *current().pConfig; }
  const std::vector<TFinding> &findings() const { return current().findings; }
  bool bWritable() const { return current().bWritable; }
  const std::string &whyNotWritable() const { return current().sWhyNot; }

  /// The current text with its block regenerated, as `format` writes it;
  /// false with the reason (sWhy) when the check refuses the program.
  bool formattedText(std::string &sText, std::string &sWhy) const;
  /// The regenerated block alone in the program's line ending; false with the reason as above.
  bool generatedBlock(std::string &sBlock, std::string &sWhy) const;

  /// The current text with its fixes applied (the safe ones; the unsafe ones
  /// too when `bUnsafe`), checked again after each round and fixed again
  /// until nothing changes. A round whose result still holds an error a fix
  /// meant to remove, or more errors than before, is dropped, and the rounds
  /// stop there. The session itself does not change.
  TFixOutcome fixedText(bool bUnsafe) const;

  /// Applies one batch of edits through the record's setters. The batch is
  /// taken only when every edit is accepted, the edited block can be written
  /// and the edited program checks without error; the result is then empty
  /// and the edited program is the current version. Otherwise nothing
  /// changes and the result says why, one message per problem.
  std::vector<std::string> applyEdits(const std::vector<model::TEdit> &edits);
  /// Drops the last accepted batch; false when there is none.
  bool undo();
  /// Undo steps left: the accepted batches since loading, at most
  /// kMaxUndoSteps. Past that the oldest batches merge into the first step,
  /// which goes back to the loaded text (never forgotten).
  size_t editCount() const { return m_versions.size() - 1; }
  /// How many batches undo goes back at most: a long-running page keeps a bounded history.
  static constexpr size_t kMaxUndoSteps = 100;

  /// Runs `body` on this session's host selection, with messages captured, so
  /// that the record's queries (menus, valid ports) answer for its platform.
  template <class F>
  auto withHost(F &&body) const {
    const CHostEntry entry(*this);
    return body(configuration());
  }

 private:
  /// Installs the session's own host context for the calling thread, with its
  /// selection restored and messages captured, while it lives;
  /// `bFreshRadios` empties its radio registries first (for a read: radios an
  /// earlier read named are not this program's).
  class CHostEntry {
   public:
    explicit CHostEntry(const CProgramSession &session, bool bFreshRadios = false);
    ~CHostEntry();
    CHostEntry(const CHostEntry &) = delete;
    CHostEntry &operator=(const CHostEntry &) = delete;

   private:
    struct TState;
    std::unique_ptr<TState> m_pState;
  };

  /// Reads and checks `sBytes` into a new version.
  std::unique_ptr<TProgramVersion> readVersion(std::string sBytes) const;

  TSessionOptions m_options;
  /// The host state of this program alone (selection, radios, messages), so
  /// that sessions on different threads share nothing; one thread at a time.
  mutable CHostContext m_context;
  std::string m_sPath;
  std::vector<std::unique_ptr<TProgramVersion>> m_versions;
};

/// "LINE:COL: error: MESSAGE [CODE]" for each error finding of a version, for
/// front ends that refuse with the reasons in one list.
std::vector<std::string> errorMessages(const TProgramVersion &version);

}  // namespace robotconfig::session
