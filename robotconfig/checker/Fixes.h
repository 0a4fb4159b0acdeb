// Fixes: the changes that remove a finding, derived from what the checker
// already knows (a closest word at a known place), and their application to
// a program's text, for `check --fix` and editors alike.
#pragma once

#include <string>
#include <vector>

#include "robotconfig/checker/Finding.h"
#include "robotconfig/program/ProgramText.h"

/// Gives a finding that has one or more suggestions and a known single-line
/// range the fix of replacing that range by the best suggestion: safe when it
/// is the only candidate and differs from the word in case or by a slip, else
/// unsafe; nothing when the finding's rule offers no such kind.
void attachSuggestionFixes(std::vector<TFinding> &findings, const CProgramText &program);

/// Applies to `program` the fixes of `findings` that `bUnsafe` admits (safe
/// ones always), each whole or not at all: a fix with an edit off a
/// configuration line, across lines, with a line break in its text, or
/// overlapping an edit already taken, is left out. Returns the fixes
/// applied; `sOut` holds the new bytes (the old ones when none applied).
/// `pApplied`, when given, receives the index of each applied finding.
size_t applyFixes(const CProgramText &program, const std::vector<TFinding> &findings, bool bUnsafe, std::string &sOut,
                  std::vector<size_t> *pApplied = nullptr);

/// Character column `nColumn` (1-based) of line `nLine` as a byte offset into
/// the program; false when the line is not there or shorter.
bool byteOffsetOf(const CProgramText &program, int nLine, int nColumn, size_t &nOffset);
