// Written blocks: each program under tests/blocks/ (first line "// options:
// ...") generates the block in NAME.block, and that block generates itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/subprocess.h"

namespace {

namespace fs = std::filesystem;
using testing_support::readFile;

TEST(Blocks, GenerateWritesWhatIsRecorded) {
  std::vector<fs::path> programs;
  for (const fs::directory_entry &entry : fs::directory_iterator(fs::path(ROBOTCONFIG_SOURCE_DIR) / "tests/blocks"))
    if (entry.path().extension() == ".c") programs.push_back(entry.path());
  std::sort(programs.begin(), programs.end());
  ASSERT_FALSE(programs.empty());
  for (const fs::path &program : programs) {
    SCOPED_TRACE(program.filename().string());
    const std::string sText = readFile(program.string());
    const std::string kPrefix = "// options:";
    std::vector<std::string> args{"generate"};
    if (sText.rfind(kPrefix, 0) == 0)
      for (const std::string &sWord : testing_support::splitWords(sText.substr(kPrefix.size(), sText.find('\n') - kPrefix.size())))
        args.push_back(sWord);
    // Named after the program, so that user models beside it are found.
    args.insert(args.end(), {"--stdin-filename", program.string(), "-"});
    const std::string sExpected = readFile(fs::path(program).replace_extension(".block").string());
    const testing_support::TRunResult first = testing_support::runRobotcfg(args, sText);
    EXPECT_EQ(first.nExit, 0) << first.sErr;
    EXPECT_EQ(first.sOut, sExpected);
    const testing_support::TRunResult again = testing_support::runRobotcfg(args, first.sOut);
    EXPECT_EQ(again.sOut, first.sOut);
  }
}

}  // namespace
