// Hands arbitrary requests to the serve API over arbitrary program bytes:
// any program loads, any method, path and body gets an answer with a status
// and a JSON body, and a refused request leaves the served file as it was.
#include <cstdio>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "cli/ServeApi.h"
#include "fuzz/FuzzSupport.h"

namespace {

/// The program the served file holds unless an input brings its own.
constexpr char kProgram[] = "#pragma config(Motor,  port2, left, tmotorVex393_MC29, openLoop)\n";

/// The one program the API may open: a file of the fuzzer's own.
const std::string &servedFile() {
  // With '/' on every system: the path goes into JSON bodies unescaped, where a '\' would start an escape.
  static const std::string sPath =
      (std::filesystem::temp_directory_path() / "fuzz_serve_api_program.c").generic_u8string();
  return sPath;
}

}  // namespace

// Input: the method byte (GET or POST), the path up to the first newline, then the body;
// "@" in the body stands for the served program's path. Bytes after a NUL in the body are
// the served program's text (any bytes, UTF-8 or not), else it holds kProgram.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  CCapturingMessageSink messages;
  robotconfig::session::TSessionOptions options;
  options.selection = hostSelectionFromInput(data, size);
  std::string sInput(reinterpret_cast<const char *>(data), size);
  const std::string sMethod = !sInput.empty() && (sInput[0] & 1) ? "POST" : "GET";
  if (!sInput.empty()) sInput.erase(0, 1);
  const size_t nNewline = sInput.find('\n');
  const std::string sPath = sInput.substr(0, nNewline);
  std::string sBody = nNewline == std::string::npos ? std::string() : sInput.substr(nNewline + 1);
  const size_t nNul = sBody.find('\0');
  const std::string sBefore = nNul == std::string::npos ? std::string(kProgram) : sBody.substr(nNul + 1);
  if (nNul != std::string::npos) sBody.erase(nNul);
  for (size_t n = sBody.find('@'); n != std::string::npos; n = sBody.find('@', n + servedFile().size()))
    sBody.replace(n, 1, servedFile());
  std::ofstream(servedFile(), std::ios::binary | std::ios::trunc) << sBefore;

  CServeApi api({servedFile()}, [&options](const std::string &) { return options; });
  // A load first, so that edits and saves reach the program.
  const TServeResponse loaded = api.handle("POST", "/api/load", "{\"program\": \"" + servedFile() + "\"}");
  fuzzCheck(loaded.nStatus == 200 && !nlohmann::json::parse(loaded.sBody, nullptr, false).is_discarded(),
            "any program loads as JSON");
  const TServeResponse response = api.handle(sMethod, sPath, sBody);
  fuzzCheck(response.nStatus >= 200 && response.nStatus < 600, "a status");
  fuzzCheck(!nlohmann::json::parse(response.sBody, nullptr, false).is_discarded(), "a JSON body");
  if (response.nStatus != 200) {
    std::ifstream in(servedFile(), std::ios::binary);
    fuzzCheck(std::string(std::istreambuf_iterator<char>(in), {}) == sBefore, "a refused request writes nothing");
  }
  return 0;
}
