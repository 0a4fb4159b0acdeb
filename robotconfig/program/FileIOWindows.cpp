// Files on Windows: the contract of FileIO.h with wide-character paths (the
// tool's paths are UTF-8), ReplaceFileW for the atomic replacement, and file
// indexes for a file's identity. FileIOPosix.cpp is the POSIX side.
#ifdef _WIN32
#include "robotconfig/program/FileIO.h"
#include "robotconfig/program/FileIOShared.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

/// How many names a temporary file tries before giving up.
constexpr int kTemporaryNameTries = 100;

/// The texts of the system errors a user meets most, as the POSIX side words them,
/// so that messages read the same on both systems.
struct TErrorText {
  DWORD nError;
  const char *pzText;
};
constexpr TErrorText kErrorTexts[] = {
    {ERROR_FILE_NOT_FOUND, "No such file or directory"},
    {ERROR_PATH_NOT_FOUND, "No such file or directory"},
    {ERROR_INVALID_NAME, "No such file or directory"},
    {ERROR_ACCESS_DENIED, "Permission denied"},
    {ERROR_SHARING_VIOLATION, "Device or resource busy"},
    {ERROR_LOCK_VIOLATION, "Device or resource busy"},
    {ERROR_WRITE_PROTECT, "Read-only file system"},
    {ERROR_DISK_FULL, "No space left on device"},
    {ERROR_HANDLE_DISK_FULL, "No space left on device"},
    {ERROR_DIRECTORY, "Is a directory"},
    {ERROR_FILE_EXISTS, "File exists"},
    {ERROR_ALREADY_EXISTS, "File exists"},
};

/// The system's words for error `nError`.
std::string systemErrorText(DWORD nError) {
  for (const TErrorText &text : kErrorTexts)
    if (text.nError == nError) return text.pzText;
  char buffer[256];
  const DWORD nLength = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, nError, 0,
                                       buffer, sizeof buffer, nullptr);
  std::string sText(buffer, nLength);
  while (!sText.empty() && (sText.back() == '\n' || sText.back() == '\r' || sText.back() == '.')) sText.pop_back();
  return sText.empty() ? "system error " + std::to_string(nError) : sText;
}

/// "cannot WHAT 'PATH': " and the last system error.
std::string errorText(const std::string &sWhat, const std::string &sPath, DWORD nError = GetLastError()) {
  return "cannot " + sWhat + " '" + sPath + "': " + systemErrorText(nError);
}

/// The UTF-8 path `sPath` as the system's wide characters; empty (with
/// ERROR_INVALID_NAME set) when it is not UTF-8.
std::wstring widePath(const std::string &sPath) {
  if (sPath.empty()) return {};
  const int nWide = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, sPath.data(), int(sPath.size()), nullptr, 0);
  if (nWide <= 0) {
    SetLastError(ERROR_INVALID_NAME);
    return {};
  }
  std::wstring sWide(size_t(nWide), L'\0');
  MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, sPath.data(), int(sPath.size()), sWide.data(), nWide);
  return sWide;
}

/// An open handle, closed when the object ends.
class CHandle {
 public:
  explicit CHandle(HANDLE h = INVALID_HANDLE_VALUE) : m_h(h) {}
  ~CHandle() { reset(); }
  CHandle(const CHandle &) = delete;
  CHandle &operator=(const CHandle &) = delete;
  HANDLE get() const { return m_h; }
  bool bOpen() const { return m_h != INVALID_HANDLE_VALUE; }
  /// Closes the handle; false when closing reports an error.
  bool reset(HANDLE h = INVALID_HANDLE_VALUE) {
    const bool bOk = m_h == INVALID_HANDLE_VALUE || CloseHandle(m_h);
    m_h = h;
    return bOk;
  }

 private:
  HANDLE m_h;
};

/// Opens `sWide` for reading with others still free to read, write and
/// rename it; `nFlags` adds to the open flags (not following a link, a folder).
HANDLE openForReading(const std::wstring &sWide, DWORD nFlags = 0) {
  return CreateFileW(sWide.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                     OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL | nFlags, nullptr);
}

// Reads everything from an open handle.
bool readAll(HANDLE h, std::string &sBytes) {
  char buffer[1 << 14];  // not cleared: only what ReadFile fills is used
  for (;;) {
    DWORD nRead = 0;
    if (!ReadFile(h, buffer, sizeof buffer, &nRead, nullptr)) return GetLastError() == ERROR_BROKEN_PIPE;
    if (nRead == 0) return true;
    sBytes.append(buffer, nRead);
  }
}

// Writes everything to an open handle.
bool writeAll(HANDLE h, const std::string &sBytes) {
  size_t nDone = 0;
  while (nDone < sBytes.size()) {
    const DWORD nChunk = DWORD(std::min<size_t>(sBytes.size() - nDone, 1u << 30));
    DWORD nWritten = 0;
    if (!WriteFile(h, sBytes.data() + nDone, nChunk, &nWritten, nullptr) || nWritten == 0) return false;
    nDone += nWritten;
  }
  return true;
}

/// The folder part of a wide path ("." when it has none).
std::wstring folderOf(const std::wstring &sPath) {
  const size_t nSep = sPath.find_last_of(L"\\/");
  if (nSep == std::wstring::npos) return sPath.size() == 2 && sPath[1] == L':' ? sPath : L".";
  if (nSep == 0 || (nSep == 2 && sPath[1] == L':')) return sPath.substr(0, nSep + 1);
  return sPath.substr(0, nSep);
}

/// The identity of an open file: its volume and file index.
bool identityOf(HANDLE h, unsigned long long &nVolume, unsigned long long &nIndex) {
  BY_HANDLE_FILE_INFORMATION info{};
  if (!GetFileInformationByHandle(h, &info)) return false;
  nVolume = info.dwVolumeSerialNumber;
  nIndex = (static_cast<unsigned long long>(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
  return true;
}

/// Where the file open as `file` was found, with its folder `sFolder`; false when either cannot be asked.
bool fileIdentity(HANDLE file, const std::wstring &sFolder, TFileIdentity &identity) {
  const CHandle folder(openForReading(sFolder, FILE_FLAG_BACKUP_SEMANTICS));
  return folder.bOpen() && identityOf(file, identity.nDevice, identity.nInode) &&
         identityOf(folder.get(), identity.nFolderDevice, identity.nFolderInode);
}

/// True when the open handle is a regular file on a disk (not a folder, a device or a pipe).
bool bRegularFile(HANDLE h) {
  BY_HANDLE_FILE_INFORMATION info{};
  return GetFileType(h) == FILE_TYPE_DISK && GetFileInformationByHandle(h, &info) &&
         !(info.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT));
}

/// Creates a new file beside `sTarget` under a name no other file has; an
/// invalid handle (last error set) when none can be created.
HANDLE createTemporaryFile(const std::wstring &sTarget, std::wstring &sTemporary) {
  static std::atomic<unsigned> nCalls{0};
  unsigned nSeed = GetCurrentProcessId() * 7919u + nCalls++ * 104729u + unsigned(GetTickCount64());
  for (int nTry = 0; nTry < kTemporaryNameTries; ++nTry) {
    nSeed = nSeed * 1103515245u + 12345u;
    wchar_t sSuffix[16];
    std::swprintf(sSuffix, 16, L"%06x", (nSeed >> 8) & 0xFFFFFFu);
    sTemporary = sTarget + L".robotcfg-" + sSuffix;
    const HANDLE h =
        CreateFileW(sTemporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h != INVALID_HANDLE_VALUE || GetLastError() != ERROR_FILE_EXISTS) return h;
  }
  return INVALID_HANDLE_VALUE;
}

/// Replaces the regular file `sTarget` (`sPath` names it in messages) by
/// `sBytes` through a temporary file put in its place with ReplaceFileW, which
/// keeps the file's attributes and security. With `pLoaded`, the file must still
/// be that one right before the replacement, and `pLoaded` then describes the new file.
TReplaceResult replaceFile(const std::wstring &sTarget, const std::string &sPath, TFileIdentity *pLoaded,
                           const std::string &sBytes, std::string &sError) {
  const DWORD nAttributes = GetFileAttributesW(sTarget.c_str());
  if (nAttributes == INVALID_FILE_ATTRIBUTES) {
    sError = errorText("rewrite", sPath);
    return TReplaceResult::kFailed;
  }
  if (nAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)) {
    sError = "cannot rewrite '" + sPath + "': not a regular file";
    return TReplaceResult::kFailed;
  }
  if (nAttributes & FILE_ATTRIBUTE_READONLY) {
    sError = "cannot rewrite '" + sPath + "': the file is read-only (attribute); the file is unchanged";
    return TReplaceResult::kReadOnly;
  }
  std::wstring sTemporary;
  CHandle temp(createTemporaryFile(sTarget, sTemporary));
  if (!temp.bOpen()) {
    const DWORD nError = GetLastError();
    sError = nError == ERROR_ACCESS_DENIED
                 ? "cannot rewrite '" + sPath + "': its folder is not writable (Permission denied); the file is unchanged"
                 : errorText("create a temporary file beside", sPath, nError) + "; the file is unchanged";
    return nError == ERROR_ACCESS_DENIED ? TReplaceResult::kReadOnly : TReplaceResult::kFailed;
  }
  TReplaceResult result = TReplaceResult::kReplaced;
  if (!writeAll(temp.get(), sBytes) || !FlushFileBuffers(temp.get()) || !temp.reset()) {
    sError = errorText("rewrite", sPath) + "; the file is unchanged";
    result = TReplaceResult::kFailed;
  }
  if (result == TReplaceResult::kReplaced && pLoaded) {
    const CHandle now(openForReading(sTarget, FILE_FLAG_OPEN_REPARSE_POINT));
    TFileIdentity identity;
    if (!now.bOpen() || !bRegularFile(now.get()) || !fileIdentity(now.get(), folderOf(sTarget), identity) ||
        !file_io::bSameFile(identity, *pLoaded)) {
      sError = "'" + sPath + "' was replaced while it was being saved; nothing saved";
      result = TReplaceResult::kChanged;
    }
  }
  if (result == TReplaceResult::kReplaced &&
      !ReplaceFileW(sTarget.c_str(), sTemporary.c_str(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr) &&
      !MoveFileExW(sTemporary.c_str(), sTarget.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    sError = errorText("replace", sPath) + "; the file is unchanged";
    result = TReplaceResult::kFailed;
  }
  if (result != TReplaceResult::kReplaced) {
    DeleteFileW(sTemporary.c_str());
    return result;
  }
  if (pLoaded) {
    const CHandle written(openForReading(sTarget, FILE_FLAG_OPEN_REPARSE_POINT));
    if (written.bOpen()) fileIdentity(written.get(), folderOf(sTarget), *pLoaded);
  }
  return result;
}

/// The path a link at `sWide` leads to, or `sWide` itself when it is no link
/// or cannot be followed (the replacement then reports the error).
std::wstring finalPath(const std::wstring &sWide) {
  const DWORD nAttributes = GetFileAttributesW(sWide.c_str());
  if (nAttributes == INVALID_FILE_ATTRIBUTES || !(nAttributes & FILE_ATTRIBUTE_REPARSE_POINT)) return sWide;
  const CHandle file(openForReading(sWide));
  if (!file.bOpen()) return sWide;
  std::wstring sFinal(MAX_PATH, L'\0');
  for (;;) {
    const DWORD nLength = GetFinalPathNameByHandleW(file.get(), sFinal.data(), DWORD(sFinal.size()), 0);
    if (nLength == 0) return sWide;
    if (nLength < sFinal.size()) {
      sFinal.resize(nLength);
      return sFinal;
    }
    sFinal.resize(nLength + 1);
  }
}

}  // namespace

bool readProgramFile(const std::string &sPath, std::string &sBytes, std::string &sError) {
  sBytes.clear();
  if (sPath == "-") {
    // Standard input is read as bytes: CRLF line ends stay the program's own.
    _setmode(_fileno(stdin), _O_BINARY);
    char buffer[1 << 14];
    for (size_t nRead; (nRead = std::fread(buffer, 1, sizeof buffer, stdin)) > 0;) sBytes.append(buffer, nRead);
    if (!std::ferror(stdin)) return true;
    sError = "cannot read '<stdin>': " + std::string(std::strerror(errno));
    return false;
  }
  const std::wstring sWide = widePath(sPath);
  const DWORD nAttributes = sWide.empty() ? INVALID_FILE_ATTRIBUTES : GetFileAttributesW(sWide.c_str());
  if (nAttributes != INVALID_FILE_ATTRIBUTES && (nAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
    sError = errorText("read", sPath, ERROR_DIRECTORY);
    return false;
  }
  const CHandle file(sWide.empty() ? INVALID_HANDLE_VALUE : openForReading(sWide));
  if (!file.bOpen()) {
    sError = errorText("open", sPath);
    return false;
  }
  if (!readAll(file.get(), sBytes)) {
    sError = errorText("read", sPath);
    return false;
  }
  return true;
}

bool writeFileAtomically(const std::string &sPath, const std::string &sBytes, std::string &sError) {
  const std::wstring sWide = widePath(sPath);
  if (sWide.empty()) {
    sError = errorText("rewrite", sPath);
    return false;
  }
  // A symbolic link stays a link: the file it points to is the one replaced.
  return replaceFile(finalPath(sWide), sPath, nullptr, sBytes, sError) == TReplaceResult::kReplaced;
}

bool readRegularFile(const std::string &sPath, std::string &sBytes, TFileIdentity &identity, std::string &sError) {
  sBytes.clear();
  const std::wstring sWide = widePath(sPath);
  const CHandle file(sWide.empty() ? INVALID_HANDLE_VALUE
                                   : openForReading(sWide, FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS));
  if (!file.bOpen()) {
    sError = errorText("read", sPath);
    return false;
  }
  BY_HANDLE_FILE_INFORMATION info{};
  if (GetFileInformationByHandle(file.get(), &info) && (info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT)) {
    sError = "cannot read '" + sPath + "': it is a symbolic link";
    return false;
  }
  if (!bRegularFile(file.get())) {
    sError = "cannot read '" + sPath + "': not a regular file";
    return false;
  }
  if (!readAll(file.get(), sBytes)) {
    sError = errorText("read", sPath);
    return false;
  }
  if (!fileIdentity(file.get(), folderOf(sWide), identity)) {
    sError = errorText("open the folder of", sPath);
    return false;
  }
  return true;
}

TReplaceResult replaceLoadedFile(const std::string &sPath, TFileIdentity &loaded, const std::string &sLoadedBytes,
                                 const std::string &sBytes, std::string &sError) {
  const std::wstring sWide = widePath(sPath);
  std::string sNow;
  {
    const CHandle file(sWide.empty() ? INVALID_HANDLE_VALUE : openForReading(sWide, FILE_FLAG_OPEN_REPARSE_POINT));
    TFileIdentity identity;
    if (!file.bOpen() || !bRegularFile(file.get()) || !fileIdentity(file.get(), folderOf(sWide), identity) ||
        !file_io::bSameFile(identity, loaded)) {
      return file_io::noLongerLoaded(sPath, sError);
    }
    if (!readAll(file.get(), sNow)) {
      sError = errorText("read", sPath);
      return TReplaceResult::kFailed;
    }
  }
  TReplaceResult result;
  if (!file_io::bReplacementGoesOn(sNow, sLoadedBytes, sBytes, result, sError)) return result;
  return replaceFile(sWide, sPath, &loaded, sBytes, sError);
}

#endif  // _WIN32
