// Rewriting a program never loses it: whatever goes wrong, the original stays
// intact, no temporary file is left and the error says so.
#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/resource.h>
#include <unistd.h>
#endif

#include <csignal>
#include <filesystem>
#include <string>

#include "robotconfig/program/FileIO.h"
#include "tests/subprocess.h"

namespace {

using testing_support::CTempDir;
using testing_support::readFile;
using testing_support::writeFile;

const std::string kProgram = "#pragma config(CPU_Parameters, x, 8000000)\nint main() { return 0; }\n";

namespace fs = std::filesystem;

size_t entriesIn(const std::string &sDir) {
  return size_t(std::distance(fs::directory_iterator(sDir), fs::directory_iterator()));
}

TEST(FormatSafety, SymbolicLinkStaysALinkAndItsTargetIsRewritten) {
#ifdef _WIN32
  GTEST_SKIP() << "the C++ library makes no symbolic links on Windows, and wine follows none of its own";
#endif
  CTempDir dir;
  writeFile(dir.file("target.c"), kProgram);
  fs::create_symlink("target.c", dir.file("link.c"));
  std::string sError;
  EXPECT_TRUE(writeFileAtomically(dir.file("link.c"), "new", sError)) << sError;
  EXPECT_TRUE(std::filesystem::is_symlink(dir.file("link.c")));
  EXPECT_EQ(readFile(dir.file("target.c")), "new");
  EXPECT_EQ(entriesIn(dir.path()), 2u);
}

#ifndef _WIN32  // Windows has no file-size limit to set
// The process's file-size limit makes the write of the new text fail part-way.
// (The instrumented tool of a coverage build must never run under such a limit:
// the profile files it would leave truncated spoil every later run's counts.)
TEST(FormatSafety, FailedWriteLeavesTheProgramIntact) {
  CTempDir dir;
  writeFile(dir.file("p.c"), kProgram);
  rlimit before {};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
  rlimit limit = before;
  limit.rlim_cur = 1024;
  const auto previous = std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
  std::string sError;
  const bool bWritten = writeFileAtomically(dir.file("p.c"), std::string(4096, '/'), sError);
  ::setrlimit(RLIMIT_FSIZE, &before);
  std::signal(SIGXFSZ, previous);
  EXPECT_FALSE(bWritten);
  EXPECT_EQ(sError, "cannot rewrite '" + dir.file("p.c") + "': File too large; the file is unchanged");
  EXPECT_EQ(readFile(dir.file("p.c")), kProgram);
  EXPECT_EQ(entriesIn(dir.path()), 1u);
}
#endif

TEST(FormatSafety, NoTemporaryFileBesideItOrAVanishedFile) {
  CTempDir dir;
  std::string sError;
  EXPECT_FALSE(writeFileAtomically(dir.file("gone.c"), kProgram, sError));
  EXPECT_EQ(sError, "cannot rewrite '" + dir.file("gone.c") + "': No such file or directory");
  EXPECT_EQ(entriesIn(dir.path()), 0u);
  // A read-only file (on Windows: the read-only attribute) is refused, even for the superuser.
  const std::string sLocked = dir.file("locked.c");
  writeFile(sLocked, kProgram);
  fs::permissions(sLocked, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  EXPECT_FALSE(writeFileAtomically(sLocked, "new", sError));
  fs::permissions(sLocked, fs::perms::owner_write, fs::perm_options::add);
#ifdef _WIN32
  EXPECT_EQ(sError, "cannot rewrite '" + sLocked + "': the file is read-only (attribute); the file is unchanged");
#else
  EXPECT_EQ(sError, "cannot rewrite '" + sLocked + "': the file is read-only (mode 0444); the file is unchanged");
#endif
  EXPECT_EQ(readFile(sLocked), kProgram);
  EXPECT_EQ(entriesIn(dir.path()), 1u);
}

TEST(FormatSafety, ToolExitsTwoWhenItCannotRewrite) {
#ifdef _WIN32
  GTEST_SKIP() << "a folder's read-only attribute does not stop writing in it on Windows";
#else
  if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind the superuser";
#endif
  CTempDir dir;
  writeFile(dir.file("p.c"), kProgram);
  fs::permissions(dir.path(), fs::perms(0555));
  const auto r = testing_support::runRobotcfg({"format", "-i", "--platform", "arduino", dir.file("p.c")});
  fs::permissions(dir.path(), fs::perms(0755));
  EXPECT_EQ(r.nExit, 2);
  EXPECT_EQ(r.sErr, "robotcfg: cannot rewrite '" + dir.file("p.c") +
                        "': its folder is read-only (mode 0555); the file is unchanged\n");
  EXPECT_EQ(readFile(dir.file("p.c")), kProgram);
}

}  // namespace
