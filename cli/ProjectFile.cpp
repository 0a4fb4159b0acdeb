#include "cli/ProjectFile.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

// toml++ checks a few facts about its input with assertions that abort (in a
// build without NDEBUG) or that clang assumes true (with NDEBUG), although a
// malformed file breaks them, e.g. a table header "[&x]". Without the checks
// its parser reports those inputs as errors, as a gcc release build does.
#pragma push_macro("NDEBUG")
#undef NDEBUG
#define TOML_ASSERT(expr) static_assert(true)
#include <toml++/toml.h>
#pragma pop_macro("NDEBUG")

#include "cli/Platform.h"
#include "robotconfig/host/DeviceCatalog.h"
#include "robotconfig/host/Platform.h"

namespace fs = std::filesystem;

const char *const kProjectFileNames[2] = {"robotcfg.toml", ".robotcfg.toml"};

namespace {

/// Where the bracket expression opening at `nOpen` ends (one past its ']'); npos when it does not close.
size_t bracketEnd(std::string_view sPattern, size_t nOpen) {
  size_t n = nOpen + 1;
  if (n < sPattern.size() && (sPattern[n] == '!' || sPattern[n] == '^')) ++n;
  if (n < sPattern.size() && sPattern[n] == ']') ++n;  // a ']' first is a member
  for (; n < sPattern.size(); ++n) {
    if (sPattern[n] == '\\' && n + 1 < sPattern.size()) ++n;
    else if (sPattern[n] == ']') return n + 1;
  }
  return std::string_view::npos;
}

/// True when `c` is a member of the bracket expression's inside `sSet` ("!a-z", "xyz").
bool bInBracket(std::string_view sSet, char c) {
  const bool bNegated = !sSet.empty() && (sSet[0] == '!' || sSet[0] == '^');
  if (bNegated) sSet.remove_prefix(1);
  bool bMember = false;
  for (size_t n = 0; n < sSet.size(); ++n) {
    if (sSet[n] == '\\' && n + 1 < sSet.size()) ++n;
    const unsigned char nLow = static_cast<unsigned char>(sSet[n]);
    unsigned char nHigh = nLow;
    if (n + 2 < sSet.size() && sSet[n + 1] == '-') {
      n += 2;
      if (sSet[n] == '\\' && n + 1 < sSet.size()) ++n;
      nHigh = static_cast<unsigned char>(sSet[n]);
    }
    const unsigned char u = static_cast<unsigned char>(c);
    if (u >= nLow && u <= nHigh) bMember = true;
  }
  return bMember != bNegated;
}

// A project file is a few lines; a larger one is a mistake, not a project file.
constexpr std::uintmax_t kMaxProjectFileSize = 1 << 20;

// "FILE:LINE:COL: " of a place in a project file.
std::string placeOf(const std::string &sPath, const toml::source_region &region) {
  return sPath + ":" + std::to_string(region.begin.line) + ":" + std::to_string(region.begin.column) + ": ";
}

// Reads a list of strings; false when the value is anything else.
bool readStrings(const toml::node &value, std::vector<std::string> &out) {
  const toml::array *pArray = value.as_array();
  if (!pArray) return false;
  out.clear();
  for (const toml::node &item : *pArray) {
    const std::optional<std::string> sItem = item.value<std::string>();
    if (!sItem) return false;
    out.push_back(*sItem);
  }
  return true;
}

// Reads a list of rule codes or prefixes into `out`; false with a message for
// a value that is no list of strings or a code no selection may name there.
bool readSelectors(const toml::node &value, bool bIgnore, std::vector<std::string> &out, std::string &sError) {
  if (!readStrings(value, out)) {
    sError = "needs a list of rule codes or prefixes such as [\"RC4\"]";
    return false;
  }
  TRuleSelection asked;
  (bIgnore ? asked.ignore : asked.select) = out;
  const std::vector<std::string> problems = selectionProblems(asked);
  if (!problems.empty()) sError = problems.front();
  return problems.empty();
}

// A number or a name as text, for the platform and board lookups. Only an
// integer node is read as a number: the TOML library converts a float to an
// integer without checking its range.
std::optional<std::string> numberOrName(const toml::node &value) {
  if (const std::optional<int64_t> nValue = value.is_integer() ? value.value<int64_t>() : std::nullopt)
    return *nValue >= 0 ? std::optional<std::string>(std::to_string(*nValue)) : std::optional<std::string>("-1");
  if (value.is_string()) return value.value<std::string>();
  // Any other value is named as the file writes it, so the message can quote it.
  std::ostringstream text;
  value.visit([&text](const auto &node) { text << node; });
  return text.str();
}

// One key of the file: stores its value; false with a message for a bad one.
using TKeyReader = bool (*)(const toml::node &value, TProjectSettings &settings, std::string &sError);

struct TProjectKey {
  const char *pzName;
  TKeyReader read;
};

const TProjectKey kProjectKeys[] = {
    {"platform",
     [](const toml::node &value, TProjectSettings &settings, std::string &sError) {
       const std::optional<std::string> sText = numberOrName(value);
       settings.nPlatformKind = sText ? findPlatformKind(*sText) : -1;
       if (settings.nPlatformKind < 0) sError = unknownPlatformMessage(sText ? *sText : "");
       return settings.bHasPlatform = settings.nPlatformKind >= 0;
     }},
    {"board",
     [](const toml::node &value, TProjectSettings &settings, std::string &sError) {
       const std::optional<std::string> sText = numberOrName(value);
       settings.nBoard = sText ? findBoard(*sText) : -1;
       if (settings.nBoard < 0) sError = unknownBoardMessage(sText ? *sText : "");
       return settings.bHasBoard = settings.nBoard >= 0;
     }},
    {"external-controllers",
     [](const toml::node &value, TProjectSettings &settings, std::string &sError) {
       const std::optional<bool> bValue = value.value<bool>();
       if (!bValue) sError = "needs true or false";
       settings.bExternalControllers = bValue.value_or(false);
       return settings.bHasExternal = bValue.has_value();
     }},
    {"extensions",
     [](const toml::node &value, TProjectSettings &settings, std::string &sError) {
       if (!readStrings(value, settings.extensions)) sError = "needs a list of strings such as [\".c\"]";
       return sError.empty();
     }},
    {"exclude",
     [](const toml::node &value, TProjectSettings &settings, std::string &sError) {
       if (!readStrings(value, settings.exclude)) sError = "needs a list of glob patterns";
       return sError.empty();
     }},
    {"select",
     [](const toml::node &value, TProjectSettings &settings, std::string &sError) {
       return readSelectors(value, false, settings.rules.select, sError);
     }},
    {"extend-select",
     [](const toml::node &value, TProjectSettings &settings, std::string &sError) {
       return readSelectors(value, false, settings.rules.extendSelect, sError);
     }},
    {"ignore",
     [](const toml::node &value, TProjectSettings &settings, std::string &sError) {
       return readSelectors(value, true, settings.rules.ignore, sError);
     }},
    {"per-file-ignores",
     [](const toml::node &value, TProjectSettings &settings, std::string &sError) {
       const toml::table *pTable = value.as_table();
       if (!pTable) sError = "needs a table of glob patterns and lists of rule codes";
       for (auto it = pTable ? pTable->begin() : toml::table::const_iterator(); pTable && it != pTable->end(); ++it) {
         std::vector<std::string> codes;
         if (!readSelectors(it->second, true, codes, sError)) {
           sError = "'" + std::string(it->first.str()) + "' " + sError;
           return false;
         }
         settings.perFileIgnores.emplace_back(std::string(it->first.str()), std::move(codes));
       }
       return sError.empty();
     }},
};

// Makes the text pure ASCII for toml++ 3.3, which meets some other
// characters with undefined behaviour (its whitespace test reaches an
// unreachable branch, also while it reports an error): blanks out the
// non-ASCII bytes of comments, and returns the offset of the first one
// elsewhere (npos when none), which a "..." string can write as \uXXXX.
size_t makeAsciiForParser(std::string &sText) {
  enum { kCode, kComment, kBasic, kLiteral, kMultiBasic, kMultiLiteral } nState = kCode;
  for (size_t n = 0; n < sText.size(); ++n) {
    const char c = sText[n];
    if (static_cast<unsigned char>(c) >= 0x80) {
      if (nState != kComment) return n;
      sText[n] = ' ';
      continue;
    }
    const bool bTriple = sText.compare(n, 3, std::string(3, c)) == 0;
    switch (nState) {
      case kCode:
        if (c == '#') nState = kComment;
        else if (c == '"') nState = bTriple ? (n += 2, kMultiBasic) : kBasic;
        else if (c == '\'') nState = bTriple ? (n += 2, kMultiLiteral) : kLiteral;
        break;
      case kComment:
        if (c == '\n') nState = kCode;
        break;
      case kBasic:
      case kMultiBasic:
        if (c == '\\') ++n;  // an escape: the next character is the string's
        else if (c == '"' && (nState == kBasic || bTriple)) nState = nState == kBasic ? kCode : (n += 2, kCode);
        else if (c == '\n' && nState == kBasic) nState = kCode;  // an unclosed string: toml++ reports it
        break;
      case kLiteral:
      case kMultiLiteral:
        if (c == '\'' && (nState == kLiteral || bTriple)) nState = nState == kLiteral ? kCode : (n += 2, kCode);
        else if (c == '\n' && nState == kLiteral) nState = kCode;
        break;
    }
  }
  return std::string::npos;
}

// "LINE:COL" of a byte offset, columns counted in bytes.
std::string lineAndColumn(const std::string &sText, size_t nOffset) {
  const size_t nLineStart = sText.rfind('\n', nOffset == 0 ? 0 : nOffset - 1);
  const size_t nLine = size_t(std::count(sText.begin(), sText.begin() + long(nOffset), '\n')) + 1;
  const size_t nColumn = nLineStart == std::string::npos || nOffset == 0 ? nOffset + 1 : nOffset - nLineStart;
  return std::to_string(nLine) + ":" + std::to_string(nColumn);
}

std::string keyNames() {
  std::string sNames;
  for (const TProjectKey &key : kProjectKeys) sNames += (sNames.empty() ? "" : ", ") + std::string(key.pzName);
  return sNames;
}

// The project file in a folder; "" when none.
std::string projectFileIn(const fs::path &folder) {
  for (const char *pzName : kProjectFileNames) {
    std::error_code error;
    const fs::path candidate = folder / pzName;
    if (fs::is_regular_file(candidate, error)) return utf8OfPath(candidate);
  }
  return "";
}

/// Folder -> the nearest project file from it upwards ("" for none).
std::map<std::string, std::string> &nearestFound() {
  static std::map<std::string, std::string> found;
  return found;
}

/// Project file -> its settings and the message of a bad one.
std::map<std::string, std::pair<TProjectSettings, std::string>> &loadedProjectFiles() {
  static std::map<std::string, std::pair<TProjectSettings, std::string>> loaded;
  return loaded;
}

// The nearest project file from `folder` upwards; "" when none. Folders
// already searched are remembered: a tree of programs searches each once.
std::string nearestProjectFile(fs::path folder) {
  std::map<std::string, std::string> &found = nearestFound();
  std::vector<std::string> searched;
  std::string sFile;
  for (;;) {
    const auto known = found.find(utf8OfPath(folder));
    if (known != found.end()) {
      sFile = known->second;
      break;
    }
    searched.push_back(utf8OfPath(folder));
    sFile = projectFileIn(folder);
    if (!sFile.empty() || folder == folder.parent_path() || folder.empty()) break;
    folder = folder.parent_path();
  }
  for (const std::string &sFolder : searched) found[sFolder] = sFile;
  return sFile;
}

}  // namespace

bool readProjectSettingsFor(const std::string &sPath, bool bIsFolder, const TOptions &options,
                            TProjectSettings &settings, std::string &sError);

bool loadProjectFile(const std::string &sPath, TProjectSettings &settings, std::string &sError) {
  settings = TProjectSettings();
  settings.sPath = sPath;
  std::error_code error;
  const fs::path path = pathFromUtf8(sPath);
  settings.sFolder = utf8OfPath(absolutePath(sPath).parent_path());
  std::ifstream in(path, std::ios::binary);
  if (!in || fs::is_directory(path, error)) {
    sError = sPath + ": cannot read the project file";
    return false;
  }
  if (fs::file_size(path, error) > kMaxProjectFileSize) {
    sError = sPath + ": the project file is larger than 1 MiB";
    return false;
  }
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return parseProjectText(bytes.str(), sPath, settings, sError);
}

bool parseProjectText(const std::string &sText, const std::string &sPath, TProjectSettings &settings,
                      std::string &sError) {
  std::string sAscii = sText;
  const size_t nStray = makeAsciiForParser(sAscii);
  if (nStray != std::string::npos) {
    sError = sPath + ":" + lineAndColumn(sText, nStray) +
             ": a character other than ASCII outside a comment (in a \"...\" string write it as \\uXXXX)";
    return false;
  }
  toml::table table;
  try {
    table = toml::parse(std::string_view(sAscii), std::string_view(sPath));
  } catch (const toml::parse_error &failure) {
    sError = placeOf(sPath, failure.source()) + std::string(failure.description());
    return false;
  }
  for (auto &&[key, value] : table) {
    const TProjectKey *pKey = nullptr;
    for (const TProjectKey &candidate : kProjectKeys)
      if (key.str() == candidate.pzName) pKey = &candidate;
    if (!pKey) {
      sError = placeOf(sPath, key.source()) + "unknown key '" + std::string(key.str()) + "' (" + keyNames() + ")";
      return false;
    }
    std::string sMessage;
    if (key.str() == "board") settings.sBoardPlace = placeOf(sPath, value.source());
    if (!pKey->read(value, settings, sMessage)) {
      sError = placeOf(sPath, value.source()) + "'" + pKey->pzName + "': " + sMessage;
      return false;
    }
  }
  return true;
}

namespace {

// True when `nBoard` is a board of platform `nKind`: its own board, or one its board menu offers.
bool bBoardOfPlatform(TControllerBoardType nBoard, int nKind) {
  const CPlatformType *pPlatform = getPlatformTypeForKind(nKind);
  if (!pPlatform || nBoard == pPlatform->nDefaultBoard) return true;
  for (const TDeviceTypeMenuItem *pRow = getArduinoCircuitBoardTypeMenuDefn(); pRow && pRow->nPlatformMask != 0; ++pRow)
    if (pRow->nValue == nBoard && (pRow->nPlatformMask & (1u << nKind))) return true;
  return false;
}

// A board of another platform would make every line of every program fail:
// it is refused where it is named, the command line or the project file.
bool boardFitsPlatform(const TProjectSettings &settings, const TOptions &options, std::string &sError) {
  const int nKind = !options.bPlatformGiven && settings.bHasPlatform ? settings.nPlatformKind : options.nPlatformKind;
  const bool bFromFile = !options.bBoardGiven && settings.bHasBoard;
  const TControllerBoardType nBoard = options.bBoardGiven ? options.nBoard : bFromFile ? settings.nBoard : -1;
  // Board 0, no board at all, suits every platform.
  if (nBoard <= 0 || bBoardOfPlatform(nBoard, nKind)) return true;
  const CPlatformType *pPlatform = getPlatformTypeForKind(nKind);
  const std::string sPlatform = CString(pPlatform->pPlatformParms->pPlatformName).toUtf8();
  std::string sBoards;
  for (const TDeviceTypeMenuItem *pRow = getArduinoCircuitBoardTypeMenuDefn(); pRow && pRow->nPlatformMask != 0; ++pRow)
    if ((pRow->nPlatformMask & (1u << nKind)) && pRow->pzKeyword && *pRow->pzKeyword)
      sBoards += (sBoards.empty() ? "" : ", ") + CString(pRow->pzKeyword).toUtf8();
  const std::string sBoard = "board '" + CString(getCktBoardNameString(nBoard)).toUtf8() + "' (" +
                             std::to_string(nBoard) + ") is not a board of " + sPlatform +
                             (sBoards.empty() ? ", which has no board choice" : " (its boards: " + sBoards + ")");
  sError = bFromFile ? settings.sBoardPlace + "'board': " + sBoard : "--board: " + sBoard;
  return false;
}

}  // namespace

bool projectSettingsFor(const std::string &sPath, bool bIsFolder, const TOptions &options,
                        TProjectSettings &settings, std::string &sError) {
  settings = TProjectSettings();
  if (!readProjectSettingsFor(sPath, bIsFolder, options, settings, sError)) return false;
  return boardFitsPlatform(settings, options, sError);
}

bool readProjectSettingsFor(const std::string &sPath, bool bIsFolder, const TOptions &options,
                            TProjectSettings &settings, std::string &sError) {
  if (options.bNoConfig) return true;
  std::string sFile = options.sConfigPath;
  if (sFile.empty()) {
    std::error_code error;
    const fs::path path = absolutePath(sPath);
    sFile = nearestProjectFile(bIsFolder ? path.lexically_normal() : path.lexically_normal().parent_path());
  }
  if (sFile.empty()) return true;
  // A file is read once however many programs it covers.
  std::map<std::string, std::pair<TProjectSettings, std::string>> &loaded = loadedProjectFiles();
  auto known = loaded.find(sFile);
  if (known == loaded.end()) {
    TProjectSettings read;
    std::string sMessage;
    if (!loadProjectFile(sFile, read, sMessage)) read.sPath.clear();
    known = loaded.emplace(sFile, std::make_pair(read, sMessage)).first;
  }
  settings = known->second.first;
  sError = known->second.second;
  return sError.empty();
}

void forgetProjectFiles() {
  nearestFound().clear();
  loadedProjectFiles().clear();
}

THostSelection selectionFor(const TProjectSettings &settings, const TOptions &options) {
  THostSelection selection;
  selection.nPlatformKind =
      !options.bPlatformGiven && settings.bHasPlatform ? settings.nPlatformKind : options.nPlatformKind;
  selection.nBoard = options.nBoard;
  if (!options.bBoardGiven) selection.nBoard = settings.bHasBoard ? settings.nBoard : -1;
  selection.bExternalControllers =
      options.bExternalGiven || (settings.bHasExternal && settings.bExternalControllers);
  return selection;
}

void selectPlatformFor(const TProjectSettings &settings, const TOptions &options) {
  const THostSelection selection = selectionFor(settings, options);
  selectHostPlatform(selection.nPlatformKind, selection.nBoard, selection.bExternalControllers);
}

bool bGlobMatches(std::string_view sPattern, std::string_view sText) {
  // Backtracking to the last '*' is enough: a later '*' covers whatever an earlier one would.
  size_t nPattern = 0, nText = 0, nStarPattern = std::string_view::npos, nStarText = 0;
  while (nText < sText.size()) {
    size_t nNext = nPattern;
    bool bMatched = false;
    if (nPattern < sPattern.size()) {
      const char c = sPattern[nPattern];
      if (c == '*') {
        nStarPattern = ++nPattern;
        nStarText = nText;
        continue;
      }
      if (c == '?') {
        bMatched = true;
        nNext = nPattern + 1;
      } else if (c == '[' && (nNext = bracketEnd(sPattern, nPattern)) != std::string_view::npos) {
        bMatched = bInBracket(sPattern.substr(nPattern + 1, nNext - nPattern - 2), sText[nText]);
      } else {
        const bool bEscaped = c == '\\' && nPattern + 1 < sPattern.size();
        bMatched = sPattern[nPattern + (bEscaped ? 1 : 0)] == sText[nText];
        nNext = nPattern + (bEscaped ? 2 : 1);
      }
    }
    if (bMatched) {
      nPattern = nNext;
      ++nText;
    } else if (nStarPattern != std::string_view::npos) {
      nPattern = nStarPattern;
      nText = ++nStarText;
    } else {
      return false;
    }
  }
  while (nPattern < sPattern.size() && sPattern[nPattern] == '*') ++nPattern;
  return nPattern == sPattern.size();
}

namespace {

// True when `sPath`, below the project file's folder, matches one of `patterns`.
bool bPathMatches(const TProjectSettings &settings, const std::string &sPath, const std::vector<std::string> &patterns) {
  if (patterns.empty()) return false;
  std::error_code error;
  const std::string sRelative =
      absolutePath(sPath).lexically_normal().lexically_relative(pathFromUtf8(settings.sFolder))
          .generic_u8string();
  if (sRelative.empty() || sRelative.rfind("..", 0) == 0) return false;
  // "*" also matches "/", so "build/*" takes the whole folder, as "build/**" does.
  for (const std::string &sPattern : patterns)
    if (bGlobMatches(sPattern, sRelative)) return true;
  return false;
}

}  // namespace

bool bExcluded(const TProjectSettings &settings, const std::string &sPath) {
  return bPathMatches(settings, sPath, settings.exclude);
}

TRuleSelection ruleSelectionFor(const TProjectSettings &settings, const TOptions &options, const std::string &sPath) {
  TRuleSelection rules = settings.rules;
  for (const auto &entry : settings.perFileIgnores)
    if (!sPath.empty() && bPathMatches(settings, sPath, {entry.first}))
      rules.ignore.insert(rules.ignore.end(), entry.second.begin(), entry.second.end());
  if (options.bSelectGiven) rules.select = options.rules.select;
  rules.extendSelect.insert(rules.extendSelect.end(), options.rules.extendSelect.begin(), options.rules.extendSelect.end());
  rules.ignore.insert(rules.ignore.end(), options.rules.ignore.begin(), options.rules.ignore.end());
  return rules;
}
