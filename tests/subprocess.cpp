// The system calls behind tests/subprocess.h: fork and exec on POSIX systems,
// CreateProcessW on Windows. Standard streams go through files on both, so a
// child that writes much while its input is unread cannot stall the test.
#include "tests/subprocess.h"

#include <fstream>
#include <system_error>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <atomic>
#include <cwctype>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

// The parent's environment as NAME=value strings; it is copied, less one entry, into the child's
// environment below.
extern char **environ;
#endif

namespace testing_support {

// The stream is opened in binary mode so that bytes come back untranslated. When the file cannot
// be opened, nothing is inserted and the result is empty.
std::string readFile(const std::string &sPath) {
  std::ifstream in(u8(sPath), std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// Folder-creation errors land in error and are dropped, so any failure shows only as a missing or
// unchanged file. The unnamed ofstream flushes and closes at the end of the statement.
void writeFile(const std::string &sPath, const std::string &sBytes) {
  std::error_code error;
  std::filesystem::create_directories(u8(sPath).parent_path(), error);
  std::ofstream(u8(sPath), std::ios::binary) << sBytes;
}

// The path is empty when construction failed, and then nothing is removed. Removal errors are
// ignored, so files still open elsewhere can leave the directory behind.
CTempDir::~CTempDir() {
  std::error_code error;
  if (!m_sPath.empty()) std::filesystem::remove_all(u8(m_sPath), error);
}

#ifdef _WIN32

// The first call passes no buffer and returns the number of wide characters needed; the second
// fills a string of exactly that size. For example, "é" is two UTF-8 bytes and one wchar_t. A zero
// count from the first call yields an empty string.
std::wstring widen(const std::string &sText) {
  if (sText.empty()) return {};
  const int nChars = ::MultiByteToWideChar(CP_UTF8, 0, sText.data(), int(sText.size()), nullptr, 0);
  std::wstring sWide(size_t(nChars > 0 ? nChars : 0), L'\0');
  if (nChars > 0) ::MultiByteToWideChar(CP_UTF8, 0, sText.data(), int(sText.size()), sWide.data(), nChars);
  return sWide;
}

// The same two-pass sizing as widen, counting UTF-8 bytes instead of wide characters.
std::string narrow(const std::wstring &sText) {
  if (sText.empty()) return {};
  const int nBytes = ::WideCharToMultiByte(CP_UTF8, 0, sText.data(), int(sText.size()), nullptr, 0, nullptr, nullptr);
  std::string sUtf8(size_t(nBytes > 0 ? nBytes : 0), '\0');
  if (nBytes > 0) ::WideCharToMultiByte(CP_UTF8, 0, sText.data(), int(sText.size()), sUtf8.data(), nBytes, nullptr, nullptr);
  return sUtf8;
}

namespace {

// One argument quoted so that CommandLineToArgvW (and the C runtime's parser)
// give it back as it is: backslashes are literal except before a quote.
std::wstring quoted(const std::wstring &sArg) {
  // Arguments without blanks or quotes pass bare. An empty argument is still quoted, as "", so
  // that it is not lost from the line.
  if (!sArg.empty() && sArg.find_first_of(L" \t\n\v\"") == std::wstring::npos) return sArg;
  std::wstring sOut = L"\"";
  size_t nBackslashes = 0;
  for (const wchar_t c : sArg) {
    if (c == L'\\') {
      ++nBackslashes;
      // Backslashes are only counted here, because how many to write depends on the character that
      // follows them.
      continue;
    }
    // Backslashes before a quote are doubled, and the quote escaped.
    sOut.append(c == L'"' ? 2 * nBackslashes + 1 : nBackslashes, L'\\');
    nBackslashes = 0;
    sOut += c;
  }
  // Before the closing quote they are doubled too.
  sOut.append(2 * nBackslashes, L'\\');
  // For example, `my dir\` becomes `"my dir\\"`, and `a\"b` becomes `"a\\\"b"`, since one
  // backslash before a quote gives 2*1+1 = 3.
  return sOut + L"\"";
}

// The parent's environment block without ROBOTCFG_PLATFORM (names are case-insensitive).
std::wstring environmentWithoutPlatform() {
  std::wstring sBlock;
  const std::wstring sDropped = L"ROBOTCFG_PLATFORM=";
  wchar_t *pzAll = ::GetEnvironmentStringsW();
  for (const wchar_t *pz = pzAll; pz && *pz; pz += std::wcslen(pz) + 1) {
    const std::wstring sEntry = pz;
    std::wstring sHead = sEntry.substr(0, sDropped.size());
    // Upper-casing the head gives a case-insensitive comparison. Entries shorter than the name
    // give a shorter head that cannot match.
    for (wchar_t &c : sHead) c = wchar_t(std::towupper(c));
    if (sHead != sDropped) sBlock += sEntry + L'\0';
  }
  if (pzAll) ::FreeEnvironmentStringsW(pzAll);
  // A block with no entries must still end in two nulls. For example, "A=1" becomes "A=1\0\0".
  if (sBlock.empty()) sBlock += L'\0';
  return sBlock + L'\0';
}

// A file handle the child inherits as a standard stream; INVALID_HANDLE_VALUE on failure.
HANDLE inheritableFile(const std::string &sPath, bool bWrite) {
  // bInheritHandle is TRUE so that CreateProcessW, called with inheritance on, passes these
  // handles to the child. Write mode truncates with CREATE_ALWAYS. Read mode requires the file to
  // exist already.
  SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
  return ::CreateFileW(widen(sPath).c_str(), bWrite ? GENERIC_WRITE : GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                       &inherit, bWrite ? CREATE_ALWAYS : OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
}

}  // namespace

std::wstring commandLineOf(const std::vector<std::string> &args) {
  std::wstring sLine;
  // Words are joined by single spaces, and args[0] is quoted like every other word.
  for (const std::string &sArg : args) sLine += (sLine.empty() ? L"" : L" ") + quoted(widen(sArg));
  return sLine;
}

CTempDir::CTempDir() {
  // The counter is shared by every instance and thread in the process, so two directories made in
  // the same tick still get different names.
  static std::atomic<unsigned> nCounter{0};
  wchar_t szBase[MAX_PATH + 1] = {};
  const DWORD nLength = ::GetTempPathW(MAX_PATH + 1, szBase);
  // A return above MAX_PATH is the size the buffer would need. In that case the path stays empty,
  // which runProcess treats as failure.
  if (nLength == 0 || nLength > MAX_PATH) return;
  std::string sBase = narrow(szBase);
  if (!sBase.empty() && (sBase.back() == '\\' || sBase.back() == '/')) sBase.pop_back();
  // The process id and a counter make the name unique; the clock keeps a reused id from meeting a leftover.
  for (int nTry = 0; nTry < 100; ++nTry) {
    LARGE_INTEGER now{};
    ::QueryPerformanceCounter(&now);
    const std::string sName = sBase + "\\robotcfg-test-" + std::to_string(::GetCurrentProcessId()) + "-" +
                              std::to_string(nCounter++) + "-" + std::to_string(now.QuadPart % 1000000);
    if (::CreateDirectoryW(widen(sName).c_str(), nullptr)) {
      m_sPath = sName;
      return;
    }
    // Only a name clash is retried, up to 100 times; any other error leaves the path empty.
    if (::GetLastError() != ERROR_ALREADY_EXISTS) return;
  }
}

TRunResult runProcess(const std::vector<std::string> &args, const std::string &sStdin, const std::string &sWorkDir) {
  TRunResult result;
  const CTempDir io;
  // nExit stays -1 on every early return and when the child fails to start.
  if (args.empty() || io.path().empty()) return result;
  writeFile(io.file("in"), sStdin);
  const std::string sOut = io.file("out"), sErr = io.file("err");
  const HANDLE hIn = inheritableFile(io.file("in"), false), hOut = inheritableFile(sOut, true),
               hErr = inheritableFile(sErr, true);
  if (hIn != INVALID_HANDLE_VALUE && hOut != INVALID_HANDLE_VALUE && hErr != INVALID_HANDLE_VALUE) {
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = hIn;
    startup.hStdOutput = hOut;
    startup.hStdError = hErr;
    PROCESS_INFORMATION process{};
    // CreateProcessW may write into the command-line buffer, so it gets a mutable string.
    std::wstring sCommandLine = commandLineOf(args), sEnvironment = environmentWithoutPlatform();
    const std::wstring sWorkDirWide = widen(sWorkDir);
    // Because an application name is given, args[0] is not looked up on the search path.
    // CREATE_UNICODE_ENVIRONMENT is needed because the block is made of wide characters.
    if (::CreateProcessW(widen(args[0]).c_str(), sCommandLine.data(), nullptr, nullptr, TRUE, CREATE_UNICODE_ENVIRONMENT,
                         sEnvironment.data(), sWorkDir.empty() ? nullptr : sWorkDirWide.c_str(), &startup, &process)) {
      ::WaitForSingleObject(process.hProcess, INFINITE);
      DWORD nExit = 0;
      // The DWORD is reinterpreted as int, so a crash code such as 0xC0000005 comes back negative.
      if (::GetExitCodeProcess(process.hProcess, &nExit)) result.nExit = int(nExit);
      ::CloseHandle(process.hThread);
      ::CloseHandle(process.hProcess);
    }
  }
  // The parent's copies must be closed before the files are read, and before io's destructor
  // removes them.
  for (const HANDLE h : {hIn, hOut, hErr})
    if (h != INVALID_HANDLE_VALUE) ::CloseHandle(h);
  result.sOut = readFile(sOut);
  result.sErr = readFile(sErr);
  return result;
}

TFileStamp fileStamp(const std::string &sPath) {
  TFileStamp stamp;
  // Access 0 lets the file's information be read without read permission, and
  // FILE_FLAG_BACKUP_SEMANTICS lets directories be opened too.
  const HANDLE h = ::CreateFileW(widen(sPath).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                 OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (h == INVALID_HANDLE_VALUE) return stamp;
  BY_HANDLE_FILE_INFORMATION info{};
  if (::GetFileInformationByHandle(h, &info)) {
    stamp.nId = (static_cast<unsigned long long>(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
    // FILETIME counts 100-nanosecond intervals, split across two 32-bit halves that are joined
    // here.
    stamp.nModified = static_cast<long long>((static_cast<unsigned long long>(info.ftLastWriteTime.dwHighDateTime) << 32) |
                                             info.ftLastWriteTime.dwLowDateTime);
  }
  ::CloseHandle(h);
  return stamp;
}

#else

CTempDir::CTempDir() {
  const char *pzBase = std::getenv("TMPDIR");
  std::string sName = std::string(pzBase && *pzBase ? pzBase : "/tmp") + "/robotcfg-test-XXXXXX";
  // mkdtemp replaces the Xs and creates the directory with mode 0700. An empty TMPDIR falls back
  // to /tmp.
  if (::mkdtemp(sName.data())) m_sPath = sName;
}

TRunResult runProcess(const std::vector<std::string> &args, const std::string &sStdin, const std::string &sWorkDir) {
  TRunResult result;
  const CTempDir io;
  if (args.empty() || io.path().empty()) return result;
  writeFile(io.file("in"), sStdin);
  const std::string sIn = io.file("in"), sOut = io.file("out"), sErr = io.file("err");
  // Both vectors are built before fork so that the child needs no allocation. They point into args
  // and environ, which stay valid until execve.
  std::vector<char *> argv, envp;
  for (const std::string &sArg : args) argv.push_back(const_cast<char *>(sArg.c_str()));
  argv.push_back(nullptr);
  for (char **pp = environ; *pp; ++pp)
    if (std::strncmp(*pp, "ROBOTCFG_PLATFORM=", 18) != 0) envp.push_back(*pp);
  envp.push_back(nullptr);

  const pid_t pid = ::fork();
  if (pid < 0) return result;
  if (pid == 0) {  // only async-signal-safe calls from here to exec
    // The output files are new in a fresh directory, so O_CREAT without O_TRUNC is enough here.
    const int nIn = ::open(sIn.c_str(), O_RDONLY), nOut = ::open(sOut.c_str(), O_WRONLY | O_CREAT, 0600),
              nErr = ::open(sErr.c_str(), O_WRONLY | O_CREAT, 0600);
    // 126 marks a failed redirection or chdir. If execve returns at all, it has failed, and the
    // child exits with 127. execve does not search PATH.
    if (nIn < 0 || nOut < 0 || nErr < 0 || ::dup2(nIn, 0) < 0 || ::dup2(nOut, 1) < 0 || ::dup2(nErr, 2) < 0) ::_exit(126);
    if (!sWorkDir.empty() && ::chdir(sWorkDir.c_str()) != 0) ::_exit(126);
    ::execve(argv[0], argv.data(), envp.data());
    ::_exit(127);
  }
  int nStatus = 0;
  // A wait interrupted by a signal is retried.
  while (::waitpid(pid, &nStatus, 0) < 0 && errno == EINTR) {
  }
  // For example, a child killed by SIGSEGV (11) reports 139.
  result.nExit = WIFSIGNALED(nStatus) ? 128 + WTERMSIG(nStatus) : WEXITSTATUS(nStatus);
  result.sOut = readFile(sOut);
  result.sErr = readFile(sErr);
  return result;
}

TFileStamp fileStamp(const std::string &sPath) {
  TFileStamp stamp;
  struct stat info {};
  if (::stat(sPath.c_str(), &info) != 0) return stamp;
  stamp.nId = info.st_ino;
  // For example, a time 1.5 seconds past the epoch gives 1500000000.
  stamp.nModified = static_cast<long long>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
  return stamp;
}

#endif

}  // namespace testing_support
