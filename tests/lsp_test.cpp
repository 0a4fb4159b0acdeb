// `robotcfg lsp` as an editor speaks to it, from the transcripts (*.transcript)
// under tests/lsp/. A case starts with "$ robotcfg lsp ARGS"; "> JSON" lines
// are messages sent (framed here), ">raw TEXT" lines bytes sent as they are
// (\r, \n and \\ escaped), "< JSON" lines the messages expected back, in
// order, and "? N" the exit status (0 when absent). "$DIR" stands for the
// folder of the transcripts. Everything sent is read at once, so a case is
// one batch: diagnostics come last, for each document's last version.
// With ROBOTCONFIG_UPDATE_GOLDENS set (`make goldens`) each transcript is
// rewritten with what the server answers now, its other lines kept.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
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

/// Runs a case and returns its answers as transcript lines ("< " lines and "? N").
std::string runCase(const fs::path &dir, const TCase &c) {
  SCOPED_TRACE(c.sWhere + ": $ robotcfg lsp" + c.sArgs);
  std::vector<std::string> args = testing_support::splitWords(c.sArgs);
  args.insert(args.begin(), "lsp");
  const testing_support::TRunResult r = testing_support::runRobotcfg(args, c.sIn, dir.string());
  const std::string sMessages = messagesOf(r.sOut);
  EXPECT_EQ(sMessages, c.sExpected);
  EXPECT_EQ(r.sErr, "");
  EXPECT_EQ(r.nExit, c.nExit);
  std::string sLines;
  std::istringstream lines(sMessages);
  for (std::string sLine; std::getline(lines, sLine);) sLines += "< " + sLine + "\n";
  return sLines + (r.nExit != 0 ? "? " + std::to_string(r.nExit) + "\n" : "");
}

TEST(Lsp, TranscriptsHold) {
  const fs::path dir = fs::path(ROBOTCONFIG_SOURCE_DIR) / "tests/lsp";
  size_t nCases = 0;
  for (const fs::directory_entry &entry : fs::directory_iterator(dir)) {
    if (entry.path().extension() != ".transcript") continue;
    std::istringstream lines(readFile(entry.path().string()));
    TCase c;
    int nLine = 0;
    // The transcript as it is now: its own lines, each case's answers recorded anew at its end.
    std::string sRewritten;
    const auto finishCase = [&] {
      if (!c.sWhere.empty()) sRewritten += runCase(dir, c), ++nCases;
      c = TCase();
    };
    for (std::string sRaw; std::getline(lines, sRaw);) {
      ++nLine;
      const std::string sLine = expanded(sRaw, dir.string());
      if (sLine.rfind("$ robotcfg lsp", 0) == 0) {
        finishCase();
        if (!sRewritten.empty()) sRewritten += "\n";
        c.sWhere = entry.path().filename().string() + ":" + std::to_string(nLine);
        c.sArgs = sLine.substr(14);
      } else if (sLine.rfind("? ", 0) == 0) {
        c.nExit = std::stoi(sLine.substr(2));
        continue;
      } else if (sLine.rfind(">raw ", 0) == 0) {
        c.sIn += unescaped(sLine.substr(5));
      } else if (sLine.rfind("> ", 0) == 0) {
        const std::string sBody = sLine.substr(2);
        c.sIn += "Content-Length: " + std::to_string(sBody.size()) + "\r\n\r\n" + sBody;
      } else if (sLine.rfind("< ", 0) == 0) {
        c.sExpected += canonical(sLine.substr(2));
        continue;
      } else if (sLine.empty()) {
        continue;
      } else {
        EXPECT_EQ(sLine[0], '#') << entry.path() << ":" << nLine << ": " << sLine;
      }
      sRewritten += sRaw + "\n";
    }
    finishCase();
    if (std::getenv("ROBOTCONFIG_UPDATE_GOLDENS")) {
      // The folder's path goes back to its placeholder.
      std::string sText = sRewritten;
      for (size_t n = sText.find(dir.string()); n != std::string::npos; n = sText.find(dir.string(), n + 4))
        sText.replace(n, dir.string().size(), "$DIR");
      std::ofstream(entry.path(), std::ios::binary) << sText;
    }
  }
  EXPECT_GE(nCases, 5u);
}

}  // namespace
