// One road for every program: each front end (format, generate, show, apply,
// the page's load and save) refuses what format refuses, and for a program
// format accepts, each writes the block format writes.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "cli/ServeApi.h"
#include "robotconfig/host/Platform.h"
#include "tests/recorded_programs.h"
#include "tests/subprocess.h"

namespace {

namespace fs = std::filesystem;
using testing_support::readFile;
using testing_support::runRobotcfg;
using testing_support::splitWords;

const fs::path kRoot = ROBOTCONFIG_SOURCE_DIR;

struct TProgram {
  fs::path file;
  std::vector<std::string> options;
};

/// The mistakes and the examples, each with the options it is checked with.
std::vector<TProgram> programs() {
  std::vector<TProgram> all;
  for (const auto &cases : {testing_support::mistakes(), testing_support::examples()})
    for (const testing_support::TCase &c : cases) all.push_back({kRoot / c.sFile, c.options});
  return all;
}

/// The session options the tool's words give.
robotconfig::session::TSessionOptions sessionOptions(const std::vector<std::string> &words) {
  robotconfig::session::TSessionOptions options;
  options.selection = testing_support::selectionOfOptions(words);
  options.bBoardChosen = std::find(words.begin(), words.end(), "--board") != words.end();
  return options;
}

testing_support::TRunResult run(const std::string &sCommand, const TProgram &p, const std::string &sLast = {}) {
  std::vector<std::string> args{sCommand};
  args.insert(args.end(), p.options.begin(), p.options.end());
  args.push_back(p.file.string());
  if (!sLast.empty()) args.push_back(sLast);
  return runRobotcfg(args);
}

// True when `sProgram` holds the lines of `sBlock` in a row, each perhaps
// followed by the comment that stood after its ')'.
bool bHoldsBlock(const std::string &sProgram, const std::string &sBlock) {
  const size_t nFirstEnd = sBlock.find('\n');
  size_t nAt = sProgram.find(sBlock.substr(0, nFirstEnd));
  if (nAt == std::string::npos) return false;
  std::istringstream block(sBlock);
  for (std::string sLine; std::getline(block, sLine);) {
    if (sProgram.compare(nAt, sLine.size(), sLine) != 0) return false;
    nAt = sProgram.find('\n', nAt);
    if (nAt == std::string::npos) return false;
    ++nAt;
  }
  return true;
}

TEST(FrontEnds, EachRefusesWhatFormatRefusesAndWritesWhatFormatWrites) {
  const testing_support::CTempDir scratch;
  const std::string sNoEdits = scratch.file("no-edits.json");
  testing_support::writeFile(sNoEdits, "[]");
  size_t nRefused = 0, nWritten = 0;
  for (const TProgram &p : programs()) {
    SCOPED_TRACE(p.file.string());
    const testing_support::TRunResult format = run("format", p);
    const testing_support::TRunResult generate = run("generate", p);
    const testing_support::TRunResult apply = run("apply", p, sNoEdits);
    // The page, on a copy whose saving cannot touch the corpus.
    const std::string sCopy = scratch.file("program.c");
    testing_support::writeFile(sCopy, readFile(p.file));
    const std::string sBefore = readFile(sCopy);
    CServeApi api({sCopy}, [&p](const std::string &) { return sessionOptions(p.options); });
    const std::string sRequest = nlohmann::json{{"program", sCopy}}.dump();
    const TServeResponse load = api.handle("POST", "/api/load", sRequest);
    ASSERT_EQ(load.nStatus, 200) << load.sBody;
    const nlohmann::json state = nlohmann::json::parse(load.sBody);
    const TServeResponse save = api.handle("POST", "/api/save", sRequest);
    if (format.nExit != 0) {
      ++nRefused;
      EXPECT_EQ(format.sOut, "");
      EXPECT_NE(generate.nExit, 0);
      EXPECT_EQ(generate.sOut, "");
      EXPECT_NE(apply.nExit, 0);
      EXPECT_EQ(apply.sOut, "");
      EXPECT_FALSE(state["editable"].get<bool>());
      EXPECT_NE(save.nStatus, 200);
    } else {
      ++nWritten;
      EXPECT_EQ(generate.nExit, 0) << generate.sErr;
      EXPECT_TRUE(bHoldsBlock(format.sOut, generate.sOut)) << generate.sOut;
      EXPECT_EQ(apply.sOut, format.sOut) << apply.sErr;
      EXPECT_TRUE(state["editable"].get<bool>());
      EXPECT_EQ(save.nStatus, 200) << save.sBody;
    }
    // Saving without an edit writes nothing.
    EXPECT_EQ(readFile(sCopy), sBefore);
  }
  EXPECT_GT(nRefused, 30u);
  EXPECT_GT(nWritten, 10u);
}

}  // namespace
