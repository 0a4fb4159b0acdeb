// The commands that set a project up: init and completion.
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "cli/Commands.h"
#include "cli/Help.h"
#include "robotconfig/host/CString.h"
#include "robotconfig/host/DeviceCatalog.h"
#include "robotconfig/host/Platform.h"

// Prints the completion script for the shell named by the first word after the command;
// parseOptions accepts only bash, zsh or fish as that word.
int runCompletion(const TOptions &options) {
  std::fputs(completionScript(options.files.front()).c_str(), stdout);
  return kExitOk;
}

int runInit(const TOptions &options) {
  const char *pzPath = "robotcfg.toml";
  std::error_code error;
  // symlink_status counts a dangling link as existing, and an error in the check counts too,
  // because its type is then none rather than not_found; either way nothing is overwritten.
  if (std::filesystem::symlink_status(pzPath, error).type() != std::filesystem::file_type::not_found) {
    std::fprintf(stderr, "robotcfg: %s exists; it is kept\n", pzPath);
    return kExitUsage;
  }
  // The kind is --platform, ROBOTCFG_PLATFORM or the default nxt; a kind with no platform type or
  // keyword is written as "nxt".
  const CPlatformType *pPlatform = getPlatformTypeForKind(options.nPlatformKind);
  std::string sBoard;
  // The board line is written only for --board, using the board's keyword; otherwise, or when the
  // board has no keyword, it stays a commented example.
  if (options.bBoardGiven)
    for (const TDeviceTypeMenuItem *pRow = getArduinoCircuitBoardTypeMenuDefn(); pRow && pRow->nPlatformMask != 0; ++pRow)
      if (pRow->nValue == options.nBoard && pRow->pzKeyword && *pRow->pzKeyword) sBoard = CString(pRow->pzKeyword).toUtf8();
  std::string sText =
      "# robotcfg project file: it applies to the programs in this folder and the\n"
      "# folders below it, unless one of them has a robotcfg.toml of its own.\n"
      "# Options on the command line override it.\n"
      "\n"
      "# The platform: a name (nxt, vexpic, vexi2c, arduino, ...) or a number 0..14.\n"
      "platform = \"" + (pPlatform && pPlatform->pKeyword ? CString(pPlatform->pKeyword).toUtf8() : std::string("nxt")) +
      "\"\n"
      "\n"
      "# The controller board chosen in the IDE (default: the platform's own board).\n" +
      (sBoard.empty() ? std::string("# board = \"typeCktBoardUno\"\n") : "board = \"" + sBoard + "\"\n") +
      "\n"
      "# \"External Motor/Servo Controllers\".\n"
      "external-controllers = " + (options.bExternalControllers ? "true" : "false") + "\n"
      "\n"
      "# File extensions taken from folders.\n"
      "# extensions = [\".c\"]\n"
      "\n"
      "# Glob patterns of paths (relative to this file's folder) that are skipped.\n"
      "# exclude = [\"build/**\", \"vendor/**\"]\n"
      "\n"
      "# Rules reported, by code or prefix (default: all); errors that would make\n"
      "# format lose data are reported whatever these say.\n"
      "# select = [\"RC\"]\n"
      "# extend-select = []\n"
      "# ignore = [\"RC106\"]\n"
      "\n"
      "# Rules not reported for some paths (glob patterns as in exclude).\n"
      "# [per-file-ignores]\n"
      "# \"legacy/*\" = [\"RC4\"]\n";
  // Binary mode keeps the '\n' line ends on Windows too.
  std::ofstream out(pzPath, std::ios::binary);
  out << sText;
  out.close();
  // The check comes after close so that a failed final flush is reported as well.
  if (!out) {
    std::fprintf(stderr, "robotcfg: cannot write %s\n", pzPath);
    return kExitUsage;
  }
  if (!options.bQuiet) std::printf("wrote %s\n", pzPath);
  return kExitOk;
}
