// The Motor and Hubs lines beyond what tests/blocks/ shows, and the motor
// encoder clean-up.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "robotconfig/host/DeviceCatalog.h"
#include "robotconfig/program/HostConfiguration.h"
#include "robotconfig/host/Platform.h"
#include "tests/config_lines.h"

namespace {
using test_support::parseLine;
using test_support::accept;
using test_support::generatedLines;


class MotorLines : public ::testing::Test {
 protected:
  CHostSelectionScope scope;
};

std::vector<std::wstring> motorLines(CRobotConfigurationBasic &rec) {
  return generatedLines(rec, L"#pragma config(Motor,");
}

std::wstring motorName(const CRobotConfigurationBasic &rec, int nMotor) {
  CString sName;
  rec.getUserDefinedMotorNameInConfig(nMotor, sName);
  return sName.str();
}

TEST_F(MotorLines, MotorWrittenOnlyWhenItDiffersFromItsDefaults) {
  selectHostPlatform(platformNxt, -1, true);
  CHostRobotConfiguration rec;
  // A cleared brick has its built-in motors at their defaults: nothing to write.
  EXPECT_TRUE(motorLines(rec).empty());
  // The drive side plays no part in the test.
  rec.setMotorDriveSideInConfig(1, 1);
  EXPECT_TRUE(motorLines(rec).empty());
  rec.setMotorEncoderInConfig(0, false);  // also ends PID control
  EXPECT_EQ(motorLines(rec), std::vector<std::wstring>{
                                 L"#pragma config(Motor,  motorA,           ,             tmotorNxt, openLoop)"});
  rec.setMotorEncoderInConfig(0, true);
  rec.setMotorPIDControlledInConfig(0, true);
  // A motor of a hub is always written; its hub-style default name is written as " ,".
  rec.settings.nSensorPortHubs[0][0] = hubHTMotor;
  EXPECT_EQ(rec.getMotorTypeInConfig(3), 0);
  EXPECT_EQ(motorLines(rec),
            (std::vector<std::wstring>{
                L"#pragma config(Motor,  mtr_S1_C1_1,      ,             tmotorTetrix, openLoop)",
                L"#pragma config(Motor,  mtr_S1_C1_2,      ,             tmotorTetrix, openLoop)",
            }));
  // Writing stored the hub's default type into the empty slots.
  EXPECT_EQ(rec.getMotorTypeInConfig(3), 20);
}

// What the written blocks under tests/blocks/ cannot show: the record's state
// after a refused or odd line, and what the host sets directly.
TEST_F(MotorLines, StateAfterOddLines) {
  selectHostPlatform(platformNxt);
  CHostRobotConfiguration rec;
  const TConfigurationSettings before = rec.getSettings();
  CString sError;
  EXPECT_FALSE(parseLine(rec, L"#pragma config(Motor, port1, left, tmotorNxt)", sError));
  EXPECT_EQ(std::memcmp(&before, &rec.getSettings(), sizeof before), 0);
  // A word that is no option stops the line; what came before it stays.
  EXPECT_FALSE(parseLine(rec, L"#pragma config(Motor, motorB, right, tmotorNxt, reversed, bogus, driveLeft)", sError));
  EXPECT_TRUE(rec.getMotorReversedInConfig(1));
  EXPECT_EQ(rec.getMotorDriveSideInConfig(1), 0);
  EXPECT_EQ(motorName(rec, 1), L"right");
  EXPECT_EQ(rec.getMotorDefinitionLine(1), TLineNumber(7, 0));
  // "encoderPort" as the last parameter a line can carry has no port to read;
  // parameters beyond the twelfth are not read.
  accept(rec, L"#pragma config(Motor, motorB, b, tmotorNxt, 1, 2, 3, 4, 5, 6, 7, 8, encoderPort, S2)");
  EXPECT_TRUE(rec.getMotorEncoderInConfig(1));
  EXPECT_EQ(rec.getMapEncoderToMotor(1), -1);
  accept(rec, L"#pragma config(Motor, motorC, c, tmotorNxt, 1, 2, 3, 4, 5, 6, 7, 8, 9, reversed)");
  EXPECT_FALSE(rec.getMotorReversedInConfig(2));
  EXPECT_NE(rec.getMotorPidSettings(2), nullptr);
  EXPECT_EQ(rec.getMotorPidSettings(kMaxNumbOfMotors), nullptr);
  EXPECT_FALSE(rec.getParseInfo().bNonCanonicalPortNames);
  setHostExternalControllers(true);
  rec.settings.nSensorPortHubs[0][0] = hubHTMotor;
  accept(rec, L"#pragma config(Motor, mtr_Matrix_S1_1, lift, tmotorTetrix, openLoop)");
  EXPECT_TRUE(rec.getParseInfo().bNonCanonicalPortNames);
  // The hardware masks of hub motors do not depend on the controllers toggle.
  selectHostPlatform(platformBrick4Motor, -1, false);
  CHostRobotConfiguration brick;
  brick.settings.nSensorPortHubs[1][0] = hubMatrxRbtcs;
  EXPECT_EQ(brick.getAorDMotorTypeMask(13), 0x40);
  setHostExternalControllers(true);
  EXPECT_EQ(brick.getThirdPartyMotorTypeMask(13), 0x40);
  EXPECT_EQ(brick.getAorDMotorTypeMask(3), 0x18);

  // A motor's IO pins claim sensor ports; a new line releases the pins it had.
  selectHostPlatform(platformArduino, 10);
  CHostRobotConfiguration uno;
  accept(uno, L"#pragma config(Motor, motor_5, a, tmotorDCMotorPWM, openLoop, IOPins, dgtl5, dgtl4)");
  EXPECT_EQ(uno.getSensorTypeInConfig(11) * 100 + uno.getSensorTypeInConfig(10), 5758);
  accept(uno, L"#pragma config(Motor, motor_5, a, tmotorDCMotorPWM, openLoop, IOPins, dgtl5, nowhere)");
  EXPECT_EQ(uno.getSensorTypeInConfig(10), 0);
  // On shared ports a motor takes the sensor port of its index, and the
  // encoders of other motors on that port go.
  selectHostPlatform(platformSharedPorts);
  CHostRobotConfiguration shared;
  accept(shared, L"#pragma config(Motor, motor1, a, tmotorSharedPort, openLoop, port3)");
  EXPECT_EQ(shared.getMapEncoderToMotor(0), 2);
  shared.setMotorEncoderInConfig(0, true);
  accept(shared, L"#pragma config(Motor, motor3, c, tmotorSharedPort, openLoop)");
  EXPECT_EQ(shared.getSensorTypeInConfig(2), 91);
  EXPECT_EQ(shared.getMapEncoderToMotor(0), -1);
  EXPECT_FALSE(shared.getMotorEncoderInConfig(0));
}

TEST_F(MotorLines, EndOfChainMarksAndUnknownHubs) {
  selectHostPlatform(platformNxt, -1, true);
  CHostRobotConfiguration rec;
  rec.settings.nSensorPortHubs[1] = {-1, -1, hubHTMotor, 9};
  rec.settings.nSensorPortHubs[2] = {-1, 0, -1, -1};
  EXPECT_EQ(generatedLines(rec, L"#pragma config(Hubs,"),
            std::vector<std::wstring>{L"#pragma config(Hubs,  S2, none,     none,     HTMotor,  none)"});
  EXPECT_EQ(rec.getSettings().nSensorPortHubs[1], (std::array<TSensorPortHub, 4>{0, 0, 1, 9}));
  EXPECT_EQ(rec.getSettings().nSensorPortHubs[2], (std::array<TSensorPortHub, 4>{0, 0, 0, 0}));
  selectHostPlatform(platformVexI2c, -1, true);  // no hubs there
  EXPECT_TRUE(generatedLines(rec, L"#pragma config(Hubs,").empty());
}

TEST_F(MotorLines, EncoderMapping) {
  selectHostPlatform(platformVexI2c);
  CHostRobotConfiguration rec;
  rec.setMapEncoderToMotor(0, -5);
  EXPECT_EQ(rec.getMapEncoderToMotor(0), -1);
  for (int n : {1, 4}) {
    rec.setMapEncoderToMotor(n, 2);
    rec.setMotorEncoderInConfig(n, true);
    rec.setMotorPIDControlledInConfig(n, true);
  }
  rec.setMapEncoderToMotor(5, 3);
  rec.setMotorEncoderInConfig(5, true);
  rec.setMotorPIDControlledInConfig(5, true);
  // A motor without an encoder port is no motor "on port -1".
  rec.setMotorEncoderInConfig(6, true);
  rec.setMotorPIDControlledInConfig(6, true);
  rec.removeMotorEncodersForSensorPort(-1);
  EXPECT_TRUE(rec.getMotorEncoderInConfig(6));
  EXPECT_TRUE(rec.getMotorPIDControlledInConfig(6));

  // A new sensor on port 2 drops the encoders there and nowhere else.
  rec.setSensorTypeInConfig(2, 4);
  for (int n : {1, 4}) {
    EXPECT_EQ(rec.getMapEncoderToMotor(n), -1) << n;
    EXPECT_FALSE(rec.getMotorEncoderInConfig(n)) << n;
    EXPECT_FALSE(rec.getMotorPIDControlledInConfig(n)) << n;
  }
  EXPECT_EQ(rec.getMapEncoderToMotor(5), 3);
  EXPECT_TRUE(rec.getMotorEncoderInConfig(5));
  EXPECT_TRUE(rec.getMotorPIDControlledInConfig(5));
  rec.validateMapEncoderToMotor(5);
  EXPECT_EQ(rec.getMapEncoderToMotor(5), 3);
}

TEST_F(MotorLines, PlatformWithMoreMotorsThanTheRecordHolds) {
  selectHostPlatform(platformVexPic);
  // A catalog whose platform reports more motor ports than a record has slots.
  CPlatformType *pOriginal = pPlatformData;
  CPlatformType wide = *pPlatformData;
  const TPlatformMotorParms manyMotors = {50};
  wide.pMotorParms = &manyMotors;
  pPlatformData = &wide;
  CHostRobotConfiguration rec;
  TPidSettings custom = emptyPidSettings;
  custom.B1 = 1;
  for (int n = 0; n < kMaxNumbOfMotors; ++n) {
    rec.settings.motors[size_t(n)].nMotorType = 3;
    rec.settings.motors[size_t(n)].bPIDControlled = true;
    rec.setMotorPidSettings(n, custom);
  }
  EXPECT_EQ(motorLines(rec).size(), size_t(kMaxNumbOfMotors));
  EXPECT_EQ(generatedLines(rec, L"#pragma config(MotorPidSetting").size(), size_t(kMaxNumbOfMotors));
  CString sError;
  EXPECT_TRUE(parseLine(rec, L"#pragma config(Motor, port10, last, tmotorServoStandard)", sError)) << sError.str();
  pPlatformData = pOriginal;
}

}  // namespace
