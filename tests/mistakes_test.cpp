// The recorded programs. Each under tests/mistakes/ holds a mistake a user
// makes, its first line the options to check it with, and NAME.expected what
// check reports; each folder under examples/ holds a program, its options and
// what check and format print. Also the rule that check's verdict and format agree.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "robotconfig/checker/CheckContext.h"
#include "robotconfig/checker/RuleTable.h"
#include "fuzz/CheckerProperty.h"
#include "robotconfig/host/DeviceCatalog.h"
#include "robotconfig/host/HostMessages.h"
#include "robotconfig/host/Platform.h"
#include "tests/recorded_programs.h"
#include "tests/subprocess.h"

namespace {

namespace fs = std::filesystem;
using testing_support::readFile;
using testing_support::runRobotcfg;
using testing_support::TRunResult;

const fs::path kRoot = ROBOTCONFIG_SOURCE_DIR;

using testing_support::examples;
using testing_support::mistakes;
using testing_support::TCase;

// Every recorded mistake, then every example.
std::vector<TCase> mistakesAndExamples() {
  std::vector<TCase> cases = mistakes();
  const std::vector<TCase> more = examples();
  cases.insert(cases.end(), more.begin(), more.end());
  return cases;
}

// Runs robotcfg in the project root, as the recorded outputs were made.
TRunResult run(const std::string &sCommand, const TCase &c, const std::string &sExtra = {}) {
  std::vector<std::string> args{sCommand};
  if (!sExtra.empty()) args.push_back(sExtra);
  args.insert(args.end(), c.options.begin(), c.options.end());
  args.push_back(c.sFile);
  return runRobotcfg(args, {}, kRoot.string());
}

TEST(Mistakes, CheckReportsWhatIsRecorded) {
  const std::vector<TCase> cases = mistakes();
  ASSERT_GE(cases.size(), 60u);
  std::set<std::string> codesSeen{"RC902"};  // no program produces one: see UnwritableRecordIsAnError
  for (const TCase &c : cases) {
    SCOPED_TRACE(c.sFile);
    const std::string sExpected = readFile(kRoot / (c.sFile.substr(0, c.sFile.size() - 2) + ".expected"));
    const TRunResult check = run("check", c);
    EXPECT_EQ(check.sErr, sExpected);
    const bool bError = sExpected.find(": error: ") != std::string::npos;
    EXPECT_EQ(check.nExit, bError ? 1 : 0);
    for (size_t at = sExpected.find("[RC"); at != std::string::npos; at = sExpected.find("[RC", at + 1))
      codesSeen.insert(sExpected.substr(at + 1, 5));
    if (bError) codesSeen.insert("RC001");
  }
  // Every rule is shown by some mistake and documented.
  size_t nRules = 0;
  const TCheckRule *pRules = checkRules(nRules);
  const std::string sDocs = readFile(kRoot / "docs/DIAGNOSTICS.md");
  for (size_t i = 0; i < nRules; ++i) {
    EXPECT_NE(sDocs.find(std::string("\n## ") + pRules[i].pzCode + "\n"), std::string::npos) << pRules[i].pzCode;
    EXPECT_TRUE(codesSeen.count(pRules[i].pzCode)) << "no mistake shows " << pRules[i].pzCode;
  }
}

TEST(Examples, OutputsMatchTheRecordedOnes) {
  const std::vector<TCase> cases = examples();
  ASSERT_FALSE(cases.empty());
  for (const TCase &c : cases) {
    SCOPED_TRACE(c.sFile);
    const fs::path dir = kRoot / fs::path(c.sFile).parent_path();
    const std::string sExpectedCheck = readFile(dir / "expected-check.txt");
    const std::string sExpectedFormat = readFile(dir / "expected-format.c");
    const int nExit = sExpectedCheck.find(": error: ") != std::string::npos ? 1 : 0;
    const TRunResult check = run("check", c);
    EXPECT_EQ(check.sErr, sExpectedCheck);
    EXPECT_EQ(check.sOut, "");
    EXPECT_EQ(check.nExit, nExit);
    // format reports what check reports, and prints nothing when it refuses.
    const TRunResult format = run("format", c);
    EXPECT_EQ(format.sOut, sExpectedFormat);
    // The count of available fixes closes check's report only.
    EXPECT_EQ(format.sErr, sExpectedCheck.substr(0, std::min(sExpectedCheck.size(), sExpectedCheck.find("robotcfg: "))));
    EXPECT_EQ(format.nExit, nExit);
    EXPECT_EQ(nExit == 1, sExpectedFormat.empty());
  }
}

// check --fix writes what NAME.fixed holds (a mistake without one is left
// alone), a second --fix changes nothing, and a program whose every error
// had a safe fix checks without error once fixed.
TEST(Mistakes, FixesAreRecorded) {
  const testing_support::CTempDir folder;
  for (const TCase &c : mistakes()) {
    SCOPED_TRACE(c.sFile);
    const std::string sStem = c.sFile.substr(0, c.sFile.size() - 2);
    const std::string sCopy = folder.file(fs::path(c.sFile).filename().u8string());
    testing_support::writeFile(sCopy, readFile(kRoot / c.sFile));
    const TCase fixing{sCopy, c.options};
    const TRunResult fix = run("check", fixing, "--fix");
    const bool bRecorded = fs::exists(kRoot / (sStem + ".fixed"));
    EXPECT_EQ(readFile(sCopy), readFile(kRoot / (bRecorded ? sStem + ".fixed" : c.sFile)));
    if (!bRecorded) continue;
    const std::string sFixed = readFile(sCopy);
    EXPECT_EQ(run("check", fixing, "--fix").nExit, fix.nExit);
    EXPECT_EQ(readFile(sCopy), sFixed) << "a second --fix changed the program";
    // Every safe fix was applied: nothing left is marked fixable.
    EXPECT_EQ(fix.sErr.find("[*]"), std::string::npos) << fix.sErr;
  }
}

// What check passes, format writes; what format writes checks clean and formats to itself.
TEST(Mistakes, CheckCleanMeansFormatSettles) {
  const testing_support::CTempDir folder;
  for (const TCase &c : mistakesAndExamples()) {
    SCOPED_TRACE(c.sFile);
    if (run("check", c).nExit != 0) continue;
    const TRunResult format = run("format", c);
    ASSERT_EQ(format.nExit, 0) << format.sErr;
    // Named after the case: examples share a file name.
    std::string sName = c.sFile;
    std::replace(sName.begin(), sName.end(), '/', '-');
    const std::string sFormatted = folder.file(sName);
    testing_support::writeFile(sFormatted, format.sOut);
    const TCase again{sFormatted, c.options};
    const TRunResult check = run("check", again);
    EXPECT_EQ(check.nExit, 0) << check.sErr;
    // Port-order advice and a board the command line contradicts stay; anything else would be gone.
    std::istringstream lines(check.sErr);
    for (std::string sLine; std::getline(lines, sLine);)
      EXPECT_TRUE(sLine.find(": warning: ") == std::string::npos || sLine.find("[RC503]") != std::string::npos ||
                  sLine.find("[RC502]") != std::string::npos)
          << sLine;
    EXPECT_EQ(run("format", again, "--check").nExit, 0) << "formatting the formatted program changes it";
  }
}

// Selects the host as a case's options say (--platform, --board, --external-controllers).
void selectHostOf(const TCase &c) {
  int nKind = platformNxt;
  TControllerBoardType nBoard = -1;
  bool bExternal = false;
  for (size_t i = 0; i < c.options.size(); ++i) {
    const std::string &sOption = c.options[i];
    const std::string sValue = i + 1 < c.options.size() ? c.options[i + 1] : "";
    if (sOption == "--external-controllers") bExternal = true;
    for (int k = 1; sOption == "--platform" && k < kNumbOfPlatformKinds; ++k)
      if (const CPlatformType *pPlatform = getPlatformTypeForKind(k))
        if (CString(pPlatform->pKeyword).toUtf8() == sValue) nKind = k;
    if (sOption == "--board") nBoard = -2;
  }
  selectHostPlatform(nKind, -1, bExternal);
  for (size_t i = 0; nBoard == -2 && i + 1 < c.options.size(); ++i)
    if (c.options[i] == "--board")
      selectHostPlatform(nKind, getTypedefIndex(getArduinoCircuitBoardTypeMenuDefn(), CString::fromUtf8(c.options[i + 1]), true),
                         bExternal);
}

// What check passes keeps its whole configuration document through format,
// for every recorded mistake and example (the fuzz corpus replays check the same).
TEST(Mistakes, CheckCleanKeepsTheConfiguration) {
  for (const TCase &c : mistakesAndExamples()) {
    SCOPED_TRACE(c.sFile);
    CHostSelectionScope scope;
    selectHostOf(c);
    EXPECT_EQ(checker_property::promiseBroken(readFile(kRoot / c.sFile)), "");
  }
}

// The safety net behind the rules: a record whose block would be refused on
// reading (a board without port names holding a sensor) is an error at the
// line of the device, never a block written anyway.
TEST(Checker, UnwritableRecordIsAnError) {
  CHostSelectionScope scope;
  selectHostPlatform(platformArduino);
  CCapturingMessageSink quiet;
  const CProgramText program("#pragma config(Sensor, dgtl8, startButton, sensorTouch)\n");
  CHostRobotConfiguration config;
  readProgramConfiguration(config, program);
  config.settings.nCircuitBoardType = 0;
  CCheckContext context(config, program);
  TCheckedLine line;
  line.nLine = 1;
  line.nType = configTypeSensor;
  line.bAccepted = true;
  context.lines.push_back(line);
  checkRegeneratedBlock(context);
  ASSERT_EQ(context.findings.size(), 1u);
  EXPECT_EQ(context.findings[0].nRule, TRuleId::kBlockNotWritable);
  EXPECT_EQ(context.findings[0].nLine, 1);
  EXPECT_EQ(context.findings[0].sMessage,
            "the configuration cannot be written back: the regenerated line '#pragma config(Sensor, ,       startButton,    "
            "sensorTouch)' would be refused (Bad sensor device index ''); change this line or the lines it depends "
            "on (board, controllers)");
}

}  // namespace
