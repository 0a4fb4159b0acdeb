// The project file robotcfg.toml: found like .clang-format (the nearest one in
// a program's folder or above it), it sets the platform, board and toggle of
// the programs below it and which files a folder holds.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "cli/Options.h"
#include "robotconfig/host/HostContext.h"

/// What a project file says; a key it leaves out keeps its default.
struct TProjectSettings {
  std::string sPath;    ///< the file; "" when there is none
  std::string sFolder;  ///< its folder, which exclude patterns are relative to
  bool bHasPlatform = false;
  int nPlatformKind = -1;
  bool bHasBoard = false;
  TControllerBoardType nBoard = -1;
  std::string sBoardPlace;  ///< "FILE:LINE:COL: " of the board value, for messages
  bool bHasExternal = false;
  bool bExternalControllers = false;
  std::vector<std::string> extensions{".c"};
  std::vector<std::string> exclude;
  TRuleSelection rules;     ///< select, extend-select, ignore
  /// Glob pattern -> codes or prefixes not reported for the paths it matches.
  std::vector<std::pair<std::string, std::vector<std::string>>> perFileIgnores;
};

/// The names looked for in each folder, in order.
extern const char *const kProjectFileNames[2];

/// Reads a project file; false with "FILE:LINE:COL: MESSAGE" in `sError` when
/// it cannot be read, is no TOML, or holds an unknown key or a bad value.
bool loadProjectFile(const std::string &sPath, TProjectSettings &settings, std::string &sError);

/// Reads the text of a project file named `sPath` into `settings` (whose
/// path and folder the caller sets); false with the message as above.
bool parseProjectText(const std::string &sText, const std::string &sPath, TProjectSettings &settings,
                      std::string &sError);

/// The project file of a program or folder (`sPath`; "" stands for the
/// current folder): --config's, none with --no-config, or the nearest one
/// found upwards. False (with the message) when that file is bad, or when
/// the board it or the command line names is no board of the platform.
bool projectSettingsFor(const std::string &sPath, bool bIsFolder, const TOptions &options,
                        TProjectSettings &settings, std::string &sError);

/// Forgets the project files found and read so far, so that the next
/// program's is looked for and read again (a server's files change).
void forgetProjectFiles();

/// Selects the host platform, board and toggle for a program: the command
/// line's where it gave them, else the project file's, else the defaults.
void selectPlatformFor(const TProjectSettings &settings, const TOptions &options);
/// The platform, board and toggle that selectPlatformFor would select.
THostSelection selectionFor(const TProjectSettings &settings, const TOptions &options);

/// True when `sText` matches the glob `sPattern` as fnmatch does without flags:
/// '*' (across '/' too), '?', bracket sets with '!' or '^' and ranges, '\\' escapes.
bool bGlobMatches(std::string_view sPattern, std::string_view sText);

/// True when `sPath` (below the project file's folder) matches an exclude pattern.
bool bExcluded(const TProjectSettings &settings, const std::string &sPath);

/// The rules reported for the program at `sPath`: the project file's
/// selection with its per-file ignores that match, then the command line's.
TRuleSelection ruleSelectionFor(const TProjectSettings &settings, const TOptions &options, const std::string &sPath);
