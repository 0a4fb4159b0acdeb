// The language server's cost of a keystroke: a one-character change to an open
// document, checked again and its diagnostics published, as an editor sees it.
#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <string>

#include <nlohmann/json.hpp>

#include "cli/LspServer.h"

namespace {

using nlohmann::json;

/// The brick program (Arg 0), or its block before code up to 1,000 lines (Arg 1).
std::string lspBenchProgram(int nWhich) {
  std::ifstream in(ROBOTCONFIG_BENCH_DIR "/brick_program.c", std::ios::binary);
  std::string sText((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (nWhich == 0) return sText;
  for (int nLines = 40; nLines < 1000; ++nLines) sText += "  motor[leftDrive] = " + std::to_string(nLines) + ";\n";
  return sText;
}

void BM_LspCheckAfterKeystroke(benchmark::State &state) {
  TOptions options;
  options.bNoConfig = true;
  options.bExternalControllers = options.bExternalGiven = true;
  CLspServer server(options);
  const std::string sUri = "file:///bench/robot.c";
  server.handle({json{{"jsonrpc", "2.0"}, {"id", 1}, {"method", "initialize"}, {"params", {{"capabilities", json::object()}}}}.dump()});
  server.handle({json{{"jsonrpc", "2.0"},
                      {"method", "textDocument/didOpen"},
                      {"params", {{"textDocument", {{"uri", sUri}, {"version", 1}, {"text", lspBenchProgram(int(state.range(0)))}}}}}}
                     .dump()});
  int nVersion = 1;
  for (auto _ : state) {
    // The bumper's name grows and shrinks by one character: each change is a new version.
    const bool bGrow = nVersion % 2 == 1;
    const json range = {{"start", {{"line", 4}, {"character", 37}}}, {"end", {{"line", 4}, {"character", bGrow ? 37 : 38}}}};
    const std::vector<std::string> answers = server.handle(
        {json{{"jsonrpc", "2.0"},
              {"method", "textDocument/didChange"},
              {"params",
               {{"textDocument", {{"uri", sUri}, {"version", ++nVersion}}},
                {"contentChanges", json::array({{{"range", range}, {"text", bGrow ? "s" : ""}}})}}}}
             .dump()});
    benchmark::DoNotOptimize(answers);
  }
}
BENCHMARK(BM_LspCheckAfterKeystroke)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
