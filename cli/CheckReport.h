// check and format through the checker: reading a program with its findings,
// and printing them as text, JSON or SARIF.
#pragma once

#include <string>

#include "cli/Options.h"
#include "cli/ReadProgram.h"
#include "robotconfig/checker/Render.h"

/// A program's findings as the tool reports them (--Werror applied); they
/// point into the session's text, so the session must outlive them.
TFileFindings reportedFindings(const robotconfig::session::CProgramSession &session, const std::string &sPath,
                               const TOptions &options);

/// Prints a program's findings as text on standard error; true when one is an error.
bool printProgramFindings(const robotconfig::session::CProgramSession &session, const std::string &sPath,
                          const TOptions &options);

/// True when the findings hold an error.
bool bHasErrors(const TFileFindings &findings);

/// Prints the findings of one file as text on standard error (-q and --show-source applied).
void printFindingsText(const TFileFindings &findings, const TOptions &options);

/// The check command: every file, one report in the chosen format.
int runCheckCommand(const TOptions &options);
