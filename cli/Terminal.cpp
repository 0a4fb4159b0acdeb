/*
 * Holds per-stream colour flags that setColorWhen sets and the two getters read; both stay false
 * until setColorWhen runs.
 */
#include "cli/Terminal.h"

#include "cli/Platform.h"

#include <cstdlib>

namespace {

bool g_bColorStdout = false;
bool g_bColorStderr = false;

}  // namespace

void setColorWhen(TColorWhen nWhen) {
  const char *pzNoColor = std::getenv("NO_COLOR");
  // A set but empty NO_COLOR still allows colour, and kAlways ignores NO_COLOR.
  const bool bAllowed = !(pzNoColor && *pzNoColor);
  g_bColorStdout = nWhen == TColorWhen::kAlways || (nWhen == TColorWhen::kAuto && bAllowed && bIsTerminal(1));
  g_bColorStderr = nWhen == TColorWhen::kAlways || (nWhen == TColorWhen::kAuto && bAllowed && bIsTerminal(2));
}

bool bColourStdout() { return g_bColorStdout; }

bool bColourStderr() { return g_bColorStderr; }
