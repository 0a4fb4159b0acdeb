// Hands arbitrary bytes to the language server's framing and dispatch: every
// frame read gets answers that are JSON-RPC 2.0 messages, whatever the bytes.
#include <nlohmann/json.hpp>

#include "cli/LspServer.h"
#include "fuzz/FuzzSupport.h"

namespace {

/// Checks what the server sends: each a JSON object of JSON-RPC 2.0.
void checkAnswers(const std::vector<std::string> &answers) {
  for (const std::string &sAnswer : answers) {
    const nlohmann::json answer = nlohmann::json::parse(sAnswer, nullptr, false);
    fuzzCheck(answer.is_object() && answer.value("jsonrpc", "") == "2.0", "a JSON-RPC 2.0 message");
  }
}

}  // namespace

// Input: a byte whose low bits give the size of the chunks the stream arrives in
// and whose high bit skips the initialize the server otherwise gets first, then
// the stream. The corpus holds framed sessions.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  if (size == 0) return 0;
  const size_t nChunk = size_t(data[0] & 0x3F) * 7 + 1;
  const bool bInitialize = (data[0] & 0x80) == 0;
  ++data;
  --size;
  TOptions options;
  options.bNoConfig = true;  // no project files from the machine's folders
  CLspServer server(options);
  if (bInitialize)
    checkAnswers(server.handle({R"({"jsonrpc":"2.0","id":0,"method":"initialize","params":{"capabilities":{}}})"}));
  CLspFramer framer;
  for (size_t nAt = 0; nAt < size && !server.bExited(); nAt += nChunk) {
    framer.push(std::string_view(reinterpret_cast<const char *>(data) + nAt, std::min(nChunk, size - nAt)));
    std::vector<std::string> messages;
    std::string sBody, sError;
    for (CLspFramer::TResult nResult; (nResult = framer.next(sBody, sError)) != CLspFramer::TResult::kNeedMore;) {
      if (nResult == CLspFramer::TResult::kMessage) messages.push_back(sBody);
      else checkAnswers(server.framingError(sError));
    }
    checkAnswers(server.handle(messages));
  }
  return 0;
}
