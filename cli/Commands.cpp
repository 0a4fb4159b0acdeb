/*
 * Runs the check, format and generate commands over the files named on the command line, each
 * through a program session from openProgram. check is handed straight to runCheckCommand. format
 * and generate first print the program's findings and leave a program with an error alone, then
 * ask the session for its formatted text or generated block. format goes on through every file and
 * keeps the worst status, where a usage or I/O failure outranks a rejection.
 */
#include "cli/Commands.h"

#include <cstdio>

#include "cli/CheckReport.h"
#include "cli/InputFiles.h"
#include "cli/ReadProgram.h"
#include "cli/Terminal.h"
#include "cli/UnifiedDiff.h"
#include "robotconfig/program/FileIO.h"
#include "robotconfig/host/Platform.h"

namespace {

void writeStdout(const std::string &sBytes) { std::fwrite(sBytes.data(), 1, sBytes.size(), stdout); }

}  // namespace

int runCheck(const TOptions &options) { return runCheckCommand(options); }

int runFormat(const TOptions &options) {
  int nStatus = kExitOk;
  // A usage failure always replaces the status, while a rejection only replaces success. So a
  // rejected file followed by an unreadable one ends in kExitUsage, and an unreadable file
  // followed by a rejected one stays at kExitUsage.
  auto fail = [&nStatus](int nCode) {
    if (nCode == kExitUsage || nStatus == kExitOk) nStatus = nCode;
  };
  for (const std::string &sPath : options.files) {
    const std::unique_ptr<robotconfig::session::CProgramSession> pSession = openProgram(sPath, options);
    if (!pSession) {
      fail(kExitUsage);
      continue;
    }
    // A line the checker finds wrong would be lost or changed by regenerating the block.
    if (printProgramFindings(*pSession, sPath, options)) {
      fail(kExitRejected);
      continue;
    }
    std::string sFormatted, sWhy;
    // The session can still refuse to format a program whose check passed; its reason is printed
    // and the file counts as rejected.
    if (!pSession->formattedText(sFormatted, sWhy)) {
      std::fprintf(stderr, "%s: error: %s\n", displayName(sPath).c_str(), sWhy.c_str());
      fail(kExitRejected);
      continue;
    }
    const std::string &sBytes = pSession->text().bytes();
    const bool bChanges = sFormatted != sBytes;
    // With --check nothing is written. A file whose block would change is reported, and also
    // listed with --list, and counts as rejected.
    if (options.bCheckOnly) {
      if (bChanges) {
        std::fprintf(stderr, "%s: configuration block is not in generated form\n", displayName(sPath).c_str());
        if (options.bList) std::printf("%s\n", displayName(sPath).c_str());
        fail(kExitRejected);
      }
      continue;
    }
    if (options.bInPlace) {
      std::string sError;
      // An unchanged file is never rewritten; a failed write is an I/O failure, not a rejection.
      if (bChanges && !writeFileAtomically(sPath, sFormatted, sError)) {
        std::fprintf(stderr, "robotcfg: %s\n", sError.c_str());
        fail(kExitUsage);
        continue;
      }
      if (bChanges && options.bList) std::printf("%s\n", displayName(sPath).c_str());
      if (bChanges && options.bVerbose) std::fprintf(stderr, "reformatted %s\n", displayName(sPath).c_str());
    } else if (options.bDiff || options.bList) {
      // Shows what would change, changes nothing, and fails as --check does.
      if (!bChanges) continue;
      if (options.bList) std::printf("%s\n", displayName(sPath).c_str());
      if (options.bDiff) writeStdout(unifiedDiff(sBytes, sFormatted, displayName(sPath), bColourStdout()));
      fail(kExitRejected);
    } else {
      // With none of --in-place, --diff or --list, the formatted text goes to standard output even
      // when it equals the input.
      writeStdout(sFormatted);
    }
  }
  return nStatus;
}

int runGenerate(const TOptions &options) {
  // Only the first file is read, and front() needs at least one file in the list.
  const std::string &sPath = options.files.front();
  const std::unique_ptr<robotconfig::session::CProgramSession> pSession = openProgram(sPath, options);
  if (!pSession) return kExitUsage;
  if (printProgramFindings(*pSession, sPath, options)) return kExitRejected;
  std::string sBlock, sWhy;
  if (!pSession->generatedBlock(sBlock, sWhy)) {
    std::fprintf(stderr, "%s: error: %s\n", displayName(sPath).c_str(), sWhy.c_str());
    return kExitRejected;
  }
  writeStdout(sBlock);
  return kExitOk;
}
