// The checker's cost grows with the lines it reads and no faster: refused
// lines (with their suggestions), misspelt words and repeated devices.
#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <string>

#include "robotconfig/checker/ProgramChecker.h"
#include "robotconfig/host/Platform.h"

namespace {

// A program of `nGroups` groups of four lines that each draw findings of a kind.
std::string manyMistakes(int nGroups) {
  std::string sText;
  for (int i = 0; i < nGroups; ++i) {
    const std::string n = std::to_string(i);
    sText += "#pragma config(Motr, motorA, m" + n + ", tmotorNxt)\n";                   // unknown keyword
    sText += "#pragma config(Motor, motorA, m" + n + ", tmotorNxt, PIDControl, encodr)\n";  // refused word
    sText += "#pragma config(Sensor, S1, s" + n + ", sensorTuch)\n";                     // misspelt, defined again
    sText += "#pragma config(Sensor, S2, \"my bumper " + n + "\", sensorTouch)\n";        // not a name
  }
  return sText;
}

// Least processor time of three checks of `sText`, in seconds.
double checkSeconds(const std::string &sText) {
  const CProgramText program(sText);
  double best = 1e9;
  for (int nRun = 0; nRun < 3; ++nRun) {
    const std::clock_t start = std::clock();
    const TCheckResult result = checkProgramText(program);
    best = std::min(best, double(std::clock() - start) / CLOCKS_PER_SEC);
    EXPECT_GT(result.nErrors, 0);
  }
  return best;
}

TEST(CheckerScale, FourTimesTheLinesCostFarLessThanSixteenTimesAsMuch) {
  CHostSelectionScope scope;
  selectHostPlatform(1);
  // A quadratic pass makes the larger check cost sixteen times as much; linear
  // passes measure about 4.4 times (docs/PERFORMANCE.md). The bound leaves room
  // for a loaded machine and the sanitizers, and still catches a quadratic pass.
#if defined(__SANITIZE_ADDRESS__)
  const int nGroups = 500;
#else
  const int nGroups = 2500;
#endif
  const double small = checkSeconds(manyMistakes(nGroups));
  const double large = checkSeconds(manyMistakes(4 * nGroups));
  EXPECT_LE(large, 8 * small) << small << " s for " << 4 * nGroups << " lines, " << large << " s for four times as many";
}

}  // namespace
