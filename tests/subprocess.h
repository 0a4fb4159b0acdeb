// Running robotcfg from tests: a child process whose standard streams are
// files, its arguments passed as they are (no shell). Paths are UTF-8 in
// std::string on every system; tests/subprocess.cpp holds the system calls.
#pragma once

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace testing_support {

/// The separator the system writes between a folder and a name.
#ifdef _WIN32
inline constexpr char kSeparator = '\\';
#else
inline constexpr char kSeparator = '/';
#endif

/// A UTF-8 path as the file system library takes it (a plain std::string would be read in the ANSI code page on Windows).
inline std::filesystem::path u8(const std::string &sPath) { return std::filesystem::u8path(sPath); }

/// A whole file's bytes; empty when it cannot be read.
std::string readFile(const std::string &sPath);
/// The same for a path the file system library built.
inline std::string readFile(const std::filesystem::path &path) { return readFile(path.u8string()); }
inline std::string readFile(const char *pzPath) { return readFile(std::string(pzPath)); }

/// Writes `sBytes` as the whole file, unchanged (no line-end translation), creating missing folders.
void writeFile(const std::string &sPath, const std::string &sBytes);

/// A directory under the system's temporary directory, with a name no other
/// test or process has, removed with its files when the object ends.
class CTempDir {
 public:
  CTempDir();
  ~CTempDir();
  CTempDir(const CTempDir &) = delete;
  CTempDir &operator=(const CTempDir &) = delete;

  const std::string &path() const { return m_sPath; }
  std::string file(const std::string &sName) const { return m_sPath + kSeparator + sName; }

 private:
  std::string m_sPath;
};

struct TRunResult {
  /// Exit status; -1 when no child was started. On POSIX systems 127 when the program could not be
  /// run and 128 + the signal number when a signal ended it; on Windows the exception code (such as
  /// 0xC0000005) when it crashed.
  int nExit = -1;
  std::string sOut;
  std::string sErr;
};

/// Runs `args[0]` with `args` as its argument vector, `sStdin` on its standard
/// input and `sWorkDir`, when given, as its working directory. ROBOTCFG_PLATFORM
/// is dropped from its environment so that the defaults are the command line's.
TRunResult runProcess(const std::vector<std::string> &args, const std::string &sStdin = {},
                      const std::string &sWorkDir = {});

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

/// What changes when a file is written or replaced: its identity on the
/// volume (inode or file index) and its modification time.
struct TFileStamp {
  unsigned long long nId = 0;
  long long nModified = 0;
  bool operator==(const TFileStamp &other) const { return nId == other.nId && nModified == other.nModified; }
};
/// The stamp of the file at `sPath`; all zero when it cannot be read.
TFileStamp fileStamp(const std::string &sPath);

#ifdef _WIN32
/// UTF-8 to the system's wide characters, and back.
std::wstring widen(const std::string &sText);
std::string narrow(const std::wstring &sText);
/// The Windows command line that hands `args` to a program's argument parser unchanged.
std::wstring commandLineOf(const std::vector<std::string> &args);
#endif

}  // namespace testing_support
