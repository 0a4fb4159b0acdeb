// The language server's parts that a transcript cannot show: a project file
// that changes under an open document, framing across any split of the
// stream, and formatting edits that rebuild the formatted program.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "cli/LspServer.h"
#include "tests/subprocess.h"

namespace {

using nlohmann::json;

std::string message(const json &body) { return body.dump(); }

/// The file URI an editor sends for a local path ("file:///C:/dir/x.c" on Windows).
std::string fileUri(std::string sPath) {
#ifdef _WIN32
  std::replace(sPath.begin(), sPath.end(), '\\', '/');
  sPath.insert(0, "/");
#endif
  return "file://" + sPath;
}

/// The diagnostics codes of the last publication in `answers`.
std::vector<std::string> publishedCodes(const std::vector<std::string> &answers) {
  std::vector<std::string> codes;
  for (const std::string &sAnswer : answers) {
    const json answer = json::parse(sAnswer);
    if (answer.value("method", "") != "textDocument/publishDiagnostics") continue;
    codes.clear();
    for (const json &diagnostic : answer["params"]["diagnostics"]) codes.push_back(diagnostic["code"]);
  }
  return codes;
}

TEST(LspServer, ProjectFileChangeChecksOpenDocumentsAgain) {
  const testing_support::CTempDir dir;
  testing_support::writeFile(dir.file("robotcfg.toml"), "platform = \"vexi2c\"\n");
  CLspServer server{TOptions()};
  const std::string sUri = fileUri(dir.file("robot.c"));
  server.handle({message({{"jsonrpc", "2.0"}, {"id", 1}, {"method", "initialize"}, {"params", {{"capabilities", json::object()}}}})});
  const std::vector<std::string> opened = server.handle({message(
      {{"jsonrpc", "2.0"},
       {"method", "textDocument/didOpen"},
       {"params",
        {{"textDocument",
          {{"uri", sUri}, {"version", 1}, {"text", "#pragma config(Motor,  port2, left, tmotorVex393_MC29, openLoop)\n"}}}}}})});
  EXPECT_EQ(publishedCodes(opened), std::vector<std::string>());
  // The same program on NXT: port2 is no motor port there.
  testing_support::writeFile(dir.file("robotcfg.toml"), "platform = \"nxt\"\n");
  const std::vector<std::string> rechecked = server.handle({message(
      {{"jsonrpc", "2.0"},
       {"method", "workspace/didChangeWatchedFiles"},
       {"params", {{"changes", json::array({{{"uri", fileUri(dir.file("robotcfg.toml"))}, {"type", 2}}})}}}})});
  EXPECT_EQ(publishedCodes(rechecked), std::vector<std::string>({"RC001"}));
  // The editor's setting outranks the project file, as the command line does.
  const std::vector<std::string> configured = server.handle({message(
      {{"jsonrpc", "2.0"},
       {"method", "workspace/didChangeConfiguration"},
       {"params", {{"settings", {{"robotcfg", {{"platform", "vexi2c"}}}}}}}})});
  EXPECT_EQ(publishedCodes(configured), std::vector<std::string>());
}

TEST(LspServer, FramesReadTheSameHoweverTheStreamIsSplit) {
  const std::vector<std::string> bodies = {"{}", "{\"a\":\"\\u00e9\"}", std::string(300, 'x')};
  std::string sStream;
  for (const std::string &sBody : bodies) sStream += lspFrame(sBody);
  for (size_t nChunk = 1; nChunk <= sStream.size(); nChunk += 7) {
    CLspFramer framer;
    std::vector<std::string> read;
    for (size_t nAt = 0; nAt < sStream.size(); nAt += nChunk) {
      framer.push(std::string_view(sStream).substr(nAt, nChunk));
      std::string sBody, sError;
      while (framer.next(sBody, sError) == CLspFramer::TResult::kMessage) read.push_back(sBody);
    }
    EXPECT_EQ(read, bodies) << "chunks of " << nChunk;
  }
}

TEST(LspServer, LineEditsRebuildEachFormattedExample) {
  namespace fs = std::filesystem;
  size_t nChecked = 0;
  for (const fs::directory_entry &entry : fs::directory_iterator(fs::path(ROBOTCONFIG_SOURCE_DIR) / "examples")) {
    const std::string sOld = testing_support::readFile((entry.path() / "program.c").string());
    const std::string sNew = testing_support::readFile((entry.path() / "expected-format.c").string());
    if (sNew.empty()) continue;
    // Applied from the last to the first, each edit's line numbers still hold.
    std::vector<std::string> lines;
    for (size_t nStart = 0; nStart < sOld.size();) {
      const size_t nEnd = std::min(sOld.find('\n', nStart), sOld.size() - 1) + 1;
      lines.push_back(sOld.substr(nStart, nEnd - nStart));
      nStart = nEnd;
    }
    const std::vector<TLineEdit> edits = lineEdits(sOld, sNew);
    for (auto it = edits.rbegin(); it != edits.rend(); ++it) {
      lines.erase(lines.begin() + long(it->nFirst), lines.begin() + long(it->nFirst + it->nRemoved));
      lines.insert(lines.begin() + long(it->nFirst), it->sNew);
    }
    std::string sRebuilt;
    for (const std::string &sLine : lines) sRebuilt += sLine;
    EXPECT_EQ(sRebuilt, sNew) << entry.path();
    ++nChecked;
  }
  EXPECT_GT(nChecked, 10u);
}

}  // namespace
