// `robotcfg lsp` as an editor speaks to it, from the transcripts (*.transcript)
// under tests/lsp/. A case starts with "$ robotcfg lsp ARGS"; "> JSON" lines
// are messages sent (framed here), ">raw TEXT" lines bytes sent as they are
// (\r, \n and \\ escaped), "< JSON" lines the messages expected back, in
// order, and "? N" the exit status (0 when absent). "$DIR" stands for the
// folder of the transcripts. Everything sent is read at once, so a case is
// one batch: diagnostics come last, for each document's last version.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/subprocess.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using testing_support::readFile;

struct TCase {
  std::string sWhere, sArgs, sIn, sExpected;
  int nExit = 0;
};

/// `sText` with "$DIR" replaced by `sDir`.
std::string expanded(std::string sText, const std::string &sDir) {
  for (size_t n = sText.find("$DIR"); n != std::string::npos; n = sText.find("$DIR", n + sDir.size()))
    sText.replace(n, 4, sDir);
  return sText;
}

/// A message as one canonical line; text that is no JSON stays as it is.
std::string canonical(const std::string &sMessage) {
  const json message = json::parse(sMessage, nullptr, false);
  return (message.is_discarded() ? "not JSON: " + sMessage : message.dump()) + "\n";
}

/// The raw bytes of a ">raw" line.
std::string unescaped(const std::string &sText) {
  std::string sOut;
  for (size_t i = 0; i < sText.size(); ++i) {
    if (sText[i] != '\\' || i + 1 == sText.size()) {
      sOut += sText[i];
      continue;
    }
    const char c = sText[++i];
    sOut += c == 'r' ? '\r' : c == 'n' ? '\n' : c;
  }
  return sOut;
}

/// The bodies of the framed messages of the server's output, one canonical line each.
std::string messagesOf(const std::string &sOut) {
  std::string sLines;
  size_t nAt = 0;
  while (nAt < sOut.size()) {
    const size_t nHeaderEnd = sOut.find("\r\n\r\n", nAt);
    const std::string sPrefix = "Content-Length: ";
    if (nHeaderEnd == std::string::npos || sOut.compare(nAt, sPrefix.size(), sPrefix) != 0)
      return sLines + "unframed output: " + sOut.substr(nAt) + "\n";
    const size_t nLength = std::stoul(sOut.substr(nAt + sPrefix.size(), nHeaderEnd - nAt - sPrefix.size()));
    sLines += canonical(sOut.substr(nHeaderEnd + 4, nLength));
    nAt = nHeaderEnd + 4 + nLength;
  }
  return sLines;
}

void runCase(const fs::path &dir, const TCase &c) {
  SCOPED_TRACE(c.sWhere + ": $ robotcfg lsp" + c.sArgs);
  std::vector<std::string> args = testing_support::splitWords(c.sArgs);
  args.insert(args.begin(), "lsp");
  const testing_support::TRunResult r = testing_support::runRobotcfg(args, c.sIn, dir.string());
  EXPECT_EQ(messagesOf(r.sOut), c.sExpected);
  EXPECT_EQ(r.sErr, "");
  EXPECT_EQ(r.nExit, c.nExit);
}

TEST(Lsp, TranscriptsHold) {
  const fs::path dir = fs::path(ROBOTCONFIG_SOURCE_DIR) / "tests/lsp";
  size_t nCases = 0;
  for (const fs::directory_entry &entry : fs::directory_iterator(dir)) {
    if (entry.path().extension() != ".transcript") continue;
    std::istringstream lines(readFile(entry.path().string()));
    TCase c;
    int nLine = 0;
    for (std::string sLine; std::getline(lines, sLine);) {
      ++nLine;
      sLine = expanded(sLine, dir.string());
      if (sLine.rfind("$ robotcfg lsp", 0) == 0) {
        if (!c.sWhere.empty()) runCase(dir, c), ++nCases;
        c = TCase();
        c.sWhere = entry.path().filename().string() + ":" + std::to_string(nLine);
        c.sArgs = sLine.substr(14);
      } else if (sLine.rfind("? ", 0) == 0) {
        c.nExit = std::stoi(sLine.substr(2));
      } else if (sLine.rfind(">raw ", 0) == 0) {
        c.sIn += unescaped(sLine.substr(5));
      } else if (sLine.rfind("> ", 0) == 0) {
        const std::string sBody = sLine.substr(2);
        c.sIn += "Content-Length: " + std::to_string(sBody.size()) + "\r\n\r\n" + sBody;
      } else if (sLine.rfind("< ", 0) == 0) {
        c.sExpected += canonical(sLine.substr(2));
      } else {
        EXPECT_TRUE(sLine.empty() || sLine[0] == '#') << entry.path() << ":" << nLine << ": " << sLine;
      }
    }
    if (!c.sWhere.empty()) runCase(dir, c), ++nCases;
  }
  EXPECT_GE(nCases, 5u);
}

}  // namespace
