// Memory sizes: the MemorySize line in both directions, the compile results,
// and the RAM map records.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>
#include <vector>

#include "robotconfig/core/MemoryAllocation.h"
#include "robotconfig/program/HostConfiguration.h"
#include "robotconfig/host/Platform.h"
#include "tests/config_lines.h"

namespace {
using test_support::parseLine;

class MemorySettings : public ::testing::Test {
 protected:
  CHostSelectionScope scope;
};

using TSizes = std::array<int32_t, 3>;

// The written forms and messages are under tests/blocks/ and tests/mistakes/.
TEST_F(MemorySettings, MemorySizeLine) {
  selectHostPlatform(platformVexI2c);
  CHostRobotConfiguration rec;
  CString sError;
  EXPECT_TRUE(parseLine(rec, L"#pragma config(MemorySize, -1, 7, -1)", sError));
  // A refused line keeps the sizes read before the bad one.
  EXPECT_FALSE(parseLine(rec, L"#pragma config(MemorySize, 100, -2, 10)", sError));
  EXPECT_EQ(rec.getSettings().nMemorySizes, (TSizes{100, 7, -1}));
  // Only a memory line makes a whole block.
  selectHostPlatform(platformNone);
  CHostRobotConfiguration none;
  CString sText(L"stale");
  EXPECT_FALSE(none.buildSourceCodeForConfiguration(sText, false));
  EXPECT_EQ(sText, L"");
  none.settings.nMemorySizes = {-1, 300, 128};
  EXPECT_TRUE(none.buildSourceCodeForConfiguration(sText, false));
  EXPECT_EQ(sText.Find(L"#pragma config(MemorySize, auto, auto, 128)\r\n//*!!"), 0);
}

TEST_F(MemorySettings, StreamSplitAndAutomaticSizing) {
  TMemoryAllocation allocation;
  struct TSplit {
    int nDatalog, nDebug;
    float fShare;
    int nNewDatalog, nNewDebug;
  } kSplits[] = {
      {1000, 1000, 0.3f, 1400, 600}, {7, 3, 0.3f, 10, 0},  // cut down to a multiple of 4
      {7, 3, 0.99f, 2, 8},           {7, 3, 2.5f, 2, 8},   // outside 0..1: the nearest end
      {7, 3, std::nanf(""), 10, 0},
  };
  for (const TSplit &s : kSplits) {
    allocation.nDatalogStreamSize = s.nDatalog;
    allocation.nDebugStreamSize = s.nDebug;
    allocation.setDebugStreamPercentage(s.fShare);
    EXPECT_EQ(allocation.nDebugStreamSize, s.nNewDebug) << s.fShare;
    EXPECT_EQ(allocation.nDatalogStreamSize, s.nNewDatalog) << s.fShare;
  }
  // Sums beyond 32 bits neither overflow nor wrap.
  allocation.nDatalogStreamSize = INT_MAX;
  allocation.nDebugStreamSize = INT_MAX;
  allocation.setDebugStreamPercentage(0.5f);
  EXPECT_GT(allocation.nDebugStreamSize, 0);
  EXPECT_GT(allocation.nDatalogStreamSize, 0);

  const struct {
    int nDatalog, nDebug;
    bool bAuto;
    float fShare;
  } kCases[] = {{-1, 100, true, 0.5f},  {100, -1, true, 0.5f},    {100, 104, true, 0.5f}, {104, 100, true, 0.49f},
                {100, 105, false, 0.51f}, {105, 100, false, 0.48f}, {0, 0, true, 0.5f},     {0, 100, false, 1.f},   {INT_MAX, 0, false, 0.f}};
  for (const auto &test : kCases) {
    allocation.nDatalogStreamSize = test.nDatalog;
    allocation.nDebugStreamSize = test.nDebug;
    EXPECT_EQ(allocation.bAutoSizeStreams(), test.bAuto) << test.nDatalog << " " << test.nDebug;
    EXPECT_NEAR(allocation.getDebugStreamPercentage(), test.fShare, 0.01f) << test.nDatalog << " " << test.nDebug;
  }
  allocation.nDefaultTaskStackSize = 400;
  for (const auto &[nRequested, bAuto] : {std::pair<int, bool>{-1, true}, {400, true}, {0, false}, {512, false}}) {
    allocation.nRequestedTaskStackSize = nRequested;
    EXPECT_EQ(allocation.bAutoSizeTaskStack(), bAuto) << nRequested;
  }
}

TEST_F(MemorySettings, RamMap) {
  selectHostPlatform(platformNxt);  // 10 tasks of 400, datalog 5000, debug 1000, function stack 2048
  TRamMemoryLimits limits;
  limits.loadDefaultMemorySettings();

  TMemoryAllocation allocation;
  auto expectMap = [&](int nTotal, int nStack, int nDatalog, int nDebug) {
    allocation.calculateDerivedValues(limits);
    EXPECT_EQ(allocation.nTotalRam, nTotal);
    EXPECT_EQ(allocation.nTotalTaskStack, nStack);
    EXPECT_EQ(allocation.nDatalogStreamSize, nDatalog);
    EXPECT_EQ(allocation.nDebugStreamSize, nDebug);
    EXPECT_EQ(allocation.nTotalUsed, nTotal);
  };
  expectMap(10000, 4000, 5000, 1000);  // no task count: the platform's tasks, stacks and split

  // The program's own split, tasks and fixed RAM.
  allocation.nNumbOfTasks = 4;
  allocation.nFixedRamSize = 500;
  allocation.nDatalogStreamSize = 300;
  allocation.nDebugStreamSize = 100;
  limits.nOtherRamSize = 1000;
  expectMap(11000, 4000, 4875, 1625);  // 0.75 of 11000 - 500 - 4000

  // One task may not take more than the largest function stack; a requested stack wins.
  allocation.nNumbOfTasks = 1;
  allocation.calculateDerivedValues(limits);
  EXPECT_EQ(allocation.nTotalTaskStack, 2048);
  allocation.nNumbOfTasks = 3;
  allocation.nRequestedTaskStackSize = 256;
  allocation.calculateDerivedValues(limits);
  EXPECT_EQ(allocation.nTotalTaskStack, 768);

  // A platform without a datalog stream gives the debug stream all that is left.
  selectHostPlatform(platformVexPic);  // 4 tasks of 128, datalog 0, debug 256
  limits = TRamMemoryLimits();
  limits.loadDefaultMemorySettings();
  allocation = TMemoryAllocation();
  expectMap(768, 512, 0, 256);

  // No streams at all, and sizes at the ends of the 32-bit range.
  limits = TRamMemoryLimits();
  allocation = TMemoryAllocation();
  expectMap(0, 0, 0, 0);
  limits.nNumbOfTasks = INT_MAX;
  limits.nDefaultTaskStackSize = INT_MAX;
  limits.nDefaultDatalogStreamSize = INT_MAX;
  limits.nDefaultDebugStreamSize = 1;
  allocation.nFixedRamSize = INT_MIN;
  allocation.calculateDerivedValues(limits);
  EXPECT_EQ(allocation.nTotalRam, INT_MAX);
  EXPECT_EQ(allocation.nTotalTaskStack, INT_MAX);
}

}  // namespace
