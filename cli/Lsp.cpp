// `robotcfg lsp`: the language server on standard input and output.
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include "cli/Commands.h"
#include "cli/LspServer.h"

namespace {

/// Writes all of `sBytes` to standard output; false when the client is gone.
bool writeAll(const std::string &sBytes) {
  size_t nDone = 0;
  while (nDone < sBytes.size()) {
    const ssize_t nWritten = ::write(STDOUT_FILENO, sBytes.data() + nDone, sBytes.size() - nDone);
    if (nWritten < 0 && errno == EINTR) continue;
    if (nWritten <= 0) return false;
    nDone += size_t(nWritten);
  }
  return true;
}

/// Sends messages, each framed.
bool sendAll(const std::vector<std::string> &messages) {
  std::string sOut;
  for (const std::string &sBody : messages) sOut += lspFrame(sBody);
  return writeAll(sOut);
}

}  // namespace

int runLsp(const TOptions &options) {
  // A client that goes away must end the server with an error, not a signal.
  std::signal(SIGPIPE, SIG_IGN);
  CLspServer server(options);
  CLspFramer framer;
  char buffer[1 << 16];
  for (;;) {
    const ssize_t nRead = ::read(STDIN_FILENO, buffer, sizeof buffer);
    if (nRead < 0 && errno == EINTR) continue;
    if (nRead <= 0) break;
    framer.push(std::string_view(buffer, size_t(nRead)));
    // Everything already waiting is read too: changes typed together are checked once.
    pollfd waiting{STDIN_FILENO, POLLIN, 0};
    for (ssize_t nMore; ::poll(&waiting, 1, 0) > 0 && (waiting.revents & POLLIN) &&
                        (nMore = ::read(STDIN_FILENO, buffer, sizeof buffer)) > 0;)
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
