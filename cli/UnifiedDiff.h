// A unified diff of two texts, as `diff -u` prints it, for format --diff.
#pragma once

#include <string>

/// The unified diff (3 lines of context) turning `sOld` into `sNew`, under the
/// headers "--- a/NAME" and "+++ b/NAME" (an absolute NAME without its leading
/// slash, as git writes it); "" when the texts are equal. With `bColour`,
/// headers are bold, hunk heads cyan, removed lines red and added ones green.
std::string unifiedDiff(const std::string &sOld, const std::string &sNew, const std::string &sName,
                        bool bColour = false);
