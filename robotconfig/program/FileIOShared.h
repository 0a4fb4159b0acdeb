// What both systems' file code decides alike; included by FileIOPosix.cpp and
// FileIOWindows.cpp only.
#pragma once

#include <string>

#include "robotconfig/program/FileIO.h"

namespace file_io {

/// True when a file found now is the regular file that was loaded, in the same folder.
inline bool bSameFile(const TFileIdentity &now, const TFileIdentity &loaded) {
  return now.nDevice == loaded.nDevice && now.nInode == loaded.nInode && now.nFolderDevice == loaded.nFolderDevice &&
         now.nFolderInode == loaded.nFolderInode;
}

/// The refusal when the file at `sPath` is no longer the one that was loaded.
inline TReplaceResult noLongerLoaded(const std::string &sPath, std::string &sError) {
  sError = "'" + sPath + "' is no longer the file that was loaded (it was moved, deleted or replaced by a link); "
           "nothing saved";
  return TReplaceResult::kChanged;
}

/// Whether a guarded replacement that read `sNow` from the loaded file may go
/// on: false with the result (and `sError`) when the bytes changed since
/// loading or already are `sBytes`.
inline bool bReplacementGoesOn(const std::string &sNow, const std::string &sLoadedBytes, const std::string &sBytes,
                               TReplaceResult &result, std::string &sError) {
  if (sNow != sLoadedBytes) {
    sError = "the file changed on disk since it was loaded; reload it to see the change";
    result = TReplaceResult::kChanged;
    return false;
  }
  result = TReplaceResult::kReplaced;
  return sNow != sBytes;
}

}  // namespace file_io
