// Formats arbitrary program text through a session and checks that
// formatting a formatted program changes nothing. What the check refuses is
// not written, so inputs with an error are skipped; every other input must be
// written, and written the same way the block check says.
#include "fuzz/FuzzSupport.h"
#include "robotconfig/session/ProgramSession.h"

namespace {

using robotconfig::session::CProgramSession;
using robotconfig::session::TSessionOptions;

// The program as format writes it; false when the check finds an error.
bool formatProgram(const std::string &sBytes, const TSessionOptions &options, std::string &sOut) {
  const CProgramSession session(sBytes, "", options);
  std::string sWhy;
  if (session.current().nErrors > 0) {
    fuzzCheck(!session.formattedText(sOut, sWhy) && !sWhy.empty(), "a program with an error is not written");
    return false;
  }
  fuzzCheck(session.formattedText(sOut, sWhy), "a program the check passes is written back");
  fuzzCheck(session.current().bHoldsBlock == (sOut == sBytes), "the block check agrees with the replaced text");
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  CCapturingMessageSink messages;
  TSessionOptions options;
  options.selection = hostSelectionFromInput(data, size);
  std::string sOnce, sTwice;
  if (!formatProgram(std::string(reinterpret_cast<const char *>(data), size), options, sOnce)) return 0;
  fuzzCheck(formatProgram(sOnce, options, sTwice), "formatted program checks clean");
  fuzzCheck(sOnce == sTwice, "formatting is a fixed point");
  return 0;
}
