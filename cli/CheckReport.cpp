#include "cli/CheckReport.h"

#include <cstdio>
#include <memory>

#include "cli/Commands.h"
#include "cli/InputFiles.h"
#include "cli/Platform.h"
#include "cli/Terminal.h"
#include "cli/UnifiedDiff.h"
#include "robotconfig/checker/ProgramChecker.h"
#include "robotconfig/host/Platform.h"
#include "robotconfig/program/FileIO.h"

#ifndef ROBOTCONFIG_VERSION
#define ROBOTCONFIG_VERSION "0.1.0"
#endif

TFileFindings reportedFindings(const robotconfig::session::CProgramSession &session, const std::string &sPath,
                               const TOptions &options) {
  TFileFindings findings;
  findings.sFile = displayName(sPath);
  findings.pProgram = &session.text();
  findings.findings = session.findings();
  // Nothing chose the platform: say how to choose it once for a whole folder.
  if (bPlatformUnchosen(sPath, options))
    for (TFinding &finding : findings.findings)
      if (finding.nRule == TRuleId::kOtherPlatform)
        finding.sMessage += "; to set the platform of a folder, run 'robotcfg init --platform NAME' in it";
  if (options.bWarningsAreErrors)
    for (TFinding &finding : findings.findings)
      if (finding.nSeverity == TSeverity::kWarning) finding.nSeverity = TSeverity::kError;
  return findings;
}

bool printProgramFindings(const robotconfig::session::CProgramSession &session, const std::string &sPath,
                          const TOptions &options) {
  const TFileFindings findings = reportedFindings(session, sPath, options);
  printFindingsText(findings, options);
  return bHasErrors(findings);
}

bool bHasErrors(const TFileFindings &findings) {
  for (const TFinding &finding : findings.findings)
    if (finding.nSeverity == TSeverity::kError) return true;
  return false;
}

void printFindingsText(const TFileFindings &findings, const TOptions &options) {
  TTextOptions textOptions;
  // A caret excerpt helps a person at a terminal; logs and pipes get plain lines.
  textOptions.bShowSource = options.bShowSource || bIsTerminal(2);
  textOptions.bErrorsOnly = options.bQuiet;
  textOptions.bColour = bColourStderr();
  textOptions.bUnsafeFixes = options.bUnsafeFixes;
  const std::string sText = renderText(findings, textOptions);
  std::fwrite(sText.data(), 1, sText.size(), stderr);
}

namespace {

using robotconfig::session::CProgramSession;

// check --fix on one program: applies its fixes and writes the file when it
// changes (--diff: prints the change instead; standard input: prints the
// program), then returns the session of the program as fixed, so that what
// is left gets reported. Null after printing why the file could not be written.
std::unique_ptr<CProgramSession> fixProgram(std::unique_ptr<CProgramSession> pSession, const std::string &sPath,
                                            const TOptions &options, size_t &nFixed) {
  const robotconfig::session::TFixOutcome outcome = pSession->fixedText(options.bUnsafeFixes);
  if (!outcome.sRefused.empty())
    std::fprintf(stderr, "%s: fixes not applied: %s\n", displayName(sPath).c_str(), outcome.sRefused.c_str());
  const std::string &sBytes = pSession->text().bytes();
  if (outcome.sBytes == sBytes) return pSession;
  nFixed += outcome.nApplied;
  std::string sError;
  if (options.bDiff) {
    const std::string sDiff = unifiedDiff(sBytes, outcome.sBytes, displayName(sPath), bColourStdout());
    std::fwrite(sDiff.data(), 1, sDiff.size(), stdout);
  } else if (sPath == "-") {
    std::fwrite(outcome.sBytes.data(), 1, outcome.sBytes.size(), stdout);
  } else if (!writeFileAtomically(sPath, outcome.sBytes, sError)) {
    std::fprintf(stderr, "robotcfg: %s\n", sError.c_str());
    return nullptr;
  }
  return std::make_unique<CProgramSession>(outcome.sBytes, pSession->path(), pSession->options());
}

// Fixes of `findings` that --fix would apply, and those only --unsafe-fixes would.
void countFixes(const TFileFindings &findings, size_t &nSafe, size_t &nUnsafe) {
  for (const TFinding &finding : findings.findings) {
    if (bFixAvailable(finding, false)) ++nSafe;
    else if (bFixAvailable(finding, true)) ++nUnsafe;
  }
}

}  // namespace

int runCheckCommand(const TOptions &options) {
  int nStatus = kExitOk;
  size_t nFixed = 0, nSafe = 0, nUnsafe = 0;
  // Only a JSON or SARIF document needs every file's text and findings at the end;
  // text reports are printed file by file, so memory stays flat over any number of files.
  const bool bDocument = options.sReportFormat != "text";
  std::vector<std::unique_ptr<robotconfig::session::CProgramSession>> sessions;
  std::vector<TFileFindings> reports;
  for (size_t i = 0; i < options.files.size(); ++i) {
    std::unique_ptr<robotconfig::session::CProgramSession> pSession = openProgram(options.files[i], options);
    if (!pSession) {
      nStatus = kExitUsage;
      continue;
    }
    if (options.bFix) pSession = fixProgram(std::move(pSession), options.files[i], options, nFixed);
    if (!pSession) {
      nStatus = kExitUsage;
      continue;
    }
    TFileFindings findings = reportedFindings(*pSession, options.files[i], options);
    if (bDocument) sessions.push_back(std::move(pSession));
    if (bHasErrors(findings) && nStatus == kExitOk) nStatus = kExitRejected;
    // --diff shows changes and fails as format --diff does.
    if (options.bFix && options.bDiff && nFixed > 0 && nStatus == kExitOk) nStatus = kExitRejected;
    countFixes(findings, nSafe, nUnsafe);
    if (options.sReportFormat == "text") printFindingsText(findings, options);
    if (options.bQuiet) {
      std::vector<TFinding> kept;
      for (TFinding &finding : findings.findings)
        if (finding.nSeverity == TSeverity::kError) kept.push_back(std::move(finding));
      findings.findings = std::move(kept);
    }
    if (bDocument) reports.push_back(std::move(findings));
  }
  if (options.sReportFormat == "text" && !options.bQuiet) {
    if (nFixed > 0 && !options.bDiff)
      std::fprintf(stderr, "robotcfg: %zu %s applied\n", nFixed, nFixed == 1 ? "fix" : "fixes");
    // What --fix would do next; with --unsafe-fixes the unsafe ones are counted with the others.
    const size_t nOffered = options.bUnsafeFixes ? nSafe + nUnsafe : nSafe;
    const size_t nHidden = options.bUnsafeFixes ? 0 : nUnsafe;
    if (nOffered > 0)
      std::fprintf(stderr, "robotcfg: [*] %zu %s available with --fix%s\n", nOffered, nOffered == 1 ? "fix" : "fixes",
                   options.bUnsafeFixes ? " --unsafe-fixes" : "");
    if (nHidden > 0)
      std::fprintf(stderr, "robotcfg: %zu more with --unsafe-fixes\n", nHidden);
  }
  std::string sDocument;
  if (options.sReportFormat == "json") sDocument = renderJson(reports);
  if (options.sReportFormat == "sarif") sDocument = renderSarif(reports, ROBOTCONFIG_VERSION);
  std::fwrite(sDocument.data(), 1, sDocument.size(), stdout);
  return nStatus;
}
