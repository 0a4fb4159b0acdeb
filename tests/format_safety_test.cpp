// Rewriting a program never loses it: whatever goes wrong, the original stays
// intact, no temporary file is left and the error says so.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>

#include "robotconfig/program/FileIO.h"
#include "tests/subprocess.h"

namespace {

using testing_support::CTempDir;
using testing_support::readFile;

const std::string kProgram = "#pragma config(CPU_Parameters, x, 8000000)\nint main() { return 0; }\n";

size_t entriesIn(const std::string &sDir) {
  return size_t(std::distance(std::filesystem::directory_iterator(sDir), std::filesystem::directory_iterator()));
}

TEST(FormatSafety, SymbolicLinkStaysALinkAndItsTargetIsRewritten) {
  CTempDir dir;
  std::ofstream(dir.file("target.c")) << kProgram;
  ASSERT_EQ(::symlink("target.c", dir.file("link.c").c_str()), 0);
  std::string sError;
  EXPECT_TRUE(writeFileAtomically(dir.file("link.c"), "new", sError)) << sError;
  EXPECT_TRUE(std::filesystem::is_symlink(dir.file("link.c")));
  EXPECT_EQ(readFile(dir.file("target.c")), "new");
  EXPECT_EQ(entriesIn(dir.path()), 2u);
}

// The process's file-size limit makes the write of the new text fail part-way.
// (The instrumented tool of a coverage build must never run under such a limit:
// the profile files it would leave truncated spoil every later run's counts.)
TEST(FormatSafety, FailedWriteLeavesTheProgramIntact) {
  CTempDir dir;
  std::ofstream(dir.file("p.c")) << kProgram;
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

TEST(FormatSafety, NoTemporaryFileBesideItOrAVanishedFile) {
  CTempDir dir;
  std::string sError;
  EXPECT_FALSE(writeFileAtomically(dir.file("gone.c"), kProgram, sError));
  EXPECT_EQ(sError, "cannot rewrite '" + dir.file("gone.c") + "': No such file or directory");
  EXPECT_EQ(entriesIn(dir.path()), 0u);
  // A read-only file is refused, even for the superuser.
  EXPECT_FALSE(writeFileAtomically("/proc/self/status", kProgram, sError));
  EXPECT_EQ(sError, "cannot rewrite '/proc/self/status': the file is read-only (mode 0444); the file is unchanged");
}

TEST(FormatSafety, ToolExitsTwoWhenItCannotRewrite) {
  if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind the superuser";
  CTempDir dir;
  std::ofstream(dir.file("p.c")) << kProgram;
  ASSERT_EQ(::chmod(dir.path().c_str(), 0555), 0);
  const auto r = testing_support::runRobotcfg({"format", "-i", "--platform", "arduino", dir.file("p.c")});
  ::chmod(dir.path().c_str(), 0755);
  EXPECT_EQ(r.nExit, 2);
  EXPECT_EQ(r.sErr, "robotcfg: cannot rewrite '" + dir.file("p.c") +
                        "': its folder is read-only (mode 0555); the file is unchanged\n");
  EXPECT_EQ(readFile(dir.file("p.c")), kProgram);
}

}  // namespace
