// The checker's promise, as the fuzz harnesses and the property test check
// it: a program the checker passes without an error is written back, the
// written program checks clean and formats to itself, and its configuration
// document holds everything the input's did.
#pragma once

#include <string>

#include "robotconfig/checker/ProgramChecker.h"
#include "robotconfig/host/HostMessages.h"
#include "robotconfig/program/HostConfiguration.h"
#include "robotconfig/program/ProgramText.h"
#include "robotconfig/model/ConfigurationDocument.h"

namespace checker_property {

using json = nlohmann::ordered_json;

/// "" when `out` holds everything `in` says: each key of an object with a
/// value that holds, each element of an array somewhere in the other array
/// (order aside: network nodes come in the registry's order), scalars equal.
/// Else the path of the first value that does not hold.
inline std::string missingFrom(const json &in, const json &out, const std::string &sPath = "") {
  if (in.is_object()) {
    if (!out.is_object()) return sPath;
    for (auto it = in.begin(); it != in.end(); ++it) {
      if (!out.contains(it.key())) return sPath + "/" + it.key();
      const std::string sMissing = missingFrom(it.value(), out.at(it.key()), sPath + "/" + it.key());
      if (!sMissing.empty()) return sMissing;
    }
    return "";
  }
  if (in.is_array()) {
    if (!out.is_array()) return sPath;
    for (size_t i = 0; i < in.size(); ++i) {
      bool bFound = false;
      for (const json &candidate : out) bFound = bFound || missingFrom(in[i], candidate).empty();
      if (!bFound) return sPath + "/" + std::to_string(i) + " " + in[i].dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
    return "";
  }
  return in == out ? "" : sPath + " " + in.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + " became " + out.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

/// The configuration document of a record without the generated block's
/// text; with `bUserNamesOnly`, motors no line named carry no name (chain
/// motors take their default names on reading, a settling rule).
inline json documentOf(const CHostRobotConfiguration &config, bool bUserNamesOnly) {
  json document = robotconfig::model::configurationDocument(config, {});
  document.erase("block");
  for (json &motor : document["motors"]) {
    CString sName;
    config.getUserDefinedMotorNameInConfig(config.getIndexForDefaultMotorName(CString::fromUtf8(motor.value("port", ""))), sName);
    if (bUserNamesOnly && sName.IsEmpty()) motor.erase("name");
  }
  return document;
}

/// "" when the promise holds for `sProgram` under the current host selection;
/// else what broke. Programs with an error are outside the promise: a program
/// check passes is written, checks clean, formats to itself, and its
/// configuration document (as show --json prints it) after format holds
/// every device, name, type, mode, option and value it had before.
inline std::string promiseBroken(const std::string &sProgram) {
  CCapturingMessageSink quiet;
  const CProgramText program(sProgram);
  CHostRobotConfiguration config;
  if (checkProgram(config, program).nErrors > 0) return "";
  const json before = documentOf(config, true);
  CHostRobotConfiguration copy(config);
  CString sBlock;
  if (!generateSettledBlock(copy, sBlock)) return "check passes a program whose block is not written";
  const std::string sFormatted = replaceConfigurationBlock(program, sBlock);
  const CProgramText formatted(sFormatted);
  CHostRobotConfiguration reread;
  const TCheckResult again = checkProgram(reread, formatted);
  if (again.nErrors > 0) return "the formatted program does not check clean";
  CString sAgain;
  if (!generateSettledBlock(reread, sAgain) || replaceConfigurationBlock(formatted, sAgain) != sFormatted)
    return "the formatted program does not format to itself";
  const std::string sMissing = missingFrom(before, documentOf(reread, false));
  return sMissing.empty() ? "" : "format loses or changes " + sMissing;
}

}  // namespace checker_property
