#include "cli/Platform.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#include <shellapi.h>
#else
#include <poll.h>
#include <pthread.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#endif

#include <cctype>
#include <cstdio>
#include <utility>

std::filesystem::path absolutePath(const std::string &sPath) {
  std::string sPlain = sPath.empty() ? "." : sPath;
#ifdef _WIN32
  if (sPlain.rfind("\\\\?\\UNC\\", 0) == 0) sPlain.replace(0, 8, "\\\\");
  else if (sPlain.rfind("\\\\?\\", 0) == 0) sPlain.erase(0, 4);
#endif
  std::error_code error;
  return std::filesystem::absolute(pathFromUtf8(sPlain), error);
}

std::string patchPathText(const std::string &sPath) {
#ifdef _WIN32
  std::string sText = sPath;
  for (char &c : sText)
    if (c == '\\') c = '/';
  if (sText.size() >= 2 && sText[1] == ':' && std::isalpha(static_cast<unsigned char>(sText[0]))) sText.erase(0, 2);
  return sText;
#else
  return sPath;
#endif
}

#ifdef _WIN32

namespace {

/// Wide text as UTF-8.
std::string narrow(const wchar_t *pzWide, int nLength) {
  const int nBytes = WideCharToMultiByte(CP_UTF8, 0, pzWide, nLength, nullptr, 0, nullptr, nullptr);
  std::string sText(size_t(nBytes > 0 ? nBytes : 0), '\0');
  if (nBytes > 0) WideCharToMultiByte(CP_UTF8, 0, pzWide, nLength, sText.data(), nBytes, nullptr, nullptr);
  return sText;
}

}  // namespace

void prepareStandardStreams() {
  // Standard input is the library's to read (readProgramFile sets it to bytes); lsp reads its handle.
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
  SetConsoleOutputCP(CP_UTF8);
}

// Windows has no SIGPIPE: a write to a closed pipe fails already.
void ignoreClosedPipes() {}

std::vector<std::string> utf8Arguments(int argc, char **argv) {
  int nWide = 0;
  wchar_t **ppWide = CommandLineToArgvW(GetCommandLineW(), &nWide);
  std::vector<std::string> args;
  if (!ppWide || nWide != argc) {
    // Not the command line this process was started with: take the bytes given.
    for (int n = 0; n < argc; ++n) args.push_back(argv[n]);
  } else {
    for (int n = 0; n < nWide; ++n) args.push_back(narrow(ppWide[n], int(wcslen(ppWide[n]))));
  }
  if (ppWide) LocalFree(ppWide);
  return args;
}

bool bIsTerminal(int nStream) {
  if (!_isatty(nStream)) return false;
  const HANDLE h = GetStdHandle(nStream == 2 ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE);
  DWORD nMode = 0;
  if (GetConsoleMode(h, &nMode)) SetConsoleMode(h, nMode | ENABLE_VIRTUAL_TERMINAL_PROCESSING);
  return true;
}

std::string executablePath() {
  std::wstring sPath(MAX_PATH, L'\0');
  for (;;) {
    const DWORD nLength = GetModuleFileNameW(nullptr, sPath.data(), DWORD(sPath.size()));
    if (nLength == 0) return "";
    if (nLength < sPath.size()) return narrow(sPath.data(), int(nLength));
    sPath.resize(sPath.size() * 2);
  }
}

long readStandardInput(char *pBuffer, size_t nSize, bool bOnlyIfWaiting) {
  const HANDLE h = GetStdHandle(STD_INPUT_HANDLE);
  if (bOnlyIfWaiting) {
    // Only a pipe tells what is waiting; anything else is read when asked.
    DWORD nWaiting = 0;
    if (GetFileType(h) != FILE_TYPE_PIPE || !PeekNamedPipe(h, nullptr, 0, nullptr, &nWaiting, nullptr) || nWaiting == 0)
      return 0;
  }
  DWORD nRead = 0;
  if (!ReadFile(h, pBuffer, DWORD(nSize), &nRead, nullptr)) return GetLastError() == ERROR_BROKEN_PIPE ? 0 : -1;
  return long(nRead);
}

namespace {

/// What Ctrl-C calls while a CStopOnInterrupt lives.
std::function<void()> g_onStop;

/// The console's Ctrl-C, Ctrl-Break and close, handed to g_onStop.
BOOL WINAPI onConsoleEvent(DWORD nEvent) {
  if (nEvent != CTRL_C_EVENT && nEvent != CTRL_BREAK_EVENT && nEvent != CTRL_CLOSE_EVENT) return FALSE;
  if (g_onStop) std::exchange(g_onStop, nullptr)();
  return TRUE;
}

}  // namespace

// Windows calls the console handler on a thread of its own already.
CStopOnInterrupt::CStopOnInterrupt(std::function<void()> onStop) {
  g_onStop = std::move(onStop);
  SetConsoleCtrlHandler(onConsoleEvent, TRUE);
}

CStopOnInterrupt::~CStopOnInterrupt() {
  SetConsoleCtrlHandler(onConsoleEvent, FALSE);
  g_onStop = nullptr;
}

bool writeStandardOutput(const std::string &sBytes) {
  return std::fwrite(sBytes.data(), 1, sBytes.size(), stdout) == sBytes.size() && std::fflush(stdout) == 0;
}

#else

void prepareStandardStreams() {
  std::signal(SIGXFSZ, SIG_IGN);
}

void ignoreClosedPipes() { std::signal(SIGPIPE, SIG_IGN); }

std::vector<std::string> utf8Arguments(int argc, char **argv) { return std::vector<std::string>(argv, argv + argc); }

bool bIsTerminal(int nStream) { return ::isatty(nStream) != 0; }

std::string executablePath() {
  std::error_code error;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? "" : exe.string();
}

long readStandardInput(char *pBuffer, size_t nSize, bool bOnlyIfWaiting) {
  if (bOnlyIfWaiting) {
    pollfd waiting{STDIN_FILENO, POLLIN, 0};
    if (::poll(&waiting, 1, 0) <= 0 || !(waiting.revents & POLLIN)) return 0;
  }
  for (;;) {
    const ssize_t nRead = ::read(STDIN_FILENO, pBuffer, nSize);
    if (nRead < 0 && errno == EINTR) continue;
    return long(nRead);
  }
}

namespace {

/// Ctrl-C and SIGTERM: the signals that stop a server.
sigset_t stopSignals() {
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  return signals;
}

}  // namespace

CStopOnInterrupt::CStopOnInterrupt(std::function<void()> onStop) {
  const sigset_t signals = stopSignals();
  // A shell may start a background job with SIGINT ignored; the server still stops on it.
  std::signal(SIGINT, SIG_DFL);
  std::signal(SIGTERM, SIG_DFL);
  // Blocked here, so in every thread made after this; the waiter takes them.
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
  m_waiter = std::thread([signals, onStop = std::move(onStop)]() {
    int nSignal = 0;
    sigwait(&signals, &nSignal);
    onStop();
  });
}

CStopOnInterrupt::~CStopOnInterrupt() {
  // The server may have ended by itself: wake the waiter so that it ends too.
  pthread_kill(m_waiter.native_handle(), SIGTERM);
  m_waiter.join();
}

bool writeStandardOutput(const std::string &sBytes) {
  size_t nDone = 0;
  while (nDone < sBytes.size()) {
    const ssize_t nWritten = ::write(STDOUT_FILENO, sBytes.data() + nDone, sBytes.size() - nDone);
    if (nWritten < 0 && errno == EINTR) continue;
    if (nWritten <= 0) return false;
    nDone += size_t(nWritten);
  }
  return true;
}

#endif
