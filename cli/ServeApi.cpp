#include "cli/ServeApi.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <queue>

#include <nlohmann/json.hpp>

#include "cli/Platform.h"
#include "cli/UnifiedDiff.h"
#include "robotconfig/checker/Render.h"
#include "robotconfig/host/HostMessages.h"
#include "robotconfig/model/ConfigurationDocument.h"
#include "robotconfig/model/ConfigurationEdits.h"
#include "robotconfig/model/WiringPicture.h"
#include "robotconfig/program/ProgramText.h"

namespace {

// Answers keep the document's key order.
using json = nlohmann::ordered_json;
using robotconfig::model::TEdit;

/// Most programs a folder contributes.
constexpr size_t kMaxProgramsPerFolder = 1000;
/// How many entries a served folder's walk looks at: a folder such as / is not walked whole.
constexpr size_t kMaxEntriesVisited = 100000;
/// How deep a request nests: the request object, its edit list, each edit.
constexpr int kRequestDepth = robotconfig::model::kEditListDepth + 1;

/// An answer; bytes of a program that are not UTF-8 are replaced, never a reason to fail.
TServeResponse answer(int nStatus, const json &body) {
  return {nStatus, body.dump(-1, ' ', false, json::error_handler_t::replace), "application/json"};
}
/// A refusal with its message, naming the program it is about ("" for none).
TServeResponse failure(int nStatus, const std::string &sProgram, const std::string &sMessage, const char *pzFlag = nullptr) {
  json body{{"error", sMessage}};
  if (!sProgram.empty()) body["program"] = sProgram;
  if (pzFlag) body[pzFlag] = true;
  return answer(nStatus, body);
}

/// The real path of a file: no link, "." or ".." in it; "" when it has none.
std::string realPathOf(const std::string &sPath) {
  std::error_code error;
  const std::filesystem::path resolved = std::filesystem::canonical(pathFromUtf8(sPath), error);
  return error ? "" : utf8OfPath(resolved);
}

/// The configuration lines of a text, one string a line, without line ends.
std::vector<std::string> blockLines(const std::string &sText) {
  std::vector<std::string> lines;
  const CProgramText program(sText);
  for (size_t n = 0; n < program.lines().size(); ++n) {
    TLineScan scan;
    if (classifySourceBytes(program.lineText(n), scan) == lineTypeConfigPragma)
      lines.push_back(std::string(program.lineText(n)));
  }
  return lines;
}

/// The page's diff of two blocks: kept lines with "  ", removed "- ", added
/// "+ "; `bCoarse` says the change was too large to show line by line.
json pageDiff(const std::vector<std::string> &before, const std::vector<std::string> &after, bool &bCoarse) {
  const std::vector<std::string_view> a(before.begin(), before.end()), b(after.begin(), after.end());
  json diff = json::array();
  for (const TLineStep &step : lineDiff(a, b, &bCoarse)) {
    const char *pzMark = step.cKind == '+' ? "+ " : step.cKind == '-' ? "- " : "  ";
    diff.push_back(pzMark + std::string(step.cKind == '+' ? b[step.nNew] : a[step.nOld]));
  }
  return diff;
}

/// Reads a request body that must be a JSON object naming a program.
bool readRequest(const std::string &sBody, nlohmann::json &request, std::string &sProgram, std::string &sError) {
  if (!robotconfig::model::parseJsonNestedAtMost(sBody, kRequestDepth, request, sError) || !request.is_object()) {
    sError = "the request body must be a JSON object" + (sError.empty() ? std::string() : ": " + sError);
    return false;
  }
  const auto program = request.find("program");
  if (program == request.end() || !program->is_string()) {
    sError = "the request must name a \"program\"";
    return false;
  }
  sProgram = program->get<std::string>();
  return true;
}

/// 0 when the request names no version or the current one (`nCurrent`), else
/// the status to refuse it with, and why.
int versionRefusal(const nlohmann::json &request, long long nCurrent, std::string &sError) {
  const auto version = request.find("version");
  if (version == request.end()) return 0;
  if (!version->is_number_integer()) {
    sError = "\"version\" must be the number the last load answered";
    return 400;
  }
  if (version->get<long long>() == nCurrent) return 0;
  sError = "the program was loaded again since this page loaded it (version " + version->dump() + ", now " +
           std::to_string(nCurrent) + "); reload it to go on; nothing changed";
  return 409;
}

/// The configuration lines of a version as it stands: the block the page shows.
std::string blockAsWritten(const robotconfig::session::TProgramVersion &version) {
  if (version.bWritable) return encodeGeneratedBlock(version.sSettledBlock, "\n");
  std::string sBlock;
  for (const std::string &sLine : blockLines(version.pText->bytes())) sBlock += sLine + "\n";
  return sBlock;
}

}  // namespace

CServeApi::CServeApi(std::vector<std::string> programs, TSessionOptionsFor optionsFor)
    : m_programs(std::move(programs)) {
  // Asked once here: the project-file lookups behind it are not for many threads.
  for (const std::string &sProgram : m_programs) {
    TServed &served = m_served[sProgram];
    served.sRealPath = realPathOf(sProgram);
    served.options = optionsFor(sProgram);
  }
}

TServeResponse CServeApi::programState(const std::string &sProgram, const TServed &served) {
  const CProgramSession &session = *served.pSession;
  robotconfig::model::TDocumentOptions options;
  options.bAll = true;
  options.bChoices = true;
  json document = session.withHost([&options](const CHostRobotConfiguration &config) {
    return robotconfig::model::configurationDocument(config, options);
  });
  // The findings of the program as it stands: as loaded, or as the accepted edits left it.
  TFileFindings findings;
  findings.sFile = sProgram;
  findings.findings = session.findings();
  bool bCoarse = false;
  json state;
  state["program"] = sProgram;
  state["version"] = served.nVersion;
  state["document"] = std::move(document);
  state["block"] = blockAsWritten(session.current());
  state["diff"] = pageDiff(blockLines(session.loaded().pText->bytes()), blockLines(session.text().bytes()), bCoarse);
  if (bCoarse) state["diffTooLarge"] = true;
  state["findings"] = json::parse(renderJson({findings}), nullptr, false);
  // The picture of `show --svg`: the configured devices only, not every port's defaults.
  state["picture"] = robotconfig::model::wiringPicture(session.withHost([](const CHostRobotConfiguration &config) {
    return robotconfig::model::configurationDocument(config, robotconfig::model::TDocumentOptions());
  }));
  state["edits"] = session.editCount();
  state["editable"] = session.bWritable();
  if (!session.bWritable()) state["why"] = session.whyNotWritable();
  return answer(200, state);
}

TServeResponse CServeApi::load(const std::string &sProgram, TServed &served) {
  if (served.sRealPath.empty() || realPathOf(sProgram) != served.sRealPath)
    return failure(403, sProgram, "'" + sProgram + "' no longer leads to the file it named when the server started; "
                                  "it is not opened");
  std::string sBytes, sError;
  TFileIdentity identity;
  if (!readRegularFile(served.sRealPath, sBytes, identity, sError)) return failure(500, sProgram, sError);
  served.identity = identity;
  ++served.nVersion;
  served.pSession = std::make_unique<CProgramSession>(std::move(sBytes), sProgram, served.options);
  return programState(sProgram, served);
}

TServeResponse CServeApi::edit(const std::string &sProgram, TServed &served, const nlohmann::json &editList) {
  std::vector<TEdit> edits;
  std::string sError;
  if (!robotconfig::model::parseEditList(editList, edits, sError)) return failure(400, sProgram, sError);
  const std::vector<std::string> refused = served.pSession->applyEdits(edits);
  if (!refused.empty())
    return answer(422, json{{"error", refused.front()}, {"errors", refused}, {"program", sProgram}});
  return programState(sProgram, served);
}

TServeResponse CServeApi::undo(const std::string &sProgram, TServed &served) {
  served.pSession->undo();
  return programState(sProgram, served);
}

TServeResponse CServeApi::save(const std::string &sProgram, TServed &served) {
  const CProgramSession &session = *served.pSession;
  // A program that cannot be written is still checked against the disk: a conflict is said first.
  const std::string &sLoaded = session.loaded().pText->bytes();
  const std::string sSaved = session.bWritable() ? session.text().bytes() : sLoaded;
  std::string sError;
  switch (replaceLoadedFile(served.sRealPath, served.identity, sLoaded, sSaved, sError)) {
    case TReplaceResult::kChanged: return failure(409, sProgram, sError, "conflict");
    case TReplaceResult::kReadOnly: return failure(409, sProgram, sError, "readOnly");
    case TReplaceResult::kFailed: return failure(500, sProgram, sError);
    case TReplaceResult::kReplaced: break;
  }
  if (!session.bWritable()) return failure(422, sProgram, session.whyNotWritable() + "; nothing saved");
  served.pSession = std::make_unique<CProgramSession>(sSaved, sProgram, session.options());
  return answer(200, json{{"saved", true}, {"program", sProgram}, {"version", served.nVersion}});
}

TServeResponse CServeApi::handle(const std::string &sMethod, const std::string &sPath, const std::string &sBody) {
  // Sessions read each program on its own selection; nothing here may print.
  CCapturingMessageSink quiet;
  if (sBody.size() > kMaxServeBodyBytes) return failure(413, "", "the request body is too large");
  if (sPath == "/api/programs") {
    if (sMethod != "GET") return failure(405, "", "use GET");
    return answer(200, json{{"programs", m_programs}});
  }
  static const char *const kActions[] = {"/api/load", "/api/edit", "/api/undo", "/api/save"};
  if (std::find_if(std::begin(kActions), std::end(kActions), [&](const char *pz) { return sPath == pz; }) ==
      std::end(kActions))
    return failure(404, "", "no such API path");
  if (sMethod != "POST") return failure(405, "", "use POST");
  nlohmann::json request;
  std::string sProgram, sError;
  if (!readRequest(sBody, request, sProgram, sError)) return failure(400, "", sError);
  const auto found = m_served.find(sProgram);
  if (found == m_served.end())
    return failure(403, sProgram, "'" + sProgram + "' is not one of the programs this server opens");
  TServed &served = found->second;
  const std::lock_guard<std::mutex> lock(served.mutex);
  if (sPath == "/api/load") return load(sProgram, served);
  if (!served.pSession) return failure(409, sProgram, "load the program first");
  if (const int nStatus = versionRefusal(request, served.nVersion, sError))
    return failure(nStatus, sProgram, sError, nStatus == 409 ? "stale" : nullptr);
  if (sPath == "/api/undo") return undo(sProgram, served);
  if (sPath == "/api/save") return save(sProgram, served);
  const auto edits = request.find("edits");
  if (edits == request.end()) return failure(400, sProgram, "the request must hold \"edits\"");
  return edit(sProgram, served, *edits);
}

std::vector<std::string> servedPrograms(const std::vector<std::string> &paths, std::string &sError) {
  namespace fs = std::filesystem;
  std::vector<std::string> programs;
  for (const std::string &sPath : paths) {
    std::error_code error;
    const fs::file_status status = fs::symlink_status(pathFromUtf8(sPath), error);
    if (fs::is_symlink(status)) {
      // A named folder may be a link; a named file is saved to, so it must be the file itself.
      if (!fs::is_directory(pathFromUtf8(sPath), error)) {
        sError = "cannot serve '" + sPath + "': it is a symbolic link; name the file it leads to";
        return {};
      }
    } else if (fs::is_regular_file(status)) {
      programs.push_back(sPath);
      continue;
    }
    if (!fs::is_directory(pathFromUtf8(sPath), error)) {
      sError = "cannot serve '" + sPath + "': no such file or folder";
      return {};
    }
    // The walk follows no link, so every file it takes really lies inside the folder.
    // It keeps the first programs in name order, whatever order the system lists them in.
    std::priority_queue<std::string> kept;
    size_t nVisited = 0;
    for (fs::recursive_directory_iterator it(pathFromUtf8(sPath), fs::directory_options::skip_permission_denied, error), end;
         !error && it != end && nVisited < kMaxEntriesVisited; it.increment(error), ++nVisited)
      if (fs::is_regular_file(it->symlink_status(error)) && it->path().extension() == ".c") {
        kept.push(utf8OfPath(it->path()));
        if (kept.size() > kMaxProgramsPerFolder) kept.pop();
      }
    std::vector<std::string> found;
    for (; !kept.empty(); kept.pop()) found.push_back(kept.top());
    std::reverse(found.begin(), found.end());
    programs.insert(programs.end(), found.begin(), found.end());
  }
  return programs;
}
