// `robotcfg serve` in the tool that formats and checks: the server lives in a
// binary of its own, robotcfg-serve, because the HTTP library (Debian's
// compiled cpp-httplib, built with TLS) maps libssl and libcrypto into every
// process that links it. This process becomes robotcfg-serve with the same
// command line (same process id, so Ctrl-C and signals reach the server).
// A build without the server (Windows, libc++) says so.
#include "cli/Commands.h"

#ifndef ROBOTCONFIG_HAS_SERVER

#include <cstdio>

int runServe(const TOptions &) {
  std::fprintf(stderr,
               "robotcfg: serve is not part of this build (it needs cpp-httplib, which the Windows and libc++ builds "
               "leave out); check, format, show, set and lsp are\n");
  return kExitUsage;
}

#else

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

/// The command line this process was started with, read back from the system.
std::vector<std::string> ownCommandLine() {
  std::ifstream in("/proc/self/cmdline", std::ios::binary);
  const std::string sAll((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<std::string> args;
  for (size_t nAt = 0; nAt < sAll.size();) {
    const size_t nEnd = sAll.find('\0', nAt);
    args.push_back(sAll.substr(nAt, nEnd == std::string::npos ? std::string::npos : nEnd - nAt));
    if (nEnd == std::string::npos) break;
    nAt = nEnd + 1;
  }
  return args;
}

/// robotcfg-serve in this executable's folder ("" when the folder is unknown).
std::string serverBesideThisTool() {
  char buffer[4096];
  const ssize_t nLength = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  if (nLength <= 0) return "";
  std::string sPath(buffer, size_t(nLength));
  const size_t nSlash = sPath.rfind('/');
  return nSlash == std::string::npos ? "" : sPath.substr(0, nSlash + 1) + "robotcfg-serve";
}

}  // namespace

int runServe(const TOptions &) {
  std::vector<std::string> args = ownCommandLine();
  if (args.empty()) {
    std::fprintf(stderr, "robotcfg: cannot read the command line to start robotcfg-serve\n");
    return kExitUsage;
  }
  std::vector<char *> argv;
  for (std::string &sArg : args) argv.push_back(sArg.data());
  argv.push_back(nullptr);
  std::fflush(stdout);
  std::fflush(stderr);
  const std::string sBeside = serverBesideThisTool();
  if (!sBeside.empty()) {
    args[0] = sBeside;
    argv[0] = args[0].data();
    ::execv(argv[0], argv.data());
  }
  // Installed elsewhere: the one on the PATH.
  args[0] = "robotcfg-serve";
  argv[0] = args[0].data();
  ::execvp(argv[0], argv.data());
  std::fprintf(stderr, "robotcfg: cannot run robotcfg-serve: %s\n", std::strerror(errno));
  return kExitUsage;
}

#endif  // ROBOTCONFIG_HAS_SERVER
