// Project-file patterns match as fnmatch does without flags, on every system.
#include <gtest/gtest.h>

#ifndef _WIN32
#include <fnmatch.h>
#endif

#include "cli/ProjectFile.h"

namespace {

// One case holds a pattern, a path, and whether the pattern must match the whole path.
struct TGlobCase {
  const char *pzPattern;
  const char *pzPath;
  bool bMatches;
};

constexpr TGlobCase kGlobCases[] = {
    {"build/*", "build/a/b.c", true},  // '*' crosses '/'
    {"build/**", "build/x.c", true},
    {"*.c", "dir/x.c", true},
    {"*.c", "x.h", false},
    {"legacy/?.c", "legacy/a.c", true},
    {"legacy/?.c", "legacy/ab.c", false},
    {"[a-c]*.c", "b1.c", true},
    {"[!a-c]*.c", "b1.c", false},
    {"[^a-c]*.c", "d1.c", true},
    {"[]x].c", "].c", true},
    {"[x", "[x", true},  // an unclosed '[' is itself
    {"\\*.c", "*.c", true},
    {"\\*.c", "a.c", false},
    {"a*b*c", "aXbYbZc", true},
    {"a*b*c", "aXbYbZ", false},
    {"", "", true},
    {"*", "", true},
    {"x", "", false},
    {"t\xc3\xabst/*", "t\xc3\xabst/pr\xc3\xb6gram.c", true},
};

TEST(ProjectFile, GlobPatternsMatchAsFnmatchDoes) {
  for (const TGlobCase &test : kGlobCases) {
    EXPECT_EQ(bGlobMatches(test.pzPattern, test.pzPath), test.bMatches) << test.pzPattern << " on " << test.pzPath;
#ifndef _WIN32
    // fnmatch returns 0 on a match, so the comparison gives the same bool as bGlobMatches, and the
    // two must agree case by case.
    EXPECT_EQ(::fnmatch(test.pzPattern, test.pzPath, 0) == 0, test.bMatches) << "fnmatch: " << test.pzPattern;
#endif
  }
}

}  // namespace
