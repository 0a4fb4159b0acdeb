// What the library accepts comes back whole: a program is read, its block
// written, the block read again; the two records compare the same and the
// second writing gives the same text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "robotconfig/host/HostMessages.h"
#include "robotconfig/host/Platform.h"
#include "robotconfig/program/HostConfiguration.h"
#include "robotconfig/program/ProgramText.h"
#include "robotconfig/program/StandardModelList.h"
#include "tests/subprocess.h"

namespace {

std::string messagesOf(const std::vector<TConfigurationDiagnostic> &diagnostics) {
  std::string s;
  for (const TConfigurationDiagnostic &d : diagnostics) s += std::to_string(d.nLine) + ": " + d.sMessage.toUtf8() + "\n";
  return s;
}

/// The block `rec` writes, as UTF-8 with "\n" line ends.
std::string blockOf(CRobotConfigurationBasic &rec) {
  CString sText;
  rec.buildSourceCodeForConfiguration(sText, false);
  return encodeGeneratedBlock(sText, "\n");
}

/// Reads `sProgram` into `first`, writes it, reads the block into `second`
/// and checks that both records and both writings agree; returns the block.
std::string roundTrip(const std::string &sProgram, CHostRobotConfiguration &first, CHostRobotConfiguration &second) {
  const std::vector<TConfigurationDiagnostic> refused = readProgramConfiguration(first, CProgramText(sProgram));
  EXPECT_TRUE(refused.empty()) << messagesOf(refused);
  const std::string sBlock = blockOf(first);
  const std::vector<TConfigurationDiagnostic> again = readProgramConfiguration(second, CProgramText(sBlock));
  EXPECT_TRUE(again.empty()) << messagesOf(again) << sBlock;
  EXPECT_EQ(first.compareConfiguration(second), configCompareSame) << sBlock;
  EXPECT_EQ(blockOf(second), sBlock);
  return sBlock;
}

class LosslessRoundTrip : public ::testing::Test {
 protected:
  CHostSelectionScope scope;
  CHostStandardModelScope models;
};

// Configurations that used to come back different are written blocks under
// tests/blocks/ (quoted names, drive numbers, legacy types, claimed pins).

TEST_F(LosslessRoundTrip, WordsWithANulInsideAreNotTheWord) {
  selectHostPlatform(platformArduino);
  static const char kProgram[] =
      "#pragma config(MemorySize\0zz, 100, 100, 100)\n"
      "#pragma config(Sensor, dgtl2, bump, sensorTouch\0zz)\n";
  CHostRobotConfiguration rec;
  const std::vector<TConfigurationDiagnostic> refused =
      readProgramConfiguration(rec, CProgramText(std::string(kProgram, sizeof kProgram - 1)));
  ASSERT_EQ(refused.size(), 1u) << messagesOf(refused);
  EXPECT_EQ(refused[0].sMessage.str(), std::wstring(L"Bad parameter type: 'MemorySize\0zz'", 35));
  EXPECT_EQ(blockOf(rec).find("sensorTouch"), std::string::npos);
}

TEST_F(LosslessRoundTrip, DatalogSeriesCompareByTheirText) {
  // Two series whose fingerprints collide still differ.
  CHostRobotConfiguration a, b;
  roundTrip("#pragma config(DatalogSeries, 1i1apxk)\n", a, b);
  CHostRobotConfiguration c, d;
  roundTrip("#pragma config(DatalogSeries, cgnqhrb)\n", c, d);
  EXPECT_EQ(a.compareConfiguration(c), configCompareSettingsDiffer);
  EXPECT_EQ(c.compareConfiguration(a), configCompareSettingsDiffer);
}

TEST_F(LosslessRoundTrip, BoardKindsRefuseMotorLines) {
  // The board kinds have no motor type, so a Motor line is refused rather than dropped.
  selectHostPlatform(platformBoard12);
  CHostRobotConfiguration rec;
  const std::vector<TConfigurationDiagnostic> refused =
      readProgramConfiguration(rec, CProgramText("#pragma config(Motor, motor1, x, tmotorStandard, openLoop)\n"));
  ASSERT_EQ(refused.size(), 1u);
  EXPECT_EQ(refused[0].sMessage, L"Bad motor device index 'motor1'");
}

TEST_F(LosslessRoundTrip, ModelFileWithoutRoomForATemporaryFileIsWrittenInPlace) {
  selectHostPlatform(platformNxt);
  const testing_support::CTempDir folder;
  // A name of the longest length leaves no room for a temporary name beside it.
  const std::string sTarget = folder.file(std::string(255, 'm'));
  testing_support::writeFile(sTarget, "old model\n");
  CCapturingMessageSink messages;
  CHostRobotConfiguration first;
  ASSERT_TRUE(readProgramConfiguration(first, CProgramText("#pragma config(Sensor, S1, \"my bump\", sensorTouch)\n")).empty());
  EXPECT_TRUE(first.SaveConfigurationAsModelFile(fileTypeRobotModel, CString::fromUtf8(sTarget)));
  EXPECT_TRUE(messages.messages.empty());
  const std::string sSaved = testing_support::readFile(sTarget);
  CHostRobotConfiguration second;
  EXPECT_TRUE(readProgramConfiguration(second, CProgramText(sSaved)).empty());
  EXPECT_EQ(first.compareConfiguration(second), configCompareSame);
  EXPECT_EQ(encodeGeneratedBlock(CString::fromUtf8(sSaved), "\n").rfind(blockOf(second), 0), 0u) << sSaved;
}

}  // namespace
