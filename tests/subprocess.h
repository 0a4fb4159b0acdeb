// Running robotcfg from tests: a child process whose standard streams are
// files, its arguments passed as they are (no shell).
#pragma once

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

extern char **environ;

namespace testing_support {

/// A whole file's bytes; empty when it cannot be read.
inline std::string readFile(const std::string &sPath) {
  std::ifstream in(sPath, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

/// A directory under the system's temporary directory, removed with its
/// files when the object ends.
class CTempDir {
 public:
  CTempDir() {
    const char *pzBase = std::getenv("TMPDIR");
    std::string sName = std::string(pzBase && *pzBase ? pzBase : "/tmp") + "/robotcfg-test-XXXXXX";
    if (::mkdtemp(sName.data())) m_sPath = sName;
  }
  ~CTempDir() {
    std::error_code error;
    if (!m_sPath.empty()) std::filesystem::remove_all(m_sPath, error);
  }
  CTempDir(const CTempDir &) = delete;
  CTempDir &operator=(const CTempDir &) = delete;

  const std::string &path() const { return m_sPath; }
  std::string file(const std::string &sName) const { return m_sPath + "/" + sName; }

 private:
  std::string m_sPath;
};

struct TRunResult {
  int nExit = -1;  ///< exit status, or 128 + signal number when killed by a signal
  std::string sOut;
  std::string sErr;
};

/// Runs `args[0]` with `args` as its argument vector, `sStdin` on its standard
/// input and `sWorkDir`, when given, as its working directory. ROBOTCFG_PLATFORM
/// is dropped from its environment so that the defaults are the command line's.
inline TRunResult runProcess(const std::vector<std::string> &args, const std::string &sStdin = {},
                             const std::string &sWorkDir = {}) {
  TRunResult result;
  const CTempDir io;
  std::ofstream(io.file("in"), std::ios::binary) << sStdin;
  const std::string sIn = io.file("in"), sOut = io.file("out"), sErr = io.file("err");
  std::vector<char *> argv, envp;
  for (const std::string &sArg : args) argv.push_back(const_cast<char *>(sArg.c_str()));
  argv.push_back(nullptr);
  for (char **pp = environ; *pp; ++pp)
    if (std::strncmp(*pp, "ROBOTCFG_PLATFORM=", 18) != 0) envp.push_back(*pp);
  envp.push_back(nullptr);

  const pid_t pid = ::fork();
  if (pid < 0) return result;
  if (pid == 0) {  // only async-signal-safe calls from here to exec
    const int nIn = ::open(sIn.c_str(), O_RDONLY), nOut = ::open(sOut.c_str(), O_WRONLY | O_CREAT, 0600),
              nErr = ::open(sErr.c_str(), O_WRONLY | O_CREAT, 0600);
    if (nIn < 0 || nOut < 0 || nErr < 0 || ::dup2(nIn, 0) < 0 || ::dup2(nOut, 1) < 0 || ::dup2(nErr, 2) < 0) ::_exit(126);
    if (!sWorkDir.empty() && ::chdir(sWorkDir.c_str()) != 0) ::_exit(126);
    ::execve(argv[0], argv.data(), envp.data());
    ::_exit(127);
  }
  int nStatus = 0;
  while (::waitpid(pid, &nStatus, 0) < 0 && errno == EINTR) {
  }
  result.nExit = WIFSIGNALED(nStatus) ? 128 + WTERMSIG(nStatus) : WEXITSTATUS(nStatus);
  result.sOut = readFile(sOut);
  result.sErr = readFile(sErr);
  return result;
}

/// Runs the built robotcfg with `args` (the program name is added).
inline TRunResult runRobotcfg(std::vector<std::string> args, const std::string &sStdin = {},
                              const std::string &sWorkDir = {}) {
  args.insert(args.begin(), ROBOTCFG_EXE);
  return runProcess(args, sStdin, sWorkDir);
}

/// The words of a text split at white space, as a shell splits an options line.
inline std::vector<std::string> splitWords(const std::string &sText) {
  std::istringstream in(sText);
  std::vector<std::string> words;
  for (std::string sWord; in >> sWord;) words.push_back(sWord);
  return words;
}

}  // namespace testing_support
