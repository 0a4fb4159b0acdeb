// Servos: default names over the servo controllers, the Servo and SrvoPosition
// lines read and written.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "robotconfig/host/DeviceCatalog.h"
#include "robotconfig/program/HostConfiguration.h"
#include "robotconfig/host/Platform.h"
#include "tests/config_lines.h"

namespace {
using test_support::parseLine;
using test_support::generatedLines;


class Servos : public ::testing::Test {
 protected:
  CHostSelectionScope scope;
};

std::wstring lowLevelName(const CRobotConfigurationBasic &rec, int nServo, bool bHubNames) {
  CString sName(L"stale");
  rec.getDefaultServoNameLowLevel(nServo, sName, bHubNames);
  return sName.str();
}

std::wstring platformName(const CRobotConfigurationBasic &rec, int nServo) {
  CString sName;
  rec.getDefaultServoNameForPlatformOrControllerBoard(nServo, sName);
  return sName.str();
}

TEST_F(Servos, ServoPortCountFollowsTheToggle) {
  for (int nKind = 0; nKind < kNumbOfPlatformKinds; ++nKind) {
    selectHostPlatform(nKind, -1, false);
    CHostRobotConfiguration rec;
    EXPECT_EQ(rec.getMaxNumbOfServoPorts(), 0) << "kind " << nKind;
    setHostExternalControllers(true);
    EXPECT_EQ(rec.getMaxNumbOfServoPorts(), 96) << "kind " << nKind;
  }
}

TEST_F(Servos, DefaultNamesCountServosOverTheControllers) {
  selectHostPlatform(platformNxt, -1, true);
  CHostRobotConfiguration rec;
  rec.settings.nSensorPortHubs[0][0] = hubHTServo;
  rec.settings.nSensorPortHubs[1][0] = hubMatrxRbtcs;
  EXPECT_EQ(lowLevelName(rec, 1, true), L"srvo_S1_C1_2");
  EXPECT_EQ(lowLevelName(rec, 1, false), L"servo2");
  EXPECT_EQ(lowLevelName(rec, 24, true), L"srvo_Matrix_S2_1");
  EXPECT_EQ(lowLevelName(rec, 6, true), L"");
  EXPECT_EQ(lowLevelName(rec, 28, true), L"");
  CString sName;
  rec.getDefaultServoNameAdjustedForTetrix(5, sName);
  EXPECT_EQ(sName, L"srvo_S1_C1_6");
  rec.getDefaultServoName(5, sName);
  EXPECT_EQ(sName, L"servo6");

  // Motor controllers carry no servos; the count goes on over the chain.
  rec.settings.nSensorPortHubs[0] = {hubHTMotor, hubHTServo, hubHTServo, hubNone};
  EXPECT_EQ(lowLevelName(rec, 6, true), L"srvo_S1_C2_1");
  EXPECT_EQ(lowLevelName(rec, 17, false), L"servo12");
  EXPECT_EQ(lowLevelName(rec, 24, false), L"servo13");
  EXPECT_EQ(lowLevelName(rec, 0, false), L"");
  // A chain ends at its first empty position.
  rec.settings.nSensorPortHubs[0] = {hubNone, hubHTServo, hubNone, hubNone};
  EXPECT_EQ(lowLevelName(rec, 6, true), L"");
  EXPECT_EQ(lowLevelName(rec, 24, false), L"servo1");

  // For the platform: the hub name, else the catalog's port name.
  EXPECT_EQ(platformName(rec, 24), L"srvo_Matrix_S2_1");
  EXPECT_EQ(platformName(rec, 6), L"srvo_S1_C2_1");

  // Only the brick platforms name servos after their controllers.
  selectHostPlatform(platformArduino, 10, true);
  CHostRobotConfiguration arduino;
  arduino.settings.nSensorPortHubs[0][0] = hubHTServo;
  EXPECT_EQ(lowLevelName(arduino, 0, true), L"");
  // On the Arduino a servo is named after the board's motor pins.
  EXPECT_EQ(platformName(arduino, 0), L"servo_9");
  EXPECT_EQ(platformName(arduino, 4), L"motor_3");
  selectHostPlatform(platformVexPic);
  CHostRobotConfiguration vex;
  CString sPort;
  getServoPortString(3, sPort);
  EXPECT_EQ(platformName(vex, 3), sPort.str());
}

// The written forms and messages are under tests/blocks/ and tests/mistakes/.
TEST_F(Servos, StateAfterServoLines) {
  selectHostPlatform(platformNxt, -1, true);
  CHostRobotConfiguration rec;
  rec.settings.nSensorPortHubs[0] = {hubHTMotor, hubHTServo, hubNone, hubNone};
  CString sError;
  ASSERT_TRUE(parseLine(rec, L"#pragma config(Servo, srvo_S1_C2_1, claw, tServoStandard)", sError, TLineNumber(9, 0)));
  EXPECT_EQ(rec.getServoDefinitionLine(6), TLineNumber(9, 0));
  EXPECT_EQ(rec.servoNameLines[6], TLineNumber(9, 0));
  const TLineNumber clearedLine = rec.getServoDefinitionLine(0);
  EXPECT_FALSE(parseLine(rec, L"#pragma config(Servo, , claw, tServoStandard)", sError));
  EXPECT_EQ(rec.getServoDefinitionLine(0), clearedLine);
  // A type word the catalog does not know is stored as it comes.
  EXPECT_TRUE(parseLine(rec, L"#pragma config(Servo, srvo_S1_C2_2, claw, tServoBig)", sError));
  EXPECT_EQ(rec.getServoType(7), -1);
  // A servo whose controller is gone is not written, nor one without name and type;
  // a typed servo without a name keeps an empty name column.
  rec.settings.nSensorPortHubs[0][1] = hubNone;
  EXPECT_TRUE(generatedLines(rec, L"#pragma config(Servo,").empty());
  rec.settings.nSensorPortHubs[0][1] = hubHTServo;
  for (CString &sServoName : rec.sServoNames) sServoName.Empty();
  rec.setServoType(6, 0);
  rec.setServoType(7, 2);
  EXPECT_EQ(generatedLines(rec, L"#pragma config(Servo,"),
            (std::vector<std::wstring>{
                L"#pragma config(Servo,  srvo_S1_C2_2,    ,                     tServoContinuousRotation)"}));
  // A position set that lost its name is not written.
  ASSERT_TRUE(parseLine(rec, L"#pragma config(SrvoPosition, home)", sError));
  rec.sServoPositionNames[0].Empty();
  EXPECT_TRUE(generatedLines(rec, L"#pragma config(SrvoPosition,").empty());
}

TEST_F(Servos, EmptyServoNameTakesTheDefaultOfThePreviousType) {
  selectHostPlatform(platformNxt, -1, true);
  CHostRobotConfiguration rec;
  rec.settings.nSensorPortHubs[0][0] = hubHTServo;
  CString sError, sName;
  ASSERT_TRUE(parseLine(rec, L"#pragma config(Servo, srvo_S1_C1_3, , tServoWinch)", sError, TLineNumber(4, 0)));
  rec.getUserDefinedServoNameInConfig(2, sName);
  EXPECT_EQ(sName, L"servo3");
  EXPECT_EQ(rec.servoNameLines[2], emptyLineNumber);
  EXPECT_EQ(rec.getServoDefinitionLine(2), TLineNumber(4, 0));

  // The old type is a winch: no default name, even though the new type is none.
  rec.sServoNames[2].Empty();
  ASSERT_TRUE(parseLine(rec, L"#pragma config(Servo, srvo_S1_C1_3, , tServoNone)", sError));
  rec.getUserDefinedServoNameInConfig(2, sName);
  EXPECT_EQ(sName, L"");
  EXPECT_EQ(rec.getServoType(2), 0);

  // A default name is recognised and emptied again; a user's name is kept.
  rec.sServoNames[4] = L"servo5";
  rec.setDefaultServoNameToEmpty(4);
  EXPECT_TRUE(rec.sServoNames[4].IsEmpty());
  rec.sServoNames[4] = L"Servo5";
  rec.setDefaultServoNameToEmpty(4);
  EXPECT_EQ(rec.sServoNames[4], L"Servo5");
  rec.setDefaultServoNameToEmpty(-1);
  rec.setEmptyServoNameToDefaultName(kMaxNumbOfServos);
}

}  // namespace
