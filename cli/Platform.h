// What the tool asks of the operating system, one small function per need.
// Platform.cpp holds the POSIX and the Windows answers side by side; the rest
// of the tool is the same on both. Paths are UTF-8 in std::string everywhere.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

/// Readies the output streams: bytes pass unchanged (no CRLF translation),
/// a console shows UTF-8, and a file-size limit fails a write instead of
/// ending the process.
void prepareStandardStreams();

/// A reader that goes away (a closed pipe, an editor that quit) makes writes
/// fail instead of ending the process.
void ignoreClosedPipes();

/// The command-line arguments in UTF-8 (on Windows read again as wide
/// characters, whatever the console's code page).
std::vector<std::string> utf8Arguments(int argc, char **argv);

/// True when standard output (1) or standard error (2) is a terminal; a
/// Windows console is then also told to take colour escapes.
bool bIsTerminal(int nStream);

/// The path of the running executable, UTF-8; "" when it is unknown.
std::string executablePath();

/// Reads at most `nSize` bytes of standard input; 0 at its end, -1 on an
/// error. With `bOnlyIfWaiting`, returns 0 at once when nothing is waiting.
long readStandardInput(char *pBuffer, size_t nSize, bool bOnlyIfWaiting);

/// Writes all of `sBytes` to standard output and flushes; false when the reader is gone.
bool writeStandardOutput(const std::string &sBytes);

/// Calls `onStop` once, from a thread of its own, on Ctrl-C (or SIGTERM, or
/// the console closing), for as long as the object lives. Made before any other
/// thread starts, so that those threads leave the signals to it.
class CStopOnInterrupt {
 public:
  explicit CStopOnInterrupt(std::function<void()> onStop);
  ~CStopOnInterrupt();
  CStopOnInterrupt(const CStopOnInterrupt &) = delete;
  CStopOnInterrupt &operator=(const CStopOnInterrupt &) = delete;

 private:
  std::thread m_waiter;
};

/// The path named by UTF-8 text.
inline std::filesystem::path pathFromUtf8(const std::string &sPath) { return std::filesystem::u8path(sPath); }

/// The absolute path of UTF-8 `sPath` ("" is the current folder). A Windows
/// "\\?\" path is taken without that prefix, which the library's own
/// absolute() misreads as relative.
std::filesystem::path absolutePath(const std::string &sPath);

/// A path as a patch header names it: with '/' and without a drive letter
/// on Windows ("C:\\work\\x.c" is "/work/x.c"); unchanged elsewhere.
std::string patchPathText(const std::string &sPath);

/// A path as UTF-8 text, with the separators it was built with.
inline std::string utf8OfPath(const std::filesystem::path &path) { return path.u8string(); }
