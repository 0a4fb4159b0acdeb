// The promise of fixes, as the checker harness checks it: applying every safe
// fix of a program never adds an error, never changes a byte outside its
// configuration lines, and a second application changes nothing.
#pragma once

#include <string>

#include "robotconfig/session/ProgramSession.h"

namespace fix_property {

/// "" when the promise holds for `sProgram` read on `selection`; else what broke.
inline std::string promiseBroken(const std::string &sProgram, const THostSelection &selection) {
  using robotconfig::session::CProgramSession;
  robotconfig::session::TSessionOptions options;
  options.selection = selection;
  options.bSuggestPlatforms = false;
  const CProgramSession session(sProgram, "", options);
  const robotconfig::session::TFixOutcome fixed = session.fixedText(false);
  if (fixed.sBytes == sProgram) return "";
  const CProgramSession after(fixed.sBytes, "", options);
  if (after.current().nErrors > session.current().nErrors) return "the safe fixes add errors";
  const CProgramText &before = session.text(), &now = after.text();
  if (before.lines().size() != now.lines().size() || before.byteOrderMark() != now.byteOrderMark())
    return "the safe fixes add or remove lines";
  TTokenizedConfigParms parms;
  for (size_t i = 0; i < before.lines().size(); ++i) {
    if (before.lineText(i) == now.lineText(i) && before.lines()[i].nEolLength == now.lines()[i].nEolLength) continue;
    if (CRobotConfigurationBasic::nTokenizeLine(before.lineString(i), parms) != lineTypeConfigPragma ||
        before.lines()[i].nEolLength != now.lines()[i].nEolLength)
      return "the safe fixes change line " + std::to_string(i + 1) + ", which is no configuration line";
  }
  if (after.fixedText(false).sBytes != fixed.sBytes) return "a second round of safe fixes changes the program";
  return "";
}

}  // namespace fix_property
