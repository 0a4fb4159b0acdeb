// Configurations survive being written and read again: the record read back
// from the generated block equals the record that wrote it, byte for byte and
// name for name, and writing it again gives the same text.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "robotconfig/host/DeviceCatalog.h"
#include "robotconfig/program/HostConfiguration.h"
#include "robotconfig/host/Platform.h"
#include "robotconfig/program/ProgramText.h"
#include "robotconfig/program/StandardModelList.h"
#include "tests/subprocess.h"

namespace {

// What a configuration holds, as compared here: the settings block and every name.
struct TRecordImage {
  TConfigurationSettings settings;
  std::array<CString, kMaxNumbOfMotors> sMotorNames;
  std::array<CString, kMaxNumbOfSensorPorts> sSensorNames;
  std::array<CString, kMaxNumbOfServos> sServoNames;
  std::array<CString, kMaxNumbOfServoPositionSets> sServoPositionNames;
  CString sStandardModelName;
  CString sModelNameUserFile;
};

TRecordImage imageOf(const CRobotConfigurationBasic &rec) {
  return {rec.getSettings(),      rec.sMotorNames,        rec.sSensorNames,      rec.sServoNames,
          rec.sServoPositionNames, rec.sStandardModelName, rec.sModelNameUserFile};
}

void expectSameRecord(const TRecordImage &a, const TRecordImage &b) {
  EXPECT_EQ(std::memcmp(&a.settings, &b.settings, sizeof a.settings), 0);
  for (size_t n = 0; n < a.settings.motors.size(); ++n)
    EXPECT_EQ(std::memcmp(&a.settings.motors[n], &b.settings.motors[n], sizeof a.settings.motors[n]), 0) << "motor " << n;
  EXPECT_EQ(a.sMotorNames, b.sMotorNames);
  EXPECT_EQ(a.sSensorNames, b.sSensorNames);
  EXPECT_EQ(a.sServoNames, b.sServoNames);
  EXPECT_EQ(a.sServoPositionNames, b.sServoPositionNames);
  EXPECT_EQ(a.sStandardModelName, b.sStandardModelName);
  EXPECT_EQ(a.sModelNameUserFile, b.sModelNameUserFile);
}

std::string messagesOf(const std::vector<TConfigurationDiagnostic> &diagnostics) {
  std::string s;
  for (const TConfigurationDiagnostic &d : diagnostics)
    s += std::to_string(d.nLine) + ": " + d.sMessage.toUtf8() + "\n";
  return s;
}

CString generate(CRobotConfigurationBasic &rec) {
  CString sText;
  rec.buildSourceCodeForConfiguration(sText, false);
  return sText;
}

// Reads `sProgram` (the file at `path`), writes it, reads the text written and writes again.
void checkRoundTrip(const std::filesystem::path &path, const std::string &sProgram) {
  CHostRobotConfiguration first, second;
  first.setPathName(CString::fromUtf8(path.string()));
  const std::vector<TConfigurationDiagnostic> diagnostics = readProgramConfiguration(first, CProgramText(sProgram));
  ASSERT_TRUE(diagnostics.empty()) << messagesOf(diagnostics);
  const CString sWritten = generate(first);
  ASSERT_FALSE(sWritten.IsEmpty());
  // Writing stores default types into empty slots and normalises legacy
  // types; the record compared is the one after that.
  const TRecordImage written = imageOf(first);

  const std::vector<TConfigurationDiagnostic> again =
      readProgramConfiguration(second, CProgramText(encodeGeneratedBlock(sWritten, "\n")));
  ASSERT_TRUE(again.empty()) << messagesOf(again) << sWritten.toUtf8();
  expectSameRecord(written, imageOf(second));
  EXPECT_EQ(generate(second).str(), sWritten.str());
}

// The selection a "// options: ..." first line names.
void selectFromOptions(const std::string &sText) {
  const std::vector<std::string> words = testing_support::splitWords(sText.substr(0, sText.find('\n')));
  int nKind = platformNxt;
  std::string sBoard;
  bool bExternal = false;
  for (size_t n = 0; n < words.size(); ++n) {
    const std::string sNext = n + 1 < words.size() ? words[n + 1] : "";
    if (words[n] == "--external-controllers") bExternal = true;
    if (words[n] == "--board") sBoard = sNext;
    if (words[n] == "--platform")
      for (int nCandidate = 0; nCandidate < kNumbOfPlatformKinds; ++nCandidate)
        if (sNext == std::to_string(nCandidate) || CString(getPlatformTypeForKind(nCandidate)->pKeyword).toUtf8() == sNext)
          nKind = nCandidate;
  }
  selectHostPlatform(nKind, -1, bExternal);
  if (sBoard.empty()) return;
  const int nWord = getTypedefIndex(getArduinoCircuitBoardTypeMenuDefn(), CString::fromUtf8(sBoard), true);
  selectHostPlatform(nKind, nWord >= 0 ? nWord : std::stoi(sBoard), bExternal);
}

// The round-trip programs among the written blocks under tests/blocks/, and
// every example but those that show mistakes.
TEST(MotorRoundTrip, BlocksAndExamples) {
  namespace fs = std::filesystem;
  const fs::path root = ROBOTCONFIG_SOURCE_DIR;
  std::vector<std::pair<fs::path, std::string>> programs;
  for (const fs::directory_entry &entry : fs::directory_iterator(root / "tests/blocks"))
    if (entry.path().extension() == ".c" && entry.path().filename().string().rfind("roundtrip-", 0) == 0)
      programs.push_back({entry.path(), testing_support::readFile(entry.path().string())});
  for (const fs::directory_entry &entry : fs::directory_iterator(root / "examples"))
    if (entry.is_directory() && entry.path().filename().string().find("mistakes") == std::string::npos)
      programs.push_back({entry.path() / "program.c", "// options: " + testing_support::readFile((entry.path() / "options").string())});
  ASSERT_GE(programs.size(), 10u);
  for (const auto &[path, sOptions] : programs) {
    SCOPED_TRACE(path.string());
    CHostSelectionScope scope;
    CHostStandardModelScope models;
    selectFromOptions(sOptions.substr(sOptions.find(':') + 1));
    checkRoundTrip(path, testing_support::readFile(path.string()));
  }
}

}  // namespace
