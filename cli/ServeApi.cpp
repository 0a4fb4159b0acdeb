#include "cli/ServeApi.h"

#include <algorithm>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "robotconfig/checker/Render.h"
#include "robotconfig/host/HostMessages.h"
#include "robotconfig/model/ConfigurationDocument.h"
#include "robotconfig/model/WiringPicture.h"
#include "robotconfig/program/FileIO.h"
#include "robotconfig/program/ProgramText.h"

namespace {

using json = nlohmann::json;
using robotconfig::model::TEdit;

/// Most programs a folder contributes.
constexpr size_t kMaxProgramsPerFolder = 1000;

TServeResponse answer(int nStatus, const json &body) { return {nStatus, body.dump(), "application/json"}; }
TServeResponse failure(int nStatus, const std::string &sMessage) { return answer(nStatus, json{{"error", sMessage}}); }

/// The configuration lines of a text, one string a line, without line ends.
std::vector<std::string> blockLines(const std::string &sText) {
  std::vector<std::string> lines;
  const CProgramText program(sText);
  for (size_t n = 0; n < program.lines().size(); ++n) {
    const std::string sLine(program.lineText(n));
    if (sLine.rfind("#pragma config", 0) == 0) lines.push_back(sLine);
  }
  return lines;
}

/// A line diff of two short lists: kept lines with "  ", removed "- ", added "+ ".
json lineDiff(const std::vector<std::string> &before, const std::vector<std::string> &after) {
  const size_t nA = before.size(), nB = after.size();
  std::vector<std::vector<int>> common(nA + 1, std::vector<int>(nB + 1, 0));
  for (size_t i = nA; i-- > 0;)
    for (size_t j = nB; j-- > 0;)
      common[i][j] = before[i] == after[j] ? common[i + 1][j + 1] + 1 : std::max(common[i + 1][j], common[i][j + 1]);
  json diff = json::array();
  size_t i = 0, j = 0;
  while (i < nA || j < nB) {
    if (i < nA && j < nB && before[i] == after[j]) {
      diff.push_back("  " + before[i++]);
      ++j;
    } else if (j < nB && (i == nA || common[i][j + 1] >= common[i + 1][j])) {
      diff.push_back("+ " + after[j++]);
    } else {
      diff.push_back("- " + before[i++]);
    }
  }
  return diff;
}

/// Reads a request body that must be a JSON object naming a program.
bool readRequest(const std::string &sBody, json &request, std::string &sProgram, std::string &sError) {
  request = json::parse(sBody, nullptr, false);
  if (request.is_discarded() || !request.is_object()) {
    sError = "the request body must be a JSON object";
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

/// The configuration lines of a version as it stands: the block the page shows.
std::string blockAsWritten(const robotconfig::session::TProgramVersion &version) {
  if (version.bWritable) return encodeGeneratedBlock(version.sSettledBlock, "\n");
  std::string sBlock;
  for (const std::string &sLine : blockLines(version.pText->bytes())) sBlock += sLine + "\n";
  return sBlock;
}

}  // namespace

CServeApi::CServeApi(std::vector<std::string> programs, TSessionOptionsFor optionsFor)
    : m_programs(std::move(programs)), m_optionsFor(std::move(optionsFor)) {}

TServeResponse CServeApi::programState(const std::string &sProgram, const CProgramSession &session) {
  robotconfig::model::TDocumentOptions options;
  options.bAll = true;
  options.bChoices = true;
  const nlohmann::ordered_json document = session.withHost([&options](const CHostRobotConfiguration &config) {
    return robotconfig::model::configurationDocument(config, options);
  });
  // The findings of the program as it stands: as loaded, or as the accepted edits left it.
  TFileFindings findings;
  findings.sFile = sProgram;
  findings.findings = session.findings();
  json state;
  state["program"] = sProgram;
  state["document"] = json::parse(document.dump());
  state["block"] = blockAsWritten(session.current());
  state["diff"] = lineDiff(blockLines(session.loaded().pText->bytes()), blockLines(session.text().bytes()));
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

TServeResponse CServeApi::load(const std::string &sProgram) {
  std::string sBytes, sError;
  if (!readProgramFile(sProgram, sBytes, sError)) return failure(500, sError);
  std::unique_ptr<CProgramSession> &pSession = m_sessions[sProgram];
  pSession = std::make_unique<CProgramSession>(std::move(sBytes), sProgram, m_optionsFor(sProgram));
  return programState(sProgram, *pSession);
}

TServeResponse CServeApi::edit(const std::string &sProgram, const std::string &sEditsJson) {
  auto found = m_sessions.find(sProgram);
  if (found == m_sessions.end()) return failure(409, "load the program first");
  std::vector<TEdit> edits;
  std::string sError;
  if (!robotconfig::model::parseEditList(sEditsJson, edits, sError)) return failure(400, sError);
  const std::vector<std::string> refused = found->second->applyEdits(edits);
  if (!refused.empty()) return answer(422, json{{"error", refused.front()}, {"errors", refused}});
  return programState(sProgram, *found->second);
}

TServeResponse CServeApi::undo(const std::string &sProgram) {
  auto found = m_sessions.find(sProgram);
  if (found == m_sessions.end()) return failure(409, "load the program first");
  found->second->undo();
  return programState(sProgram, *found->second);
}

TServeResponse CServeApi::save(const std::string &sProgram) {
  auto found = m_sessions.find(sProgram);
  if (found == m_sessions.end()) return failure(409, "load the program first");
  CProgramSession &session = *found->second;
  std::string sNow, sError;
  if (!readProgramFile(sProgram, sNow, sError)) return failure(500, sError);
  if (sNow != session.loaded().pText->bytes())
    return answer(409, json{{"error", "the file changed on disk since it was loaded; reload it to see the change"},
                            {"conflict", true}});
  if (!session.bWritable()) return failure(422, session.whyNotWritable() + "; nothing saved");
  // The program as the accepted edits left it; with no edits, the file as it is.
  const std::string sSaved = session.text().bytes();
  if (sSaved != sNow && !writeFileAtomically(sProgram, sSaved, sError)) return failure(500, sError);
  found->second = std::make_unique<CProgramSession>(sSaved, sProgram, session.options());
  return answer(200, json{{"saved", true}});
}

TServeResponse CServeApi::handle(const std::string &sMethod, const std::string &sPath, const std::string &sBody) {
  // Sessions read each program on its own selection; nothing here may print.
  CCapturingMessageSink quiet;
  if (sBody.size() > kMaxServeBodyBytes) return failure(413, "the request body is too large");
  if (sPath == "/api/programs") {
    if (sMethod != "GET") return failure(405, "use GET");
    return answer(200, json{{"programs", m_programs}});
  }
  static const char *const kActions[] = {"/api/load", "/api/edit", "/api/undo", "/api/save"};
  if (std::find_if(std::begin(kActions), std::end(kActions), [&](const char *pz) { return sPath == pz; }) ==
      std::end(kActions))
    return failure(404, "no such API path");
  if (sMethod != "POST") return failure(405, "use POST");
  json request;
  std::string sProgram, sError;
  if (!readRequest(sBody, request, sProgram, sError)) return failure(400, sError);
  if (std::find(m_programs.begin(), m_programs.end(), sProgram) == m_programs.end())
    return failure(403, "'" + sProgram + "' is not one of the programs this server opens");
  if (sPath == "/api/load") return load(sProgram);
  if (sPath == "/api/undo") return undo(sProgram);
  if (sPath == "/api/save") return save(sProgram);
  const auto edits = request.find("edits");
  if (edits == request.end()) return failure(400, "the request must hold \"edits\"");
  return edit(sProgram, edits->dump());
}

std::vector<std::string> servedPrograms(const std::vector<std::string> &paths, std::string &sError) {
  namespace fs = std::filesystem;
  std::vector<std::string> programs;
  for (const std::string &sPath : paths) {
    std::error_code error;
    if (fs::is_directory(sPath, error)) {
      std::vector<std::string> found;
      for (fs::recursive_directory_iterator it(sPath, fs::directory_options::skip_permission_denied, error), end;
           !error && it != end && found.size() < kMaxProgramsPerFolder; it.increment(error))
        if (it->is_regular_file(error) && it->path().extension() == ".c") found.push_back(it->path().string());
      std::sort(found.begin(), found.end());
      programs.insert(programs.end(), found.begin(), found.end());
    } else if (fs::is_regular_file(sPath, error)) {
      programs.push_back(sPath);
    } else {
      sError = "cannot serve '" + sPath + "': no such file or folder";
      return {};
    }
  }
  return programs;
}
