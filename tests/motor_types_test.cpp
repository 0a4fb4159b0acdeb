// Motor types per platform, motor ports and hubs, IO pins and default motor names.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "robotconfig/program/HostConfiguration.h"
#include "robotconfig/host/Platform.h"
#include "robotconfig/motors/MotorTypes.h"

namespace {

class MotorRules : public ::testing::Test {
 protected:
  CHostSelectionScope scope;
};

// The name starts as "stale" so an expected empty result shows that getDefaultMotorNameLowLevel
// wrote an empty name over it instead of leaving the old text in place.
std::wstring defaultName(const CRobotConfigurationBasic &rec, int nMotor, bool bHubStyle) {
  CString sName(L"stale");
  rec.getDefaultMotorNameLowLevel(nMotor, sName, bHubStyle);
  return sName.str();
}

TEST_F(MotorRules, CharacteristicsDependOnPlatformAndToggle) {
  selectHostPlatform(platformNxt, -1, false);
  // With the third selection argument false, type 2 has no row, while type 20 is still reported.
  EXPECT_EQ(getMotorCharacteristics(2), nullptr);
  EXPECT_NE(getMotorCharacteristics(20), nullptr);
  selectHostPlatform(platformNxt, -1, true);  // the toggle guards rows
  EXPECT_NE(getMotorCharacteristics(2), nullptr);
  // For type 26 the raw lookup and the filtered lookup return the same pointer, so the filter
  // hands that row through unchanged.
  EXPECT_EQ(getRawMotorCharacteristics(26), getMotorCharacteristics(26));
  // Types -1 and 32 lie outside the table at both ends and give null.
  for (int nType : {-1, 32}) EXPECT_EQ(getMotorCharacteristics(nType), nullptr) << nType;
}

TEST_F(MotorRules, TypesReadFromLinesResolvePerPlatform) {
  struct TCase {
    int nKind;
    TMotorTypes nType, nResolved;
  };
  // Each row gives a platform, a type read from a line and the type it resolves to there, with 0
  // for a type the platform cannot use: on platformNxt type 18 becomes 17 and type 4 becomes 0, on
  // platformSharedPorts 17 becomes 14, and on platformBrick4Motor 19 stays 19.
  const TCase kCases[] = {
      {platformNxt, 18, 17},          {platformNxt, 4, 0},     {platformSharedPorts, 17, 14}, {platformNone, 17, 0},
      {platformBrick4Motor, 19, 19}, {platformKind5, 3, 0},   {platformVexPic, 30, 0},
  };
  for (const TCase &c : kCases) {
    selectHostPlatform(c.nKind);
    EXPECT_EQ(resolveMotorTypeForPlatform(c.nType), c.nResolved) << "kind " << c.nKind << " type " << c.nType;
  }
}

TEST_F(MotorRules, DefaultTypes) {
  selectHostPlatform(platformNxt, -1, true);
  CHostRobotConfiguration rec;
  // Port 2 is a built-in port and defaults to type 17; port 3 has no default until a hub supplies
  // it.
  EXPECT_EQ(rec.getDefaultMotorType(2), 17);
  EXPECT_EQ(rec.getDefaultMotorType(3), 0);
  // A motor controller in the first slot of sensor port 0 turns port 3 into that controller's
  // first motor, whose default type is 20.
  rec.settings.nSensorPortHubs[0][0] = hubHTMotor;
  EXPECT_EQ(rec.getDefaultMotorType(3), 20);

  // A slot of type 0 reports the default type only where the port exists on a brick.
  rec.settings.motors[0].nMotorType = 0;
  EXPECT_EQ(rec.getMotorTypeWithOptionalAdjustForMotorTypeNone(0), 17);
  EXPECT_EQ(rec.getMotorTypeWithOptionalAdjustForMotorTypeNone(20), 0);
  // getMotorTypeInConfig returns the stored 0 unchanged, with no default put in its place.
  EXPECT_EQ(rec.getMotorTypeInConfig(0), 0);
}

TEST_F(MotorRules, LegacyTypesAreNormalised) {
  selectHostPlatform(platformNxt, -1, true);
  CHostRobotConfiguration rec;
  struct TCase {
    TMotorTypes nType;
    bool bEncoder;
    TMotorTypes nNewType;
    bool bPID, bReversed, bNewEncoder;
  } kCases[] = {
      {28, false, 17, true, false, false}, {29, true, 17, false, true, true}, {26, true, 17, false, false, true},
      {31, true, 20, true, false, true},    {15, true, 0, false, false, true}, {-1, true, 0, false, false, true},
      {20, false, 20, true, true, false},  // modern types keep their flags
  };
  // Each case starts from a cleared slot with PID and reversed both set, so the table shows which
  // flags survive: 28 becomes 17 and loses reversal, 29 becomes 17 and loses PID, 26 loses both,
  // 31 becomes 20, and 15 and -1 become 0; the encoder flag comes out as it went in.
  for (const TCase &c : kCases) {
    TMotorSlot &motor = rec.settings.motors[5];
    motor = TMotorSlot{};
    motor.nMotorType = c.nType;
    motor.bEncoder = c.bEncoder;
    motor.bPIDControlled = true;
    motor.bReversed = true;
    rec.normalizeLegacyMotorConfiguration(5);
    EXPECT_EQ(motor.nMotorType, c.nNewType) << c.nType;
    EXPECT_EQ(motor.bPIDControlled, c.bPID) << c.nType;
    EXPECT_EQ(motor.bReversed, c.bReversed) << c.nType;
    EXPECT_EQ(motor.bEncoder, c.bNewEncoder) << c.nType;
  }
}

TEST_F(MotorRules, SettingATypeResetsFlagsAndFreesDriveTrainSlots) {
  selectHostPlatform(platformNxt);
  CHostRobotConfiguration rec;
  // Entries 0 and 2 name motor 1, and 255 marks an empty entry.
  rec.settings.nDriveTrainMotorIndex = {1, 2, 1, 255};
  // Marked as built so the test can see which type changes drop the index mapping.
  rec.parseInfo.bMotorListIndexMappingBuilt = true;
  TMotorSlot &motor = rec.settings.motors[1];
  motor.bPIDControlled = false;
  motor.bReversed = true;
  // Clearing the PID settings lets the later check prove that setting a type reloads that type's
  // default PID settings.
  motor.pidSettings.clearPidSettings();

  // The same type again: the mapping stays valid, the flags return to the type's defaults.
  rec.setMotorTypeInConfig(1, 17);
  EXPECT_TRUE(rec.getParseInfo().bMotorListIndexMappingBuilt);
  EXPECT_TRUE(motor.bPIDControlled);
  EXPECT_FALSE(motor.bReversed);
  EXPECT_TRUE(motor.pidSettings.bIdenticalPidSettings(*pToggles->getDefaultPidSettings(17)));

  // A new type drops the mapping and takes the type's reversed flag, yet a motor that still has a
  // type keeps its drive-train entries.
  rec.setMotorTypeInConfig(1, 29);
  EXPECT_FALSE(rec.getParseInfo().bMotorListIndexMappingBuilt);
  EXPECT_TRUE(motor.bReversed);
  EXPECT_EQ(rec.getSettings().nDriveTrainMotorIndex, (std::array<uint8_t, 4>{1, 2, 1, 255}));
  // Type 0 frees every drive-train entry that names motor 1, so {1, 2, 1, 255} becomes {255, 2,
  // 255, 255}.
  rec.setMotorTypeInConfig(1, 0);
  EXPECT_EQ(rec.getSettings().nDriveTrainMotorIndex, (std::array<uint8_t, 4>{255, 2, 255, 255}));

  // On shared ports a motor claims the sensor port of its index, once per change of type.
  selectHostPlatform(platformSharedPorts);
  rec.clearConfigurationDefinition();
  rec.setMotorTypeInConfig(2, 14);
  EXPECT_EQ(rec.getSensorTypeInConfig(2), 91);
  // Port 2 is overwritten with 5, so the repeated type 14 can show that it does not claim the port
  // a second time.
  rec.settings.nSensorTypes[2] = 5;
  rec.setMotorTypeInConfig(2, 14);
  EXPECT_EQ(rec.getSensorTypeInConfig(2), 5);
  rec.settings.nSensorTypes[2] = 91;
  // With the port marked 91 again, type 0 gives it back as an empty port.
  rec.setMotorTypeInConfig(2, 0);
  EXPECT_EQ(rec.getSensorTypeInConfig(2), 0);
}

TEST_F(MotorRules, HubMotorAndServoNumbering) {
  selectHostPlatform(platformNxt);
  CHostRobotConfiguration rec;
  // Slots 0 and 1 hold motor controllers and slot 2 ends the chain, so slot 3 adds nothing: the
  // built-in ports 0 to 2 plus two motors per controller give ports 0 to 6.
  rec.settings.nSensorPortHubs[0] = {hubHTMotor, hubHTMotor, hubNone, hubHTMotor};
  for (int n = -1; n <= 9; ++n) EXPECT_EQ(rec.bIsValidMotorPort(n), n >= 0 && n <= 6) << n;  // the chain ends at none
  // The hub motors start at 3 with two per controller, so the second controller's second motor is
  // 3 + 2 + 1 = 6.
  EXPECT_EQ(rec.getDeviceIndexOnMotorHub(hubHTMotor, 0, 1, 1), 6);
  // A servo controller gives -1 when asked for a motor index.
  EXPECT_EQ(rec.getDeviceIndexOnMotorHub(hubHTServo, 0, 1, 1), -1);
  EXPECT_EQ(rec.getMotorMuxForMotor(6), hubHTMotor);
  EXPECT_EQ(rec.getMotorMuxForMotor(7), hubNone);
  EXPECT_EQ(rec.getMotorMuxForMotor(2), hubNone);  // a built-in port
  // A chain that starts empty holds no motors, though the port holds a controller.
  rec.settings.nSensorPortHubs[0] = {hubNone, hubHTMotor, hubNone, hubNone};
  EXPECT_FALSE(rec.bIsValidMotorPort(3));
  // The controller in slot 1 is found even though slot 0 is empty.
  EXPECT_TRUE(rec.bSensorPortContainsHiTechnicMux(0));

  selectHostPlatform(platformBrick4Motor);
  rec.clearConfigurationDefinition();
  // On platformBrick4Motor a hubMatrxRbtcs in the first slot of sensor port 1 opens motor ports 12
  // to 15, and its motors default to type 21.
  rec.settings.nSensorPortHubs[1][0] = hubMatrxRbtcs;
  for (int n = 11; n <= 16; ++n) EXPECT_EQ(rec.bIsValidMotorPort(n), n >= 12 && n <= 15) << n;
  EXPECT_EQ(rec.getDefaultMotorType(13), 21);

  selectHostPlatform(platformNxt, -1, true);
  rec.clearConfigurationDefinition();
  // Two servo controllers on sensor port 2 give servo ports 48 to 59, six per controller, and only
  // while external controllers are on.
  rec.settings.nSensorPortHubs[2] = {hubHTServo, hubHTServo, hubNone, hubNone};
  for (int n = 47; n <= 60; ++n) EXPECT_EQ(rec.bIsValidServoPort(n), n >= 48 && n <= 59) << n;
  setHostExternalControllers(false);
  EXPECT_FALSE(rec.bIsValidServoPort(48));
}

TEST_F(MotorRules, MotorIOPinsClaimSensorPorts) {
  selectHostPlatform(platformArduino);
  CHostRobotConfiguration rec;
  // Motor 2 claims pin 5 as its primary pin with type 57, and pin 4 as its secondary pin with type
  // 58.
  rec.setMotorIOPinsInConfig(2, 5, 4, false);
  EXPECT_EQ(rec.getSensorTypeInConfig(5), 57);
  EXPECT_EQ(rec.getSensorTypeInConfig(4), 58);
  // The mode on pin 5 is changed first, so the byte comparison shows that repeating the same pins
  // does not reset even that mode.
  rec.setSensorModeInConfig(5, 1);
  const TConfigurationSettings before = rec.getSettings();
  rec.setMotorIOPinsInConfig(2, 5, 4, false);
  EXPECT_EQ(std::memcmp(&before, &rec.getSettings(), sizeof before), 0);
  // Moving one pin frees only that pin.
  rec.setMotorIOPinsInConfig(2, 8, 4, false);
  EXPECT_EQ(rec.getSensorTypeInConfig(5), 0);
  EXPECT_EQ(rec.getSensorTypeInConfig(8), 57);
  EXPECT_EQ(rec.getSensorTypeInConfig(4), 58);
  rec.setMotorIOPinsInConfigNone(2);
  EXPECT_EQ(rec.getSensorTypeInConfig(8) + rec.getSensorTypeInConfig(4), 0);
  // Both pin maps fall back to -1 once the motor has no pins, so their sum is -2.
  EXPECT_EQ(rec.getMapMotorToPrimaryIOPin(2) + rec.getMapMotorToSecondaryIOPin(2), -2);
}

// The lettered names over the hub motors show in the written blocks under tests/blocks/.
TEST_F(MotorRules, DefaultMotorNames) {
  selectHostPlatform(platformNxt);
  CHostRobotConfiguration rec;
  rec.settings.nSensorPortHubs[0] = {hubHTMotor, hubHTMotor, hubNone, hubNone};
  rec.settings.nSensorPortHubs[1][0] = hubMatrxRbtcs;
  // Motors 6 and 11 receive the letters G and H, while motors 7 and 15 come back empty.
  const std::pair<int, const wchar_t *> kLettered[] = {{6, L"motorG"}, {7, L""}, {11, L"motorH"}, {15, L""}};
  for (const auto &[nMotor, pzName] : kLettered) EXPECT_EQ(defaultName(rec, nMotor, false), pzName) << nMotor;
  EXPECT_EQ(defaultName(rec, 5, true), L"mtr_S1_C2_1");
  // Hub-style names carry the sensor port and controller instead of a letter.
  EXPECT_EQ(defaultName(rec, 13, true), L"mtr_Matrix_S2_3");
  EXPECT_EQ(rec.getIndexForDefaultMotorName(L"motorB"), 1);
  rec.setEmptyMotorNameToDefaultName(4);
  EXPECT_EQ(rec.sMotorNames[4], L"motorE");
  // Filling in the default name also resets that name's definition line to emptyLineNumber.
  EXPECT_EQ(rec.motorNameLines[4], emptyLineNumber);

  // On a board the pin table names the ports; the first of two equal names wins.
  selectHostPlatform(platformArduino, 28);
  rec.clearConfigurationDefinition();
  EXPECT_EQ(rec.getIndexForDefaultMotorName(L"servo_C"), 6);

  // An audio motor never takes a default name.
  selectHostPlatform(platformVexPic);
  rec.clearConfigurationDefinition();
  rec.settings.motors[0].nMotorType = 1;
  rec.settings.motors[1].nMotorType = 3;
  rec.setEmptyMotorNameToDefaultName(0);
  rec.setEmptyMotorNameToDefaultName(1);
  EXPECT_TRUE(rec.sMotorNames[0].IsEmpty());
  // On platformVexPic the default names count ports from 1, so motor 1 is port2.
  EXPECT_EQ(rec.sMotorNames[1], L"port2");
}

}  // namespace
