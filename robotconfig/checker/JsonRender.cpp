#include <nlohmann/json.hpp>

#include "robotconfig/checker/Render.h"
#include "robotconfig/checker/RuleTable.h"

namespace {

using json = nlohmann::ordered_json;

// Adds "endLine" and "endColumn" (exclusive) to `record` where the end is known.
void addEnd(json &record, int nEndLine, int nEndColumn) {
  if (nEndLine < 1 || nEndColumn < 1) return;
  record["endLine"] = nEndLine;
  record["endColumn"] = nEndColumn;
}

// {"applicability", "message", "edits": [{line, column, endLine, endColumn, replacement}]}, or null.
json fixToJson(const std::optional<TFix> &fix) {
  if (!fix) return nullptr;
  json edits = json::array();
  for (const TTextEdit &edit : fix->edits)
    edits.push_back({{"line", edit.nLine},
                     {"column", edit.nColumn},
                     {"endLine", edit.nEndLine},
                     {"endColumn", edit.nEndColumn},
                     {"replacement", edit.sReplacement}});
  return {{"applicability", applicabilityWord(fix->nApplicability)}, {"message", fix->sMessage}, {"edits", edits}};
}

json findingToJson(const std::string &sFile, const TFinding &finding) {
  const TCheckRule &rule = checkRule(finding.nRule);
  json related = json::array();
  for (const TRelatedLocation &location : finding.related) {
    json place = {{"line", location.nLine}, {"column", location.nColumn}};
    addEnd(place, location.nEndLine, location.nEndColumn);
    place["message"] = location.sMessage;
    related.push_back(place);
  }
  json record = {{"file", sFile},
                 {"code", rule.pzCode},
                 {"name", rule.pzName},
                 {"severity", severityWord(finding.nSeverity)},
                 {"line", finding.nLine},
                 {"column", finding.nColumn}};
  addEnd(record, finding.nEndLine, finding.nEndColumn);
  record["message"] = finding.sMessage;
  record["suggestions"] = finding.suggestions;
  record["related"] = related;
  record["fix"] = fixToJson(finding.fix);
  return record;
}

}  // namespace

std::string renderJson(const std::vector<TFileFindings> &files) {
  json document = json::array();
  for (const TFileFindings &file : files)
    for (const TFinding &finding : file.findings) document.push_back(findingToJson(file.sFile, finding));
  // Text that is not UTF-8 (a file's stray bytes) is replaced, never a reason to fail.
  return document.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
}
