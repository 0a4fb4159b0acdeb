// A program session's history: undo goes back batch by batch, and a long run of edits keeps a bounded history.
#include <gtest/gtest.h>

#include "robotconfig/session/ProgramSession.h"
#include "tests/recorded_programs.h"
#include "tests/subprocess.h"

namespace {

using robotconfig::session::CProgramSession;

TEST(Session, UndoHistoryIsBoundedAndNeverLosesTheLoadedText) {
  const std::string sLoaded = testing_support::readFile(ROBOTCONFIG_SOURCE_DIR "/examples/nxt-motors-pid/program.c");
  robotconfig::session::TSessionOptions options;
  options.selection = testing_support::selectionOfOptions({"--platform", "nxt", "--external-controllers"});
  CProgramSession session(sLoaded, "program.c", options);
  const size_t nEdits = CProgramSession::kMaxUndoSteps + 5;
  std::string sAfterSixthEdit;
  for (size_t n = 1; n <= nEdits; ++n) {
    ASSERT_EQ(session.applyEdits({{"motor.motorA.name", "left" + std::to_string(n)}}), std::vector<std::string>());
    if (n == 6) sAfterSixthEdit = session.text().bytes();
  }
  EXPECT_EQ(session.editCount(), CProgramSession::kMaxUndoSteps);
  EXPECT_EQ(session.loaded().pText->bytes(), sLoaded);
  for (size_t n = 1; n < CProgramSession::kMaxUndoSteps; ++n) ASSERT_TRUE(session.undo());
  EXPECT_EQ(session.text().bytes(), sAfterSixthEdit);
  // The last step left goes back to the loaded text, past the merged oldest batches.
  ASSERT_TRUE(session.undo());
  EXPECT_EQ(session.text().bytes(), sLoaded);
  EXPECT_FALSE(session.undo());
}

}  // namespace
