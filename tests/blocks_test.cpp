// Written blocks: each program under tests/blocks/ (first line "// options:
// ...") makes the record write the block in NAME.block, and that block
// writes itself. These are the writer's goldens, so they read and write
// through the record alone: some lines hold words the check refuses on
// purpose, to pin what the record keeps of them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "robotconfig/host/HostMessages.h"
#include "robotconfig/host/NetworkRegistry.h"
#include "robotconfig/host/Platform.h"
#include "robotconfig/program/HostConfiguration.h"
#include "robotconfig/program/ProgramText.h"
#include "robotconfig/program/StandardModelList.h"
#include "tests/recorded_programs.h"
#include "tests/subprocess.h"

namespace {

namespace fs = std::filesystem;
using testing_support::readFile;

/// Selects what a program's "// options:" line names.
void selectOptions(const std::string &sText) {
  const std::string kPrefix = "// options:";
  const std::vector<std::string> words =
      sText.rfind(kPrefix, 0) == 0
          ? testing_support::splitWords(sText.substr(kPrefix.size(), sText.find('\n') - kPrefix.size()))
          : std::vector<std::string>{};
  const THostSelection selection = testing_support::selectionOfOptions(words);
  selectHostPlatform(selection.nPlatformKind, selection.nBoard, selection.bExternalControllers);
}

/// The settled block the record writes for `sText`, read as the program at `sPath`.
std::string writtenBlock(const std::string &sText, const std::string &sPath) {
  CHostSelectionScope scope;
  CCapturingMessageSink quiet;
  Networking::clearRadioRegistries();
  selectOptions(sText);
  CHostRobotConfiguration config;
  config.setPathName(CString::fromUtf8(sPath));
  const CProgramText program(sText);
  for (const TConfigurationDiagnostic &refusal : readProgramConfiguration(config, program))
    ADD_FAILURE() << "line " << refusal.nLine << " refused: " << refusal.sMessage.toUtf8();
  // Generated from the selection the read started from, as the tool does.
  CHostSelectionScope fresh;
  selectOptions(sText);
  CString sBlock;
  EXPECT_TRUE(generateSettledBlock(config, sBlock));
  return encodeGeneratedBlock(sBlock, "\n");
}

TEST(Blocks, RecordWritesWhatIsRecorded) {
  if (!pStandardRobotModels) installHostStandardModelList();
  std::vector<fs::path> programs;
  for (const fs::directory_entry &entry : fs::directory_iterator(fs::path(ROBOTCONFIG_SOURCE_DIR) / "tests/blocks"))
    if (entry.path().extension() == ".c") programs.push_back(entry.path());
  std::sort(programs.begin(), programs.end());
  ASSERT_FALSE(programs.empty());
  for (const fs::path &program : programs) {
    SCOPED_TRACE(program.filename().string());
    const std::string sText = readFile(program.string());
    const std::string sFirst = writtenBlock(sText, program.string());
    const std::string sGolden = fs::path(program).replace_extension(".block").string();
    // `make goldens` rewrites the blocks; the diff is then reviewed like any change.
    if (std::getenv("ROBOTCONFIG_UPDATE_GOLDENS")) std::ofstream(sGolden, std::ios::binary) << sFirst;
    EXPECT_EQ(sFirst, readFile(sGolden));
    const std::string sOptions = sText.substr(0, sText.find('\n') + 1);
    EXPECT_EQ(writtenBlock(sOptions + sFirst, program.string()), sFirst);
  }
}

}  // namespace
