/*
 * Turns a command-line path into a program session: reads its bytes, picks its host selection and
 * whether a board was chosen, and names "-" after --stdin-filename. While a CWarningPrinter lives,
 * library messages print to stderr as warnings of its file; its destructor restores the sink it
 * replaced, so nested printers must end in reverse order.
 */
#include "cli/ReadProgram.h"

#include <cstdio>
#include <utility>

#include "cli/InputFiles.h"
#include "robotconfig/program/FileIO.h"

CWarningPrinter::CWarningPrinter(std::string sFile)
    : m_sFile(std::move(sFile)), m_pPrevious(setHostMessageSink(this)) {}

CWarningPrinter::~CWarningPrinter() { setHostMessageSink(m_pPrevious); }

int CWarningPrinter::showMessage(const THostMessage &message) {
  // A message box's paragraphs become one line, as compilers print them.
  CString sText(message.sText);
  // Paragraph breaks go first: "A\n \nB" becomes "A B", whereas replacing single newlines first
  // would leave "A   B".
  sText.Replace(L"\n \n", L" ");
  sText.Replace(L'\n', L' ');
  std::fprintf(stderr, "%s: warning: %s\n", m_sFile.c_str(), sText.toUtf8().c_str());
  return 0;
}

namespace {
std::string &stdinFilename() {
  // One name shared by setStdinFilename, displayName and programPath; empty until set.
  static std::string sName;
  return sName;
}
}  // namespace

void setStdinFilename(const std::string &sName) { stdinFilename() = sName; }

std::string displayName(const std::string &sPath) {
  if (sPath != "-") return sPath;
  return stdinFilename().empty() ? "<stdin>" : stdinFilename();
}

std::string programPath(const std::string &sPath) { return sPath == "-" ? stdinFilename() : sPath; }

std::unique_ptr<robotconfig::session::CProgramSession> openProgram(const std::string &sPath, const TOptions &options) {
  std::string sBytes, sError;
  // The error is printed here and null returned, so callers print nothing more.
  if (!readProgramFile(sPath, sBytes, sError)) {
    std::fprintf(stderr, "robotcfg: %s\n", sError.c_str());
    return nullptr;
  }
  robotconfig::session::TSessionOptions sessionOptions;
  sessionOptions.selection = hostSelectionForProgram(sPath, options);
  sessionOptions.bBoardChosen = bBoardChosen(sPath, options);
  return std::make_unique<robotconfig::session::CProgramSession>(std::move(sBytes), programPath(sPath),
                                                                 sessionOptions);
}
