// robotcfg as a user runs it, from the transcripts (*.transcript) under tests/commands/.
// A case starts with "$ robotcfg ARGS" (optionally "... < FILE" for standard
// input), followed by "< " lines of standard input, "> " lines of standard
// output, "2> " lines of standard error and "? N", the exit status (0 when
// absent). Output not listed must be empty. Each runs in tests/commands/.
// posix-*.transcript hold what only POSIX systems have (such as /dev/stdin),
// windows-*.transcript what only Windows has (such as backslashes).
// With ROBOTCONFIG_UPDATE_GOLDENS set (`make goldens`) each transcript is
// rewritten with what the tool prints now, comments and commands kept.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/subprocess.h"

namespace {

namespace fs = std::filesystem;
using testing_support::readFile;

struct TCase {
  std::string sWhere, sArgs, sIn, sOut, sErr;
  int nExit = 0;
};

/// `sLine` without `sPrefix` and a following blank, plus a line end, when it starts so.
bool take(const std::string &sLine, const std::string &sPrefix, std::string &sTo) {
  if (sLine == sPrefix) return sTo += "\n", true;
  if (sLine.rfind(sPrefix + " ", 0) != 0) return false;
  sTo += sLine.substr(sPrefix.size() + 1) + "\n";
  return true;
}

/// `sText` as transcript lines, each line of it after `sPrefix` ("> " or "2> ", a bare prefix for an empty line).
std::string recorded(const std::string &sText, const std::string &sPrefix) {
  std::string sOut;
  std::istringstream lines(sText);
  for (std::string sLine; std::getline(lines, sLine);) sOut += sLine.empty() ? sPrefix + "\n" : sPrefix + " " + sLine + "\n";
  return sOut;
}

/// Runs a case and checks its output; returns the output as transcript lines.
std::string runCase(const fs::path &dir, const TCase &c) {
  SCOPED_TRACE(c.sWhere + ": $ robotcfg" + c.sArgs);
  std::string sArgs = c.sArgs, sIn = c.sIn;
  if (const size_t nAt = sArgs.find(" < "); nAt != std::string::npos) {
    sIn = readFile((dir / sArgs.substr(nAt + 3)).string());
    sArgs.erase(nAt);
  }
  const testing_support::TRunResult r = testing_support::runRobotcfg(testing_support::splitWords(sArgs), sIn, dir.string());
  EXPECT_EQ(r.sErr, c.sErr);
  EXPECT_EQ(r.sOut, c.sOut);
  EXPECT_EQ(r.nExit, c.nExit);
  return recorded(r.sOut, ">") + recorded(r.sErr, "2>") + (r.nExit != 0 ? "? " + std::to_string(r.nExit) + "\n" : "");
}


TEST(Commands, TranscriptsHold) {
#ifdef _WIN32
  const std::string sOtherSystem = "posix-";
#else
  const std::string sOtherSystem = "windows-";
#endif
  const fs::path dir = fs::path(ROBOTCONFIG_SOURCE_DIR) / "tests/commands";
  size_t nCases = 0;
  for (const fs::directory_entry &entry : fs::directory_iterator(dir)) {
    if (entry.path().extension() != ".transcript" || entry.path().filename().string().rfind(sOtherSystem, 0) == 0) continue;
    std::istringstream lines(readFile(entry.path().string()));
    TCase c;
    int nLine = 0;
    // The transcript as it is now: its own lines, each case's output recorded
    // anew where the case ends (its output lines stand together before that).
    std::string sRewritten;
    const auto finishCase = [&] {
      if (!c.sWhere.empty()) sRewritten += runCase(dir, c), ++nCases;
      c = TCase();
    };
    for (std::string sLine; std::getline(lines, sLine);) {
      ++nLine;
      if (sLine.rfind("$ robotcfg", 0) == 0) {
        finishCase();
        c.sWhere = entry.path().filename().string() + ":" + std::to_string(nLine);
        c.sArgs = sLine.substr(10);
        sRewritten += sLine + "\n";
      } else if (sLine.rfind("? ", 0) == 0) {
        c.nExit = std::stoi(sLine.substr(2));
      } else if (take(sLine, "<", c.sIn)) {
        sRewritten += sLine + "\n";
      } else if (!take(sLine, ">", c.sOut) && !take(sLine, "2>", c.sErr)) {
        EXPECT_TRUE(sLine.empty() || sLine[0] == '#') << entry.path() << ":" << nLine << ": " << sLine;
        // A blank or comment line ends the case's output.
        if (!c.sWhere.empty()) finishCase();
        sRewritten += sLine + "\n";
      }
    }
    finishCase();
    if (std::getenv("ROBOTCONFIG_UPDATE_GOLDENS")) std::ofstream(entry.path(), std::ios::binary) << sRewritten;
  }
  EXPECT_GE(nCases, 50u);
}

}  // namespace
