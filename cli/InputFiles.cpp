/*
 * Turns the paths on a command line into the list of programs a command works on, and looks up the
 * project settings that apply to one program. expandInputFiles keeps each argument as given,
 * except that for check and format a folder is replaced by what walkFolder finds. walkFolder
 * recurses depth first in file-name order and asks projectSettingsFor about every entry before it
 * tests exclusion or descends. The per-program queries at the end each read the settings for the
 * program's place again and ignore a failing read, so a bad project file does not stop them.
 */
#include "cli/InputFiles.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "cli/Platform.h"
#include "cli/ProjectFile.h"
#include "cli/ReadProgram.h"

namespace fs = std::filesystem;

namespace {

// The place a program counts as being: "-" is its --stdin-filename, else the current folder.
std::string placeOf(const std::string &sPath) { return programPath(sPath); }

// Compares the tail of the file name byte by byte, case-sensitively, with each listed extension.
// The name must be longer than the extension, so a file named just ".c" does not match ".c".
bool bHasListedExtension(const TProjectSettings &settings, const fs::path &path) {
  const std::string sName = utf8OfPath(path.filename());
  for (const std::string &sExtension : settings.extensions)
    if (sName.size() > sExtension.size() && sName.compare(sName.size() - sExtension.size(), sExtension.size(), sExtension) == 0)
      return true;
  return false;
}

// What a folder walk takes, as "files ending in '.c' or '.h'".
std::string filesSearched(const TProjectSettings &settings) {
  if (settings.extensions.empty()) return "the project file lists no extensions";
  std::string sList = "files ending in ";
  // The first extension opens with a quote, the last with " or ", the rest with ", ": {".c", ".h",
  // ".cpp"} gives "files ending in '.c', '.h' or '.cpp'".
  for (size_t n = 0; n < settings.extensions.size(); ++n)
    sList += (n == 0 ? "'" : n + 1 == settings.extensions.size() ? " or '" : ", '") + settings.extensions[n] + "'";
  return sList;
}

// Appends the programs under `folder`, in sorted order.
bool walkFolder(const fs::path &folder, const TOptions &options, std::vector<std::string> &found, std::string &sError) {
  std::error_code error;
  std::vector<fs::directory_entry> entries;
  // Errors come back through `error` instead of being thrown; any error stops the collection and
  // fails the whole walk.
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) entries.push_back(*it);
  if (error) {
    sError = "cannot read '" + utf8OfPath(folder) + "': " + error.message();
    return false;
  }
  // Sorting by file name makes the output order independent of the order in which the file system
  // lists entries.
  std::sort(entries.begin(), entries.end(),
            [](const fs::directory_entry &a, const fs::directory_entry &b) { return a.path().filename() < b.path().filename(); });
  for (const fs::directory_entry &entry : entries) {
    // The files of "." are named as "name", not "./name".
    const fs::path path = folder == "." ? entry.path().filename() : entry.path();
    // Found files are named with '/' on every system, so that reports read alike.
    const std::string sPath = path.generic_u8string();
    // Linked folders are not followed: a link to a parent would never end.
    const bool bFolder = entry.is_directory(error) && !entry.is_symlink(error);
    // A link to a folder is neither a walked folder nor a regular file, so it is skipped, as are
    // devices and broken links; a link to a regular file is taken.
    if (!bFolder && !entry.is_regular_file(error)) continue;
    TProjectSettings settings;
    // Each entry's settings come from its own path; a failed lookup aborts the whole expansion
    // with the message left in sError.
    if (!projectSettingsFor(sPath, bFolder, options, settings, sError)) return false;
    if (bExcluded(settings, sPath)) continue;
    if (bFolder) {
      // Hidden folders are tested only after exclusion and are never entered; hidden files are
      // still taken when their extension is listed.
      if (utf8OfPath(entry.path().filename())[0] == '.') continue;
      if (!walkFolder(path, options, found, sError)) return false;
    } else if (bHasListedExtension(settings, entry.path())) {
      found.push_back(sPath);
    }
  }
  return true;
}

}  // namespace

bool expandInputFiles(TOptions &options, std::string &sError) {
  // Other commands keep folder arguments unchanged, but settings are still read for every argument
  // so that a bad project file fails the command.
  const bool bWalks = options.nCommand == TCommand::kCheck || options.nCommand == TCommand::kFormat;
  std::vector<std::string> files;
  for (const std::string &sArg : options.files) {
    std::error_code error;
    // "-" is standard input and never a folder; an is_directory error counts as "not a folder", so
    // the argument is kept and read as a file.
    const bool bFolder = sArg != "-" && fs::is_directory(pathFromUtf8(sArg), error);
    TProjectSettings settings;
    if (!projectSettingsFor(placeOf(sArg), bFolder, options, settings, sError)) return false;
    if (bWalks && bFolder) {
      // The count before the walk shows whether this folder added anything; programs found in
      // earlier arguments do not count.
      const size_t nBefore = files.size();
      if (!walkFolder(pathFromUtf8(sArg), options, files, sError)) return false;
      // A folder without programs is most likely a wrong path or extension list: say so.
      if (files.size() == nBefore) {
        sError = "no program found in '" + sArg + "' (" + filesSearched(settings) + ")";
        return false;
      }
    } else {
      files.push_back(sArg);
    }
  }
  options.files = std::move(files);
  // show and models read the project file of the current folder.
  if (options.files.empty()) {
    TProjectSettings settings;
    // With no programs at all, the current folder's project file is still read as a folder's, so
    // that an error in it is reported.
    if (!projectSettingsFor("", true, options, settings, sError)) return false;
  }
  return true;
}

void selectPlatformForProgram(const std::string &sPath, const TOptions &options) {
  TProjectSettings settings;
  std::string sError;
  std::error_code error;
  // An empty path counts as a folder, which stands for the current folder.
  const bool bFolder = sPath.empty() || (sPath != "-" && fs::is_directory(pathFromUtf8(sPath), error));
  projectSettingsFor(placeOf(sPath), bFolder, options, settings, sError);
  selectPlatformFor(settings, options);
}

THostSelection hostSelectionForProgram(const std::string &sPath, const TOptions &options) {
  TProjectSettings settings;
  std::string sError;
  // The place is always read as a file's, even when the path names a folder.
  projectSettingsFor(placeOf(sPath), false, options, settings, sError);
  return selectionFor(settings, options);
}

TRuleSelection ruleSelectionForProgram(const std::string &sPath, const TOptions &options) {
  TProjectSettings settings;
  std::string sError;
  projectSettingsFor(placeOf(sPath), false, options, settings, sError);
  return ruleSelectionFor(settings, options, placeOf(sPath));
}

bool bBoardChosen(const std::string &sPath, const TOptions &options) {
  // A board given on the command line wins without reading any project file.
  if (options.nBoard >= 0) return true;
  TProjectSettings settings;
  std::string sError;
  projectSettingsFor(placeOf(sPath), false, options, settings, sError);
  return settings.bHasBoard;
}

bool bPlatformUnchosen(const std::string &sPath, const TOptions &options) {
  if (options.bPlatformGiven || options.bPlatformFromEnvironment) return false;
  TProjectSettings settings;
  std::string sError;
  projectSettingsFor(placeOf(sPath), false, options, settings, sError);
  return !settings.bHasPlatform;
}
