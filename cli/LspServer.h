// `robotcfg lsp`, apart from any stream: the server takes the JSON-RPC
// messages read together and returns the messages to send, so that the
// protocol can be tested and fuzzed without a client.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "cli/LspText.h"
#include "cli/Options.h"
#include "robotconfig/session/ProgramSession.h"

/// One open document: the client's text and the session that checked it.
struct TLspDocument {
  std::string sUri;
  std::string sPath;  ///< the file it stands for ("" for an unsaved buffer)
  int nVersion = 0;
  std::unique_ptr<CLspText> pText;
  /// The session of the text as it is; null until the text is checked again.
  std::unique_ptr<robotconfig::session::CProgramSession> pSession;
  int nPublishedVersion = -1;  ///< the version whose diagnostics the client has
};

class CLspServer {
 public:
  /// `options` are the command line's (platform, board, --config, ...).
  explicit CLspServer(const TOptions &options);
  ~CLspServer();

  /// Handles messages read together, in order: a cancellation among them
  /// cancels an earlier request not yet answered, and diagnostics go out once,
  /// at the end, for each changed document's last version. Returns the
  /// message bodies to send.
  std::vector<std::string> handle(const std::vector<std::string> &messages);
  /// The answer to a frame that could not be read.
  std::vector<std::string> framingError(const std::string &sError);

  /// True after the exit notification; the process then ends with exitCode().
  bool bExited() const { return m_bExited; }
  int exitCode() const { return m_bShutdown ? 0 : 1; }

 private:
  using json = nlohmann::json;

  /// The result of a request, or an error code with its message.
  struct TAnswer {
    json result;
    int nError = 0;
    std::string sError;
  };

  /// Handles one message; answers are added to `m_out`.
  void dispatch(const json &message, const std::set<std::string> &cancelled);
  TAnswer request(const std::string &sMethod, const json &params);
  void notification(const std::string &sMethod, const json &params);

  json initialize(const json &params);
  void applySettings(const json &settings);
  void openDocument(const json &params);
  void changeDocument(const json &params);
  void closeDocument(const json &params);
  /// Marks every open document for a new check (a project file or a setting changed).
  void recheckAll();
  /// The document a request names; null when it is not open.
  TLspDocument *documentOf(const json &params);
  /// Checks the document's text when it changed since its last check.
  robotconfig::session::CProgramSession &sessionOf(TLspDocument &document);
  void publishDiagnostics(TLspDocument &document);
  /// Publishes the diagnostics of every document changed since the last publication.
  void publishChanged();

  /// A quick fix of a finding: a title and the edits that make it.
  struct TFix {
    std::string sTitle;
    bool bPreferred = false;  ///< safe: the one correction the user evidently meant
    json edits = json::array();
  };

  json diagnostics(TLspDocument &document);
  json diagnosticOf(const TFinding &finding, const TLspDocument &document) const;
  /// The fixes a finding offers: today each suggested word in place of the word found.
  std::vector<TFix> fixesOf(const TFinding &finding, const TLspDocument &document) const;
  json completion(TLspDocument &document, const TLspPosition &position);
  json hover(TLspDocument &document, const TLspPosition &position);
  json codeActions(TLspDocument &document, const json &range);
  json formatting(TLspDocument &document);
  json documentSymbols(TLspDocument &document);

  /// A range of 1-based line and column to the line's end (column 0: the whole line).
  json rangeFromColumn(const CLspText &text, int nLine, int nColumn, int nEndLine, int nEndColumn) const;
  json position(const TLspPosition &at) const;
  /// The edits that turn the document's text into `sNew`, as protocol text edits.
  json textEdits(const TLspDocument &document, const std::string &sNew) const;
  /// A workspace edit of one document.
  json workspaceEdit(const TLspDocument &document, const json &edits) const;

  void send(const json &message);
  void log(const std::string &sMessage, int nType = 3);

  TOptions m_options;
  bool m_bInitialized = false;
  bool m_bShutdown = false;
  bool m_bExited = false;
  TPositionEncoding m_nEncoding = TPositionEncoding::kUtf16;
  bool m_bDocumentChanges = false;  ///< the client takes versioned workspace edits
  bool m_bWatchRegistration = false;  ///< the client registers file watchers on request
  std::string m_sProjectError;     ///< the last bad project file's message, said once
  std::string m_sRulesUrl;          ///< where docs/DIAGNOSTICS.md is; "" for no links
  int m_nNextRequestId = 1;
  std::map<std::string, TLspDocument> m_documents;
  std::set<std::string> m_changed;  ///< documents whose diagnostics are due
  std::vector<std::string> m_out;
};

/// The path of a file URI ("" for other schemes).
std::string pathOfFileUri(const std::string &sUri);
