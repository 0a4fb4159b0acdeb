// `robotcfg lsp`: the language server on standard input and output.
#include "cli/Commands.h"
#include "cli/LspServer.h"
#include "cli/Platform.h"

namespace {

/// Sends messages, each framed.
bool sendAll(const std::vector<std::string> &messages) {
  std::string sOut;
  for (const std::string &sBody : messages) sOut += lspFrame(sBody);
  return writeStandardOutput(sOut);
}

}  // namespace

int runLsp(const TOptions &options) {
  // A client that goes away must end the server with an error, not a signal.
  ignoreClosedPipes();
  CLspServer server(options);
  CLspFramer framer;
  char buffer[1 << 16];
  for (;;) {
    const long nRead = readStandardInput(buffer, sizeof buffer, false);
    if (nRead <= 0) break;
    framer.push(std::string_view(buffer, size_t(nRead)));
    // Everything already waiting is read too: changes typed together are checked once.
    for (long nMore; (nMore = readStandardInput(buffer, sizeof buffer, true)) > 0;)
      framer.push(std::string_view(buffer, size_t(nMore)));
    std::vector<std::string> messages;
    std::string sBody, sError;
    for (CLspFramer::TResult nResult; (nResult = framer.next(sBody, sError)) != CLspFramer::TResult::kNeedMore;) {
      if (nResult == CLspFramer::TResult::kMessage) {
        messages.push_back(std::move(sBody));
        continue;
      }
      // A bad frame is answered in its place among the messages.
      if (!sendAll(server.handle(messages)) || !sendAll(server.framingError(sError))) return kExitRejected;
      messages.clear();
    }
    if (!sendAll(server.handle(messages))) return kExitRejected;
    if (server.bExited()) return server.exitCode();
  }
  // The client closed the stream without "exit".
  return server.bExited() ? server.exitCode() : kExitRejected;
}
