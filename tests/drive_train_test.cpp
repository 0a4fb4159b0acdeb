// Drive train, gripper arm and joystick drive: the slot operations and the
// record's state after the four configuration lines.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>
#include <vector>

#include "robotconfig/program/HostConfiguration.h"
#include "robotconfig/host/Platform.h"
#include "tests/config_lines.h"

namespace {
using test_support::parseLine;
using test_support::bSameSettings;


class DriveTrain : public ::testing::Test {
 protected:
  void SetUp() override { selectHostPlatform(platformVexPic); }
  CHostSelectionScope scope;
};

TEST_F(DriveTrain, DriveTrainTypeKeepsSlotsBelowItsCount) {
  CHostRobotConfiguration rec;
  rec.setDriveTrainType(3);  // four motors
  for (int nSlot = 0; nSlot < 4; ++nSlot) rec.setDriveTrainMotorIndex(nSlot, nSlot + 2);
  rec.settings.nDriveTrainWheels = {4, 2, 2, 9, 9};
  EXPECT_EQ(rec.getSettings().nDriveTrainMotorIndex, (std::array<uint8_t, 4>{2, 3, 4, 5}));

  rec.setDriveTrainType(1);  // two motors
  EXPECT_EQ(rec.getSettings().nDriveTrainMotorIndex, (std::array<uint8_t, 4>{2, 3, 255, 255}));
  EXPECT_EQ(rec.getDriveTrainMotorIndex(1), 3);
  EXPECT_EQ(rec.getDriveTrainMotorIndex(2), -1);  // at or beyond the count
  EXPECT_EQ(rec.getSettings().nDriveTrainWheels, (std::array<uint16_t, 5>{4, 2, 2, 9, 9}));

  // A type without a motor list of its own: the slots empty, the wheels stay.
  rec.setDriveTrainType(8);
  EXPECT_EQ(rec.getDriveTrainType(), 8);
  EXPECT_EQ(rec.getSettings().nDriveTrainMotorIndex, (std::array<uint8_t, 4>{255, 255, 255, 255}));
  EXPECT_EQ(rec.getSettings().nDriveTrainWheels, (std::array<uint16_t, 5>{4, 2, 2, 9, 9}));
  rec.setDriveTrainType(256 + 2);  // kept in 8 bits
  EXPECT_EQ(rec.getDriveTrainType(), 2);
  EXPECT_EQ(rec.getNumbOfMotorsForDriveTrain(), 2);

  rec.setDriveTrainMotorIndex(0, 1);
  rec.setDriveTrainType(0);
  EXPECT_EQ(rec.getSettings().nDriveTrainMotorIndex, (std::array<uint8_t, 4>{255, 255, 255, 255}));
  EXPECT_EQ(rec.getSettings().nDriveTrainWheels, (std::array<uint16_t, 5>{0, 1, 1, 0, 0}));
  rec.setDriveTrainType(3);
  rec.setDriveTrainMotorIndex(0, 1);
  rec.clearDriveTrain();
  const CHostRobotConfiguration fresh;
  EXPECT_EQ(rec.getDriveTrainType(), 0);
  EXPECT_EQ(rec.getSettings().nDriveTrainMotorIndex, fresh.getSettings().nDriveTrainMotorIndex);
  EXPECT_EQ(rec.getSettings().nDriveTrainWheels, fresh.getSettings().nDriveTrainWheels);

  rec.setGripperArmType(2);
  for (int nSlot = 0; nSlot < 4; ++nSlot) rec.setGripperArmMotorIndex(nSlot, nSlot);
  rec.setGripperArmType(1);
  EXPECT_EQ(rec.getSettings().nGripperArmMotorIndex, (std::array<int32_t, 4>{0, 1, 2, 3}));
  rec.setGripperArmType(3);
  EXPECT_EQ(rec.getSettings().nGripperArmMotorIndex, (std::array<int32_t, 4>{-1, -1, -1, -1}));
}

TEST_F(DriveTrain, SlotOperationsStayWithinTheFourSlots) {
  CHostRobotConfiguration rec;
  rec.setDriveTrainType(1);
  rec.setGripperArmType(1);
  rec.setDriveTrainMotorIndex(0, 0);
  rec.setGripperArmMotorIndex(0, 1);
  CHostRobotConfiguration before;
  before = rec;
  for (int nSlot : {-1, 4, 5, 100, INT_MIN, INT_MAX}) {
    SCOPED_TRACE(nSlot);
    rec.setDriveTrainMotorIndex(nSlot, 2);
    rec.setDriveTrainMotorType(nSlot, 3);
    rec.setDriveTrainMotorReversed(nSlot, true);
    rec.setGripperArmMotorIndex(nSlot, 2);
    rec.setGripperArmMotorType(nSlot, 3);
    rec.setGripperArmMotorReversed(nSlot, true);
    EXPECT_EQ(rec.getDriveTrainMotorIndex(nSlot), -1);
    EXPECT_EQ(rec.getDriveTrainMotorType(nSlot), 0);
    EXPECT_FALSE(rec.getDriveTrainMotorReversed(nSlot));
    EXPECT_EQ(rec.getGripperArmMotorIndex(nSlot), -1);
    EXPECT_EQ(rec.getGripperArmMotorType(nSlot), 0);
    EXPECT_FALSE(rec.getGripperArmMotorReversed(nSlot));
    EXPECT_TRUE(bSameSettings(rec, before));
  }
  for (int nMotor : {-1, kMaxNumbOfMotors, INT_MIN}) {
    rec.initializeEmptyMotor(nMotor);
    EXPECT_TRUE(bSameSettings(rec, before)) << nMotor;
  }

  // A slot past the drive train's count but inside the four is emptied, not filled.
  rec.settings.nDriveTrainMotorIndex[3] = 6;
  rec.setDriveTrainMotorIndex(3, 2);
  EXPECT_EQ(rec.getSettings().nDriveTrainMotorIndex[3], 255);
  // A motor index the platform lacks empties a valid slot (VEX PIC has motors 0..7).
  for (int nMotor : {8, 35, 36, -1, 255, INT_MAX}) {
    rec.setDriveTrainMotorIndex(0, 0);
    rec.setDriveTrainMotorIndex(0, nMotor);
    EXPECT_EQ(rec.getDriveTrainMotorIndex(0), 255) << nMotor;
    rec.setGripperArmMotorIndex(2, 0);
    rec.setGripperArmMotorIndex(2, nMotor);
    EXPECT_EQ(rec.getGripperArmMotorIndex(2), -1) << nMotor;
  }
  // An empty slot below the count reads as 255; its motor as nothing.
  EXPECT_EQ(rec.getDriveTrainMotorIndex(1), 255);
  EXPECT_EQ(rec.getDriveTrainMotorType(1), 0);
  rec.setDriveTrainMotorReversed(1, true);
  for (const TMotorSlot &motor : rec.getSettings().motors) EXPECT_FALSE(motor.bReversed);
  EXPECT_EQ(rec.getGripperArmMotorIndex(1), -1);
}

TEST_F(DriveTrain, SlotsReachTheMotorsTheyName) {
  CHostRobotConfiguration rec;
  rec.setDriveTrainType(2);
  rec.setGripperArmType(2);
  ASSERT_EQ(rec.getMotorTypeInConfig(3), 0);
  rec.setDriveTrainMotorIndex(1, 3);  // a motor without a type gets the platform's default
  EXPECT_EQ(rec.getMotorTypeInConfig(3), rec.getDefaultMotorType(3));
  EXPECT_NE(rec.getMotorTypeInConfig(3), 0);
  EXPECT_EQ(rec.getDriveTrainMotorType(1), rec.getDefaultMotorType(3));

  rec.setMotorTypeInConfig(4, 2);
  rec.setGripperArmMotorIndex(3, 4);  // a motor with a type keeps it
  EXPECT_EQ(rec.getGripperArmMotorType(3), 2);

  rec.setDriveTrainMotorReversed(1, true);
  EXPECT_TRUE(rec.getMotorReversedInConfig(3));
  EXPECT_TRUE(rec.getDriveTrainMotorReversed(1));
  rec.setGripperArmMotorType(3, 3);
  EXPECT_EQ(rec.getMotorTypeInConfig(4), 3);
  rec.setDriveTrainMotorType(1, 2);
  EXPECT_EQ(rec.getMotorTypeInConfig(3), 2);
  // Taking the motor's type away takes it out of the drive train.
  rec.setDriveTrainMotorType(1, 0);
  EXPECT_EQ(rec.getDriveTrainMotorIndex(1), 255);
}

// The lines' written forms and messages are under tests/blocks/ and
// tests/mistakes/; here the record's state after refused lines.
TEST_F(DriveTrain, StateAfterRefusedLines) {
  CHostRobotConfiguration rec;
  CString sError;
  EXPECT_FALSE(parseLine(rec, L"#pragma config(DriveTrainMotors, twoWheelDrive, None, port2)", sError));
  EXPECT_EQ(rec.getDriveTrainType(), 1);
  EXPECT_EQ(rec.getSettings().nDriveTrainMotorIndex, (std::array<uint8_t, 4>{255, 1, 255, 255}));
  // The first failure's message stays; later slots are still read.
  rec.clearConfigurationDefinition();
  EXPECT_FALSE(parseLine(rec, L"#pragma config(DriveTrainMotors, mecanumDrive, port1, wheel, None, port4)", sError));
  EXPECT_EQ(sError, L"Invalid motor 'wheel' for index 1.");
  EXPECT_EQ(rec.getSettings().nDriveTrainMotorIndex, (std::array<uint8_t, 4>{0, 255, 255, 3}));
  // A motor word past the type's count is checked but not stored.
  rec.clearConfigurationDefinition();
  EXPECT_TRUE(parseLine(rec, L"#pragma config(DriveTrainMotors, twoWheelDrive, port1, port2, port6)", sError));
  EXPECT_EQ(rec.getSettings().nDriveTrainMotorIndex, (std::array<uint8_t, 4>{0, 1, 255, 255}));
  // An empty word stops the line and takes the drive train away; no motor words keep the slots.
  EXPECT_FALSE(parseLine(rec, L"#pragma config(DriveTrainMotors, fourWheelDrive, port3, , port5, port6)", sError));
  EXPECT_EQ(rec.getDriveTrainType(), 0);
  EXPECT_EQ(rec.getSettings().nDriveTrainMotorIndex, (std::array<uint8_t, 4>{2, 1, 255, 255}));
  EXPECT_TRUE(parseLine(rec, L"#pragma config(DriveTrainMotors, threeWheelOmni)", sError));
  EXPECT_EQ(rec.getSettings().nDriveTrainMotorIndex, (std::array<uint8_t, 4>{2, 1, 255, 255}));

  EXPECT_FALSE(parseLine(rec, L"#pragma config(GripperArm, gripperArmWithWrist, None, port2, bogus, port4)", sError));
  EXPECT_EQ(rec.getSettings().nGripperArmMotorIndex, (std::array<int32_t, 4>{-1, 1, -1, 3}));
  EXPECT_FALSE(parseLine(rec, L"#pragma config(GripperArm, gripperArmWithWrist, port1, , port3, port4)", sError));
  EXPECT_EQ(rec.getGripperArmType(), 0);

  // A sixth number and an empty word fail without a message of their own.
  sError = L"stale";
  EXPECT_FALSE(parseLine(rec, L"#pragma config(DriveTrainWheels, 1, 2, 3, 4, 5, 6)", sError));
  EXPECT_FALSE(parseLine(rec, L"#pragma config(DriveTrainWheels, 8, , 8)", sError));
  EXPECT_EQ(sError, L"");
  EXPECT_EQ(rec.getSettings().nDriveTrainWheels, (std::array<uint16_t, 5>{8, 2, 3, 4, 5}));
}

TEST_F(DriveTrain, ReadingJoystickDrive) {
  CHostRobotConfiguration rec;
  CString sError;
  EXPECT_TRUE(parseLine(rec, L"#pragma config(JoystickDrive, splitArcadeDrive, axisScalingCubed)", sError));
  EXPECT_EQ(rec.getJoystickMotorDriveType(), 4);
  EXPECT_EQ(rec.getJoystickMotorAxisScaling(), 2);

  EXPECT_TRUE(parseLine(rec, L"#pragma config(JoystickDrive, tankDrive, axisScalingCube)", sError));
  EXPECT_EQ(sError, L"Invalid joystick axis type 'axisScalingCube'");
  EXPECT_EQ(rec.getJoystickMotorDriveType(), 1);
  EXPECT_EQ(rec.getJoystickMotorAxisScaling(), 0);

  sError.Empty();
  EXPECT_TRUE(parseLine(rec, L"#pragma config(JoystickDrive, TankDrive, axisScalingSquared)", sError));
  EXPECT_EQ(sError, L"Invalid motor drive type 'TankDrive'");
  EXPECT_EQ(rec.getJoystickMotorDriveType(), 0);
  EXPECT_EQ(rec.getJoystickMotorAxisScaling(), 1);

  EXPECT_TRUE(parseLine(rec, L"#pragma config(JoystickDrive, tank, squared)", sError));
  EXPECT_EQ(sError, L"Invalid joystick axis type 'squared'");  // the second message replaces the first
  rec.setJoystickMotorDriveType(9);  // values without a word, as the dialogs may set them
  rec.setJoystickMotorAxisScaling(7);
  EXPECT_EQ(rec.getJoystickMotorDriveType() * 10 + rec.getJoystickMotorAxisScaling(), 97);
}

}  // namespace
