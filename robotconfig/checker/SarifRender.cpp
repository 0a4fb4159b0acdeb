/*
 * Writes all findings of all files as one SARIF log with a single run. A first pass over the
 * findings collects the rules that have findings, and each gets an index that results refer to by
 * ruleIndex. Each finding becomes a result whose message carries its suggestions and whose
 * locations point at its file's URI. Related locations are numbered within each result.
 */
#include <map>
#include <nlohmann/json.hpp>

#include "robotconfig/checker/Render.h"
#include "robotconfig/checker/RuleTable.h"

namespace {

using json = nlohmann::ordered_json;

// SARIF levels are the severities' own words.
const char *sarifLevel(TSeverity nSeverity) { return severityWord(nSeverity); }

// A path as a relative URI reference: unreserved characters and '/' kept, the rest percent-encoded.
std::string uriOfPath(const std::string &sPath) {
  // Each byte that is not kept becomes two upper-case hex digits, so "my file.cfg" becomes
  // "my%20file.cfg". Each byte of a multibyte UTF-8 character is encoded separately.
  static const char *const kHex = "0123456789ABCDEF";
  std::string sUri;
  for (unsigned char c : sPath) {
    const bool bKeep = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                       c == '_' || c == '.' || c == '~' || c == '/';
    if (bKeep) {
      sUri += char(c);
    } else {
      sUri += '%';
      sUri += kHex[c >> 4];
      sUri += kHex[c & 15];
    }
  }
  // An empty path, which is how standard input arrives, is named "stdin".
  return sUri.empty() ? "stdin" : sUri;
}

json physicalLocation(const std::string &sUri, int nLine, int nColumn) {
  json region = {{"startLine", nLine > 0 ? nLine : 1}};
  if (nLine > 0 && nColumn > 0) region["startColumn"] = nColumn;
  return {{"artifactLocation", {{"uri", sUri}}}, {"region", region}};
}

}  // namespace

std::string renderSarif(const std::vector<TFileFindings> &files, const std::string &sToolVersion) {
  // Only the rules that have results are listed, each once, in code order.
  std::map<TRuleId, int> ruleIndex;
  for (const TFileFindings &file : files)
    for (const TFinding &finding : file.findings) ruleIndex[finding.nRule] = 0;
  json rules = json::array();
  int nIndex = 0;
  for (auto &entry : ruleIndex) {
    // The index is the rule's position in the rules array, which results cite by ruleIndex.
    entry.second = nIndex++;
    const TCheckRule &rule = checkRule(entry.first);
    rules.push_back({{"id", rule.pzCode},
                     {"name", rule.pzName},
                     {"shortDescription", {{"text", rule.pzSummary}}},
                     {"fullDescription", {{"text", rule.pzHelp}}},
                     {"help", {{"text", rule.pzHelp}}},
                     {"defaultConfiguration", {{"level", sarifLevel(rule.nSeverity)}}}});
  }
  json results = json::array();
  for (const TFileFindings &file : files) {
    // The "<stdin>" name is first mapped to an empty path, so that uriOfPath turns it into
    // "stdin".
    const std::string sUri = uriOfPath(file.sFile == "<stdin>" ? "" : file.sFile);
    for (const TFinding &finding : file.findings) {
      std::string sMessage = finding.sMessage;
      if (!finding.suggestions.empty()) {
        sMessage += " (did you mean";
        for (size_t i = 0; i < finding.suggestions.size(); ++i)
          sMessage += (i ? ", '" : " '") + finding.suggestions[i] + "'";
        sMessage += "?)";
      }
      // Every finding's rule was inserted in the first pass, so the lookup never adds a key.
      json result = {{"ruleId", finding.code()},
                     {"ruleIndex", ruleIndex[finding.nRule]},
                     {"level", sarifLevel(finding.nSeverity)},
                     {"message", {{"text", sMessage}}},
                     {"locations", json::array({{{"physicalLocation",
                                                  physicalLocation(sUri, finding.nLine, finding.nColumn)}}})}};
      if (!finding.related.empty()) {
        json related = json::array();
        // Related location ids restart at 1 for each result.
        int nId = 1;
        for (const TRelatedLocation &location : finding.related)
          related.push_back({{"id", nId++},
                             {"physicalLocation", physicalLocation(sUri, location.nLine, location.nColumn)},
                             {"message", {{"text", location.sMessage}}}});
        result["relatedLocations"] = related;
      }
      results.push_back(result);
    }
  }
  json log = {{"$schema", "https://json.schemastore.org/sarif-2.1.0.json"},
              {"version", "2.1.0"},
              {"runs", json::array({{{"tool", {{"driver", {{"name", "robotcfg"},
                                                           {"version", sToolVersion},
                                                           {"rules", rules}}}}},
                                     {"columnKind", "unicodeCodePoints"},
                                     {"results", results}}})}};
  // Invalid UTF-8 in messages or paths is replaced with U+FFFD rather than throwing. ordered_json
  // keeps each object's keys in the order they were inserted.
  return log.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
}
