// Controller and plug-in boards: applying a board, the CircuitBoardType,
// PluginCircuitBoard, CPU_Parameters and VEX PIC ProgramType lines, and the
// IDE following the program's board.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "robotconfig/host/DeviceCatalog.h"
#include "robotconfig/program/HostConfiguration.h"
#include "robotconfig/host/HostMessages.h"
#include "robotconfig/host/Platform.h"
#include "robotconfig/program/ProgramText.h"
#include "robotconfig/sensors/ControllerBoards.h"
#include "tests/config_lines.h"

namespace {
using test_support::parseLine;
using test_support::bSameSettings;


// Each test owns a CHostSelectionScope member, so it is built before the test body and destroyed
// after it, around every selectHostPlatform call the test makes.
class Boards : public ::testing::Test {
 protected:
  CHostSelectionScope scope;
};

void parseOk(CRobotConfigurationBasic &rec, const std::wstring &sLine) {
  CString sError;
  EXPECT_TRUE(parseLine(rec, sLine, sError)) << sLine << ": " << sError.str();
}

// Boards 10, 11 and 27 must be fully compatible in all nine pairings, each board with itself
// included.
TEST_F(Boards, CompatibleBoards) {
  for (TControllerBoardType a : {10, 11, 27})
    for (TControllerBoardType b : {10, 11, 27}) EXPECT_TRUE(CRobotConfigurationBasic::bAreCktBoardTypesFullyCompatible(a, b));
  EXPECT_TRUE(CRobotConfigurationBasic::bAreCktBoardTypesFullyCompatible(8, 8));
  // Board 0 counts as incompatible even with board 10, so no board on one side matches nothing.
  for (const auto &[a, b] : {std::pair<int, int>{10, 8}, {27, 28}, {12, 13}, {0, 10}})
    EXPECT_FALSE(CRobotConfigurationBasic::bAreCktBoardTypesFullyCompatible(a, b));
}

TEST_F(Boards, ApplyingABoard) {
  selectHostPlatform(platformArduino, 8);
  CHostRobotConfiguration rec;
  // A clock of 1 is set first so the check below shows that setting board 13 replaces it with
  // 16000000.
  rec.setCpuClockSpeed(1);
  rec.setCircuitBoardType(13);
  EXPECT_EQ(rec.getCircuitBoardType(), 13);
  EXPECT_EQ(rec.getCpuClockSpeed(), 16000000);
  // Board 13 fixes type 60 on ports 16 and 17 and type 65 on port 29, and installs a 12-entry
  // motor pin table named servo_2 through motor_10.
  for (int nPort : {16, 17}) EXPECT_EQ(rec.getSensorTypeInConfig(nPort), 60);
  EXPECT_EQ(rec.getSensorTypeInConfig(29), 65);
  EXPECT_EQ(rec.getNumbOfEntriesInMotorIOPinTable(), 12);
  EXPECT_EQ(rec.sBoardDefaultMotorNames[0], L"servo_2");
  EXPECT_EQ(rec.sBoardDefaultMotorNames[11], L"motor_10");

  // Boards that keep their platform's pins leave the table and the pins alone.
  const TMotorIOPinsDefinition *pTable = rec.getMotorIOPins();
  rec.setCircuitBoardType(36);
  // Comparing pointers shows that the very same table object is kept, not an equal copy.
  EXPECT_EQ(rec.getMotorIOPins(), pTable);
  EXPECT_EQ(rec.getCpuClockSpeed(), 16000000);
  EXPECT_EQ(rec.getSensorTypeInConfig(29), 65);

  rec.setCpuClockSpeed(5);
  // Resetting the fixed pins leaves the clock of 5 set just before untouched.
  rec.setDefaultFixedIOPinsForControllerBoard();
  EXPECT_EQ(rec.getCpuClockSpeed(), 5);
  // A number that is no board of the catalog has no clock.
  rec.setCircuitBoardType(99);
  EXPECT_EQ(rec.getCpuClockSpeed(), 0);
}

TEST_F(Boards, FixedPinsOfAnEarlierBoardStay) {
  selectHostPlatform(platformArduino, 12);
  CHostRobotConfiguration rec;
  // Board 12 must put type 65 on port 29 first, so the later checks show that this pin outlives
  // the switch to board 8.
  ASSERT_EQ(rec.getSensorTypeInConfig(29), 65);
  parseOk(rec, L"#pragma config(CircuitBoardType, typeCktBoardDuemilanove)");
  EXPECT_EQ(rec.getCircuitBoardType(), 8);
  // Board 8 adds type 60 on ports 6, 7, 16 and 17, while board 12's pins on ports 19 and 29 still
  // read 65.
  for (int nPort : {6, 7, 16, 17}) EXPECT_EQ(rec.getSensorTypeInConfig(nPort), 60) << nPort;
  for (int nPort : {19, 29}) EXPECT_EQ(rec.getSensorTypeInConfig(nPort), 65) << nPort;
  // The motor pin table is board 8's own: eight entries, the first named servo_9.
  EXPECT_EQ(rec.getNumbOfEntriesInMotorIOPinTable(), 8);
  EXPECT_EQ(rec.sBoardDefaultMotorNames[0], L"servo_9");

  // Boards 2 and 36 have empty fixed-pin lists; board 24 lists three pins, the third being type 65
  // on port 29.
  EXPECT_EQ(getControllerBoardFixedPins(2).nCount, 0);
  EXPECT_EQ(getControllerBoardFixedPins(36).nCount, 0);
  const TBoardFixedPinList pins = getControllerBoardFixedPins(24);
  ASSERT_EQ(pins.nCount, 3);
  EXPECT_EQ(pins.pPins[2].nSensorType, 65);
  EXPECT_EQ(pins.pPins[2].nSensorPort, 29);
}

// The written forms and messages are under tests/blocks/ and tests/mistakes/.
TEST_F(Boards, CircuitBoardTypeLine) {
  selectHostPlatform(platformArduino, 8);
  CHostRobotConfiguration rec;
  parseOk(rec, L"#pragma config(CircuitBoardType, typeCktBoardFio)");
  EXPECT_EQ(rec.getCpuClockSpeed(), 8000000);
  // The board already held changes nothing, not even the clock.
  rec.setCpuClockSpeed(1);
  // The snapshot is taken after the clock is overwritten with 1, so a repeated line that restored
  // 8000000 would fail the comparison.
  const TConfigurationSettings before = rec.getSettings();
  parseOk(rec, L"#pragma config(CircuitBoardType, typeCktBoardFio)");
  EXPECT_TRUE(bSameSettings(rec, before));
  selectHostPlatform(platformVexPic);
  CHostRobotConfiguration other;
  const TConfigurationSettings cleared = other.getSettings();
  CString sError;
  // On the VEX PIC platform the board line is refused and a fresh record's settings stay exactly
  // as built.
  EXPECT_FALSE(parseLine(other, L"#pragma config(CircuitBoardType, typeCktBoardUno)", sError));
  EXPECT_TRUE(bSameSettings(other, cleared));
  // Off the VEX PIC a program type is not written.
  selectHostPlatform(platformVexI2c);
  // The field is set directly rather than through a parsed line, so only what the writer emits is
  // checked.
  other.settings.nProgramType = 3;
  EXPECT_TRUE(test_support::generatedLines(other, L"#pragma config(ProgramType,").empty());
}

TEST_F(Boards, PluginCircuitBoardLine) {
  selectHostPlatform(platformArduino, 10);
  CHostRobotConfiguration rec;
  parseOk(rec, L"#pragma config(PluginCircuitBoard, typeShieldSparkfunArdumoto)");
  // Shields fill nPluginBoardTypes in line order; this first one takes slot 0 with type 3.
  EXPECT_EQ(rec.getSettings().nPluginBoardTypes[0], 3);
  bool bChangesTable = false;
  // bChangesTable is only an out-parameter here; just the returned table is compared.
  const TMotorIOPinTableRef board = getControllerBoardMotorIOPins(10, bChangesTable);
  EXPECT_EQ(rec.getMotorIOPins(), board.pTable);  // this shield brings no motor pins

  parseOk(rec, L"#pragma config(PluginCircuitBoard, typeShieldDFRobotMotor)");
  EXPECT_EQ(rec.getSettings().nPluginBoardTypes[1], 1);
  // A shield with motor pins (type 1, slot 1) replaces the table with its own 8-entry one, whose
  // first pin has hardware mask 0x200 and is named motor_5.
  EXPECT_EQ(rec.getMotorIOPins(), getPluginBoardMotorIOPins(1).pTable);
  EXPECT_EQ(rec.getNumbOfEntriesInMotorIOPinTable(), 8);
  EXPECT_EQ(rec.getMotorIOPin(0)->nHWTypesMask, 0x200);
  EXPECT_EQ(rec.sBoardDefaultMotorNames[0], L"motor_5");

  parseOk(rec, L"#pragma config(PluginCircuitBoard, typeShieldParallaxBoeBot)");
  EXPECT_EQ(rec.getSettings().nPluginBoardTypes, (std::array<int32_t, 3>{3, 1, 4}));
  // The third shield fills slot 2 with type 4, and its table replaces type 1's; its eighth default
  // name is sound.
  EXPECT_EQ(rec.getMotorIOPins(), getPluginBoardMotorIOPins(4).pTable);
  EXPECT_EQ(rec.sBoardDefaultMotorNames[7], L"sound");

  CString sError;

  // A board line after the shields keeps the shields' pins.
  parseOk(rec, L"#pragma config(CircuitBoardType, typeCktBoardNano)");
  // The Nano line sets board 14 but leaves the type 4 shield's table in place.
  EXPECT_EQ(rec.getCircuitBoardType(), 14);
  EXPECT_EQ(rec.getMotorIOPins(), getPluginBoardMotorIOPins(4).pTable);

  selectHostPlatform(platformNxt);
  CHostRobotConfiguration nxt;
  // On the NXT the shield line still parses, yet all three shield slots stay 0.
  EXPECT_TRUE(parseLine(nxt, L"#pragma config(PluginCircuitBoard, typeShieldDFRobotMotor)", sError));
  EXPECT_EQ(nxt.getSettings().nPluginBoardTypes, (std::array<int32_t, 3>{0, 0, 0}));  // no shields off Arduino
}

TEST_F(Boards, IdeFollowsTheProgramsBoard) {
  // The sink collects messages for the whole test, so the counts below add up across all three
  // records.
  CCapturingMessageSink sink;
  selectHostPlatform(platformArduino, 10);
  CHostRobotConfiguration rec;
  parseOk(rec, L"#pragma config(CircuitBoardType, typeCktBoardUnoRobotKit)");  // compatible with the Uno
  // The board read is compatible with the IDE's board 10, so the IDE stays at 10 and no message is
  // sent.
  rec.modifyBoardTypeIfDifferentFromIDESetting();
  EXPECT_TRUE(sink.messages.empty());
  EXPECT_EQ(pToggles->getIDECircuitBoardType(), 10);

  selectHostPlatform(platformBoard10, 3);
  CHostRobotConfiguration maker;
  parseOk(maker, L"#pragma config(CircuitBoardType, typeCktBoardMakerMega)");
  // The IDE's board 3 differs from the program's board 4, so the IDE switches to 4 with one
  // message of style 0x10, and the platform kind is kept.
  maker.modifyBoardTypeIfDifferentFromIDESetting();
  ASSERT_EQ(sink.messages.size(), 1u);
  EXPECT_EQ(sink.messages[0].sText,
            L"IDE Circuit Board type is being changed from 'Maker Board Classic' to 'Maker Board Mega' to match "
            L"'#pragma config...' definition in user application program.");
  EXPECT_EQ(sink.messages[0].nStyle, 0x10u);
  EXPECT_EQ(pToggles->getIDECircuitBoardType(), 4);
  EXPECT_EQ(pToggles->getPlatformKind(), platformBoard10);

  // A configuration without a board leaves the IDE alone.
  maker.settings.nCircuitBoardType = 0;
  maker.modifyBoardTypeIfDifferentFromIDESetting();
  // The sink still holds only the earlier message, so a board of 0 sent nothing new.
  EXPECT_EQ(sink.messages.size(), 1u);

  // Reading a whole program switches the IDE too.
  selectHostPlatform(platformArduino, 8);
  CHostRobotConfiguration read;
  // An empty diagnostic list means the line was accepted; the IDE then moves from board 8 to board
  // 13.
  EXPECT_TRUE(readProgramConfiguration(read, CProgramText("#pragma config(CircuitBoardType, typeCktBoardMega2560)\n")).empty());
  EXPECT_EQ(pToggles->getIDECircuitBoardType(), 13);
}

}  // namespace
