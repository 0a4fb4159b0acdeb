// The recorded programs the suites share: each mistake under tests/mistakes/
// (its first line "// options: ..." the options it is checked with) and each
// example under examples/ (its options in a file beside it).
#pragma once

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "robotconfig/host/DeviceCatalog.h"
#include "robotconfig/host/HostContext.h"
#include "robotconfig/host/Platform.h"
#include "tests/subprocess.h"

namespace testing_support {

/// A program, relative to the project root, with the options it is checked with.
struct TCase {
  std::string sFile;
  std::vector<std::string> options;
};

/// The recorded mistakes, in name order.
inline std::vector<TCase> mistakes() {
  namespace fs = std::filesystem;
  const fs::path root = ROBOTCONFIG_SOURCE_DIR;
  std::vector<TCase> cases;
  for (const fs::directory_entry &entry : fs::directory_iterator(root / "tests/mistakes")) {
    if (entry.path().extension() != ".c") continue;
    std::string sFirst = readFile(entry.path().string());
    sFirst = sFirst.substr(0, sFirst.find('\n'));
    const std::string kPrefix = "// options:";
    cases.push_back({"tests/mistakes/" + entry.path().filename().string(),
                     sFirst.rfind(kPrefix, 0) == 0 ? splitWords(sFirst.substr(kPrefix.size())) : std::vector<std::string>{}});
  }
  std::sort(cases.begin(), cases.end(), [](const TCase &a, const TCase &b) { return a.sFile < b.sFile; });
  return cases;
}

/// The examples, each with its options.
inline std::vector<TCase> examples() {
  namespace fs = std::filesystem;
  const fs::path root = ROBOTCONFIG_SOURCE_DIR;
  std::vector<TCase> cases;
  for (const fs::directory_entry &entry : fs::directory_iterator(root / "examples"))
    if (entry.is_directory())
      cases.push_back({"examples/" + entry.path().filename().string() + "/program.c",
                       splitWords(readFile((entry.path() / "options").string()))});
  std::sort(cases.begin(), cases.end(), [](const TCase &a, const TCase &b) { return a.sFile < b.sFile; });
  return cases;
}

/// The selection the tool's words give: `--platform WORD`, `--board N|WORD`, `--external-controllers`.
inline THostSelection selectionOfOptions(const std::vector<std::string> &words) {
  THostSelection selection;
  for (size_t n = 0; n < words.size(); ++n) {
    if (words[n] == "--external-controllers") selection.bExternalControllers = true;
    if (n + 1 >= words.size()) continue;
    const std::string &sValue = words[n + 1];
    if (words[n] == "--board") {
      if (!sValue.empty() && std::isdigit(static_cast<unsigned char>(sValue[0]))) selection.nBoard = std::atoi(sValue.c_str());
      for (const TDeviceTypeMenuItem *pRow = getArduinoCircuitBoardTypeMenuDefn(); pRow && pRow->nPlatformMask; ++pRow)
        if (CString(pRow->pzKeyword).toUtf8() == sValue) selection.nBoard = pRow->nValue;
    }
    if (words[n] == "--platform")
      for (int nKind = 0; nKind < kNumbOfPlatformKinds; ++nKind)
        if (const CPlatformType *pPlatform = getPlatformTypeForKind(nKind))
          if (CString(pPlatform->pKeyword).toUtf8() == sValue) selection.nPlatformKind = nKind;
  }
  return selection;
}

}  // namespace testing_support
