// Reading programs and rewriting them without ever leaving half a file.
#pragma once

#include <string>

/// Reads a whole file, or standard input for "-"; false with a message on failure.
bool readProgramFile(const std::string &sPath, std::string &sBytes, std::string &sError);

/// Replaces a file's content: writes a temporary file beside it, keeps the
/// file's owner, group and permissions, and renames it over the file, so that
/// a failure leaves the old content intact. A read-only file (or one in a
/// read-only folder) is refused. False with a message on failure.
bool writeFileAtomically(const std::string &sPath, const std::string &sBytes, std::string &sError);

/// Where a file was found: its device and inode, and those of its folder.
struct TFileIdentity {
  unsigned long long nDevice = 0;
  unsigned long long nInode = 0;
  unsigned long long nFolderDevice = 0;
  unsigned long long nFolderInode = 0;
};

/// Reads the regular file at `sPath`, never through a symbolic link in its
/// last part, and says where it was found. False with a message for a link, a
/// folder, a device or a pipe.
bool readRegularFile(const std::string &sPath, std::string &sBytes, TFileIdentity &identity, std::string &sError);

/// How a guarded replacement ended.
enum class TReplaceResult {
  kReplaced,  ///< the file holds the new bytes (possibly without a write: it held them already)
  kChanged,   ///< the file is no longer the one loaded, or its bytes changed
  kReadOnly,  ///< the file or its folder is read-only, or its owner could not be kept
  kFailed,    ///< an I/O error
};

/// Replaces the file at `sPath` by `sBytes` as writeFileAtomically does, but
/// only while it is still the regular file `loaded` holding `sLoadedBytes`:
/// checked before the temporary file is written and again right before the
/// rename, which never goes through a link. When the file already holds
/// `sBytes` nothing is written. On kReplaced `loaded` describes the file now
/// there; otherwise the file is unchanged and `sError` says why.
TReplaceResult replaceLoadedFile(const std::string &sPath, TFileIdentity &loaded, const std::string &sLoadedBytes,
                                 const std::string &sBytes, std::string &sError);
