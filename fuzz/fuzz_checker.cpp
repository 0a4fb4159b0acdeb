// Checks arbitrary program text (the example programs, mutated): the checker
// never fails, its findings point into the program, and a program it passes
// keeps its whole configuration through format; its safe fixes keep their promise.
#include "fuzz/CheckerProperty.h"
#include "fuzz/FixProperty.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  CHostSelectionScope scope;
  CCapturingMessageSink messages;
  const uint8_t *pPeek = data;
  size_t nPeek = size;
  const THostSelection selection = hostSelectionFromInput(pPeek, nPeek);
  selectPlatformFromInput(data, size);
  const std::string sBytes(reinterpret_cast<const char *>(data), size);
  {
    CHostSelectionScope inner;
    const CProgramText program(sBytes);
    const TCheckResult result = checkProgramText(program);
    for (const TFinding &finding : result.findings) {
      fuzzCheck(finding.nLine >= 0 && size_t(finding.nLine) <= program.lines().size(), "findings point into the program");
      fuzzCheck(finding.nColumn >= 0 && !finding.sMessage.empty(), "findings are complete");
    }
  }
  const std::string sBroken = checker_property::promiseBroken(sBytes);
  if (!sBroken.empty()) std::fprintf(stderr, "%s\n", sBroken.c_str());
  fuzzCheck(sBroken.empty(), "a program the checker passes keeps its configuration through format");
  const std::string sFixBroken = fix_property::promiseBroken(sBytes, selection);
  if (!sFixBroken.empty()) std::fprintf(stderr, "%s\n", sFixBroken.c_str());
  fuzzCheck(sFixBroken.empty(), "safe fixes add no error, edit only configuration lines and settle");
  return 0;
}
