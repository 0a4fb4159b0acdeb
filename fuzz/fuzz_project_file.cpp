// Reads arbitrary bytes as a project file: an error must name a place in the
// file, and an accepted file must hold values the tool can use.
#include <string>

#include "cli/ProjectFile.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  const std::string sText(reinterpret_cast<const char *>(data), size);
  TProjectSettings settings;
  std::string sError;
  if (parseProjectText(sText, "robotcfg.toml", settings, sError)) {
    fuzzCheck(sError.empty(), "no message for an accepted file");
    fuzzCheck(!settings.bHasPlatform || (settings.nPlatformKind >= 0 && settings.nPlatformKind < kNumbOfPlatformKinds),
              "platform kind in range");
    fuzzCheck(!settings.bHasBoard || settings.nBoard >= 0, "board in range");
    // Its patterns, untrusted, are matched against paths: a pattern matches itself unless it holds a glob character.
    for (const std::string &sPattern : settings.exclude) {
      bGlobMatches(sPattern, "src/robots/rover.c");
      if (sPattern.find_first_of("*?[\\") == std::string::npos)
        fuzzCheck(bGlobMatches(sPattern, sPattern), "a plain pattern matches itself");
    }
  } else {
    fuzzCheck(sError.rfind("robotcfg.toml:", 0) == 0, "an error names the file and its place");
  }
  return 0;
}
