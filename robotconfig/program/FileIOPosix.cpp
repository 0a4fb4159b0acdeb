// Files on POSIX systems; FileIOWindows.cpp is the same contract on Windows.
#ifndef _WIN32
#include "robotconfig/program/FileIO.h"
#include "robotconfig/program/FileIOShared.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>

namespace {

/// How a program is opened for reading: never through a link in the last
/// part, and without waiting on a pipe that has no writer.
constexpr int kReadFlags = O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
/// How many names a temporary file tries before giving up.
constexpr int kTemporaryNameTries = 100;

std::string errorText(const std::string &sWhat, const std::string &sPath) {
  return "cannot " + sWhat + " '" + sPath + "': " + std::strerror(errno);
}

// Reads everything from an open descriptor.
bool readAll(int fd, std::string &sBytes) {
  char buffer[1 << 14];  // not cleared: only what read() fills is used
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n == 0) return true;
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    sBytes.append(buffer, size_t(n));
  }
}

// Writes everything to an open descriptor.
bool writeAll(int fd, const std::string &sBytes) {
  size_t nDone = 0;
  while (nDone < sBytes.size()) {
    const ssize_t n = ::write(fd, sBytes.data() + nDone, sBytes.size() - nDone);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    nDone += size_t(n);
  }
  return true;
}

/// An open descriptor, closed when the object ends.
class CDescriptor {
 public:
  explicit CDescriptor(int fd = -1) : m_fd(fd) {}
  ~CDescriptor() { reset(); }
  CDescriptor(const CDescriptor &) = delete;
  CDescriptor &operator=(const CDescriptor &) = delete;
  int fd() const { return m_fd; }
  bool bOpen() const { return m_fd >= 0; }
  /// Closes the descriptor; false (errno set) when closing reports an error.
  bool reset(int fd = -1) {
    const bool bOk = m_fd < 0 || ::close(m_fd) == 0;
    m_fd = fd;
    return bOk;
  }

 private:
  int m_fd;
};

/// The folder of a file, held open so that every later step acts in the
/// folder that was checked even if a path above it changes meanwhile.
class CFolder {
 public:
  /// Opens the folder of `sPath`; false with a message (naming `sShownPath`) when it cannot be opened.
  bool open(const std::string &sPath, const std::string &sShownPath, std::string &sError) {
    const size_t nSlash = sPath.rfind('/');
    m_sName = sPath.substr(nSlash == std::string::npos ? 0 : nSlash + 1);
    const std::string sFolder = nSlash == std::string::npos ? "." : nSlash == 0 ? "/" : sPath.substr(0, nSlash);
    m_folder.reset(::open(sFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!m_folder.bOpen() || ::fstat(m_folder.fd(), &m_info) != 0 || m_sName.empty()) {
      if (m_sName.empty()) errno = EISDIR;
      sError = errorText("open the folder of", sShownPath);
      return false;
    }
    return true;
  }
  int fd() const { return m_folder.fd(); }
  const char *name() const { return m_sName.c_str(); }
  const struct stat &info() const { return m_info; }
  /// The identity of a file of this folder with status `file`.
  TFileIdentity identityOf(const struct stat &file) const {
    return {static_cast<unsigned long long>(file.st_dev), static_cast<unsigned long long>(file.st_ino),
            static_cast<unsigned long long>(m_info.st_dev), static_cast<unsigned long long>(m_info.st_ino)};
  }

 private:
  CDescriptor m_folder;
  std::string m_sName;
  struct stat m_info {};
};

/// Why a file or folder with status `info`, reached as `pzName` from the
/// folder descriptor `nFolder`, may not be written: its permission bits let
/// nobody write it (which binds the superuser too), or they keep this
/// process out. "" when it may.
std::string whyReadOnly(const struct stat &info, int nFolder, const char *pzName) {
  char sMode[8];
  std::snprintf(sMode, sizeof sMode, "%04o", unsigned(info.st_mode & 07777));
  if ((info.st_mode & 0222) == 0) return std::string("read-only (mode ") + sMode + ")";
  if (::faccessat(nFolder, pzName, W_OK, AT_EACCESS) != 0)
    return std::string("not writable (") + std::strerror(errno) + ", mode " + sMode + ")";
  return "";
}

/// Creates a new file beside the folder's file, readable by its owner only,
/// under a name no other file has; -1 (errno set) when none can be created.
int createTemporaryFile(const CFolder &folder, std::string &sTempName) {
  static std::atomic<unsigned> nCalls{0};
  std::minstd_rand random(static_cast<unsigned>(::getpid()) * 7919u + nCalls++ * 104729u +
                          static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count()));
  for (int nTry = 0; nTry < kTemporaryNameTries; ++nTry) {
    char sSuffix[16];
    std::snprintf(sSuffix, sizeof sSuffix, "%06x", unsigned(random() & 0xFFFFFFu));
    sTempName = std::string(folder.name()) + ".robotcfg-" + sSuffix;
    const int fd = ::openat(folder.fd(), sTempName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

/// Replaces the folder's regular file (status `info`; `sPath` names it in
/// messages) by `sBytes` through a temporary file renamed over it. With
/// `pLoaded`, the file must still be that one right before the rename, and
/// `pLoaded` then describes the new file.
TReplaceResult replaceInFolder(const CFolder &folder, const std::string &sPath, const struct stat &info,
                               TFileIdentity *pLoaded, const std::string &sBytes, std::string &sError) {
  if (!S_ISREG(info.st_mode)) {
    sError = "cannot rewrite '" + sPath + "': not a regular file";
    return TReplaceResult::kFailed;
  }
  std::string sWhy = whyReadOnly(info, folder.fd(), folder.name());
  if (sWhy.empty() && !(sWhy = whyReadOnly(folder.info(), folder.fd(), ".")).empty()) sWhy = "its folder is " + sWhy;
  else if (!sWhy.empty()) sWhy = "the file is " + sWhy;
  if (!sWhy.empty()) {
    sError = "cannot rewrite '" + sPath + "': " + sWhy + "; the file is unchanged";
    return TReplaceResult::kReadOnly;
  }
  std::string sTempName;
  CDescriptor temp(createTemporaryFile(folder, sTempName));
  if (!temp.bOpen()) {
    sError = errorText("create a temporary file beside", sPath) + "; the file is unchanged";
    return TReplaceResult::kFailed;
  }
  TReplaceResult result = TReplaceResult::kReplaced;
  struct stat written {};
  if (!writeAll(temp.fd(), sBytes)) {
    sError = errorText("rewrite", sPath) + "; the file is unchanged";
    result = TReplaceResult::kFailed;
  } else if (::fstat(temp.fd(), &written) != 0 ||
             ((written.st_uid != info.st_uid || written.st_gid != info.st_gid) &&
              ::fchown(temp.fd(), info.st_uid, info.st_gid) != 0)) {
    // A file that would change hands is not replaced.
    sError = "cannot rewrite '" + sPath + "': its owner and group (" + std::to_string(info.st_uid) + ":" +
             std::to_string(info.st_gid) + ") cannot be kept: " + std::strerror(errno) + "; the file is unchanged";
    result = TReplaceResult::kReadOnly;
  } else if (::fchmod(temp.fd(), info.st_mode & 07777) != 0 || ::fsync(temp.fd()) != 0 || !temp.reset()) {
    sError = errorText("rewrite", sPath) + "; the file is unchanged";
    result = TReplaceResult::kFailed;
  }
  struct stat now {};
  if (result == TReplaceResult::kReplaced && pLoaded &&
      (::fstatat(folder.fd(), folder.name(), &now, AT_SYMLINK_NOFOLLOW) != 0 ||
       !file_io::bSameFile(folder.identityOf(now), *pLoaded))) {
    sError = "'" + sPath + "' was replaced while it was being saved; nothing saved";
    result = TReplaceResult::kChanged;
  }
  if (result == TReplaceResult::kReplaced && ::renameat(folder.fd(), sTempName.c_str(), folder.fd(), folder.name()) != 0) {
    sError = errorText("replace", sPath) + "; the file is unchanged";
    result = TReplaceResult::kFailed;
  }
  if (result != TReplaceResult::kReplaced) {
    ::unlinkat(folder.fd(), sTempName.c_str(), 0);
    return result;
  }
  if (pLoaded) *pLoaded = folder.identityOf(written);
  return result;
}

}  // namespace

bool readProgramFile(const std::string &sPath, std::string &sBytes, std::string &sError) {
  sBytes.clear();
  if (sPath == "-") {
    if (readAll(STDIN_FILENO, sBytes)) return true;
    sError = errorText("read", "<stdin>");
    return false;
  }
  const int fd = ::open(sPath.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    sError = errorText("open", sPath);
    return false;
  }
  struct stat info {};
  if (::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
    ::close(fd);
    errno = EISDIR;
    sError = errorText("read", sPath);
    return false;
  }
  const bool bOk = readAll(fd, sBytes);
  if (!bOk) sError = errorText("read", sPath);
  ::close(fd);
  return bOk;
}

bool writeFileAtomically(const std::string &sPath, const std::string &sBytes, std::string &sError) {
  // A symbolic link stays a link: the file it points to is the one replaced.
  char *pzResolved = ::realpath(sPath.c_str(), nullptr);
  if (!pzResolved) {
    sError = errorText("rewrite", sPath);
    return false;
  }
  const std::string sTarget = pzResolved;
  std::free(pzResolved);
  CFolder folder;
  if (!folder.open(sTarget, sPath, sError)) return false;
  struct stat info {};
  if (::fstatat(folder.fd(), folder.name(), &info, AT_SYMLINK_NOFOLLOW) != 0) {
    sError = errorText("rewrite", sPath);
    return false;
  }
  return replaceInFolder(folder, sPath, info, nullptr, sBytes, sError) == TReplaceResult::kReplaced;
}

bool readRegularFile(const std::string &sPath, std::string &sBytes, TFileIdentity &identity, std::string &sError) {
  sBytes.clear();
  CFolder folder;
  if (!folder.open(sPath, sPath, sError)) return false;
  const CDescriptor file(::openat(folder.fd(), folder.name(), kReadFlags));
  if (!file.bOpen()) {
    sError = errno == ELOOP ? "cannot read '" + sPath + "': it is a symbolic link" : errorText("read", sPath);
    return false;
  }
  struct stat info {};
  if (::fstat(file.fd(), &info) != 0 || !S_ISREG(info.st_mode)) {
    sError = "cannot read '" + sPath + "': not a regular file";
    return false;
  }
  if (!readAll(file.fd(), sBytes)) {
    sError = errorText("read", sPath);
    return false;
  }
  identity = folder.identityOf(info);
  return true;
}

TReplaceResult replaceLoadedFile(const std::string &sPath, TFileIdentity &loaded, const std::string &sLoadedBytes,
                                 const std::string &sBytes, std::string &sError) {
  CFolder folder;
  if (!folder.open(sPath, sPath, sError)) return TReplaceResult::kChanged;
  struct stat info {};
  std::string sNow;
  {
    const CDescriptor file(::openat(folder.fd(), folder.name(), kReadFlags));
    if (!file.bOpen() || ::fstat(file.fd(), &info) != 0 || !file_io::bSameFile(folder.identityOf(info), loaded)) {
      return file_io::noLongerLoaded(sPath, sError);
    }
    if (!readAll(file.fd(), sNow)) {
      sError = errorText("read", sPath);
      return TReplaceResult::kFailed;
    }
  }
  TReplaceResult result;
  if (!file_io::bReplacementGoesOn(sNow, sLoadedBytes, sBytes, result, sError)) return result;
  return replaceInFolder(folder, sPath, info, &loaded, sBytes, sError);
}

#endif  // _WIN32
