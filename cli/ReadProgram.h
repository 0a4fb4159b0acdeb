// Reading programs for the commands: each file becomes a program session on
// the platform its command line and project file select.
#pragma once

#include <memory>
#include <string>

#include "cli/Options.h"
#include "robotconfig/host/HostMessages.h"
#include "robotconfig/session/ProgramSession.h"

/// Prints the library's messages as warnings of the file being read, while it lives.
class CWarningPrinter : public CHostMessageSink {
 public:
  explicit CWarningPrinter(std::string sFile);
  ~CWarningPrinter() override;
  CWarningPrinter(const CWarningPrinter &) = delete;
  CWarningPrinter &operator=(const CWarningPrinter &) = delete;

  /// Prints the message on one line; never silences later warnings.
  int showMessage(const THostMessage &message) override;

 private:
  std::string m_sFile;
  CHostMessageSink *m_pPrevious;
};

/// The name a path is reported under ("<stdin>" for "-", unless named).
std::string displayName(const std::string &sPath);
/// Names the program read from "-" (--stdin-filename); "" for none.
void setStdinFilename(const std::string &sName);
/// Where a program counts as being, for the files it names and its project
/// file: its path, or the --stdin-filename name for "-" ("" when none).
std::string programPath(const std::string &sPath);

/// Reads the program at `sPath` ("-": standard input) and checks it on the
/// selection its command line and project file give; null after printing
/// why the file cannot be read.
std::unique_ptr<robotconfig::session::CProgramSession> openProgram(const std::string &sPath, const TOptions &options);
