// A unified diff of two texts, as `diff -u` prints it, for format --diff.
#pragma once

#include <string>
#include <string_view>
#include <vector>

/// The unified diff (3 lines of context) turning `sOld` into `sNew`, under the
/// headers "--- a/NAME" and "+++ b/NAME" (an absolute NAME without its leading
/// slash, as git writes it); "" when the texts are equal. With `bColour`,
/// headers are bold, hunk heads cyan, removed lines red and added ones green.
std::string unifiedDiff(const std::string &sOld, const std::string &sNew, const std::string &sName,
                        bool bColour = false);

/// One step of a line diff: ' ' a kept line, '-' a removed one, '+' an added
/// one, with its index in the old list (' ', '-') and the new list (' ', '+').
struct TLineStep {
  char cKind;
  size_t nOld;
  size_t nNew;
};

/// The steps turning lines `a` into `b`: equal lines at both ends kept, the
/// middle by longest common subsequence. A middle too large for the table is
/// given as removed, then added (still a correct diff, without quadratic time
/// or memory); `*pbCoarse`, when given, then says so.
std::vector<TLineStep> lineDiff(const std::vector<std::string_view> &a, const std::vector<std::string_view> &b,
                                bool *pbCoarse = nullptr);
