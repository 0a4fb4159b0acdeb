// The configuration record: reset values, board defaults, comparison and copying.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "robotconfig/drive_serial_network/SerialPorts.h"
#include "robotconfig/program/HostConfiguration.h"
#include "robotconfig/host/Platform.h"
#include "tests/config_lines.h"

namespace {
using test_support::bSameSettings;

class ConfigurationRecord : public ::testing::Test {
 protected:
  CHostSelectionScope scope;
};

// The names are copied into std::wstring so that two records' lists compare with == and print in
// failure messages.
std::vector<std::wstring> boardDefaultMotorNames(const CRobotConfigurationBasic &rec) {
  std::vector<std::wstring> names;
  for (const CString &s : rec.sBoardDefaultMotorNames) names.push_back(s.str());
  return names;
}

TEST_F(ConfigurationRecord, ResetValuesOnEveryPlatformKind) {
  for (int nKind = 0; nKind < kNumbOfPlatformKinds; ++nKind) {
    SCOPED_TRACE(nKind);
    selectHostPlatform(nKind);
    CHostRobotConfiguration rec;
    const TConfigurationSettings &s = rec.getSettings();
    // The reset record takes its board from the toggles, and its clock speed from that board's
    // info row.
    const TControllerBoardType nBoard = pToggles->getIDECircuitBoardType();
    EXPECT_EQ(s.nCircuitBoardType, nBoard);
    EXPECT_EQ(s.nCpuClockSpeed, getCircuitBoardInfo(nBoard)->nDefaultCpuClockSpeed);
    EXPECT_EQ(s.nUnnamedAfterI2CMode, 1);
    // The last entry of each table is checked, so a reset that stops before the end of a table
    // would show up here.
    EXPECT_EQ(s.nSecondaryPorts[size_t(kMaxNumbOfSensorPorts - 1)], -1);
    EXPECT_EQ(s.nServoSettings[size_t(kMaxNumbOfServos - 1)], 0x00FF0000);
    // Only the brick platforms start with motors on their built-in ports.
    const int nBuiltIn = nKind == platformNxt ? 3 : nKind == platformBrick4Motor ? 4 : 0;
    for (int n = 0; n < kMaxNumbOfMotors; ++n) {
      const TMotorSlot &motor = s.motors[size_t(n)];
      // Built-in motors start as type 17 on platformNxt and as type 18 on platformBrick4Motor,
      // with both encoder and PID on.
      EXPECT_EQ(motor.nMotorType, n < nBuiltIn ? (nKind == platformNxt ? 17 : 18) : 0) << n;
      EXPECT_EQ(motor.bEncoder && motor.bPIDControlled, n < nBuiltIn) << n;
      // The encoder port and both IO pins reset to -1 each, which makes their sum -3.
      EXPECT_EQ(motor.nEncoderPort + motor.nPrimaryIOPin + motor.nSecondaryIOPin, -3) << n;
      // Default names are exactly those of the board's pin-table rows.
      const bool bRow = s.pMotorIOPinTable && n < s.nNumbOfEntriesInMotorIOPinTable &&
                        s.pMotorIOPinTable[n].pzDefaultMotorName;
      // A name is expected only when the table exists, the index is below its entry count and the
      // row has a name; otherwise the name must be empty.
      EXPECT_EQ(rec.sBoardDefaultMotorNames[size_t(n)].str(),
                bRow ? std::wstring(s.pMotorIOPinTable[n].pzDefaultMotorName) : std::wstring());
    }
  }
}

TEST_F(ConfigurationRecord, ClearTakesBackEverything) {
  for (const int nKind : {1, 3, 4, 8}) {
    SCOPED_TRACE(nKind);
    // Kind 4 is selected with board 12, and every kind except 3 with the external-controller
    // toggle on.
    selectHostPlatform(nKind, nKind == 4 ? 12 : -1, nKind != 3);
    CHostRobotConfiguration fresh;
    CHostRobotConfiguration rec;
    rec.settings.nSensorPortHubs[0][0] = hubHTMotor;
    rec.settings.nDriveTrainType = 3;
    rec.settings.nGripperArmMotorIndex = {4, 5, 6, 7};
    rec.settings.nMemorySizes = {100, 200, 300};
    rec.settings.nUARTMode[1] = 4;
    // Setters are used as well as direct writes because they change other fields too, as the pin
    // claims do, and the clear has to undo those changes as well.
    rec.setMotorTypeInConfig(2, 29);
    rec.setMotorIOPinsInConfig(4, 9, 10, true);
    rec.setSensorTypeInConfig(11, 5);
    rec.sServoPositionNames[0] = L"open";
    rec.sModelNameUserFile = L"model.txt";
    rec.parseInfo.bFirstConfigLineSeen = true;
    rec.parseInfo.firstConfigLine = TLineNumber(12, 0);
    rec.clearConfigurationDefinition();
    EXPECT_TRUE(bSameSettings(rec, fresh));
    EXPECT_EQ(rec.compareConfiguration(fresh), configCompareSame);
    // Clearing also resets the parse info, setting bFirstConfigLineSeen to false and
    // firstConfigLine to firstLineNumber.
    EXPECT_FALSE(rec.getParseInfo().bFirstConfigLineSeen);
    EXPECT_EQ(rec.getParseInfo().firstConfigLine, firstLineNumber);
  }
  // A record cleared under another board is the fresh record of the new one.
  selectHostPlatform(4, 12);
  CHostRobotConfiguration rec;
  selectHostPlatform(4, 28);
  CHostRobotConfiguration fresh;
  // Boards 12 and 28 give different default motor names, so the later equality shows that the
  // clear reloads the names from the current board.
  EXPECT_NE(boardDefaultMotorNames(rec), boardDefaultMotorNames(fresh));
  rec.clearConfigurationDefinition();
  EXPECT_TRUE(bSameSettings(rec, fresh));
  EXPECT_EQ(boardDefaultMotorNames(rec), boardDefaultMotorNames(fresh));
}

// A caller's index outside the tables reads the "none" answer and writes nothing.
TEST_F(ConfigurationRecord, IndexesOutsideTheTablesReadNoneAndWriteNothing) {
  const CHostRobotConfiguration fresh;
  CHostRobotConfiguration rec;
  const TLineNumber line(7, 0);
  for (const int n : {-1, kMaxNumbOfSensorPorts + kMaxNumbOfMotors}) {
    SCOPED_TRACE(n);
    rec.setMotorReversedInConfig(n, true);
    rec.setMotorDriveSideInConfig(n, 1);
    rec.setMotorPIDControlledInConfig(n, true);
    rec.setMotorDefinitionLine(n, line);
    rec.setSensorDefinitionLine(n, line);
    rec.setServoType(n, 1);
    rec.setI2C_Address(n, 3);
    rec.setServoDefinitionLine(n, line);
    rec.setUARTType(n, 1);
    rec.setBaudRate(n, 1);
    EXPECT_TRUE(bSameSettings(rec, fresh));
    for (const auto get : {&CRobotConfigurationBasic::getUserDefinedMotorNameInConfig,
                           &CRobotConfigurationBasic::getUserDefinedServoNameInConfig,
                           &CRobotConfigurationBasic::getUserDefinedSensorNameInConfig}) {
      // The name starts as "x" so an empty result proves that the getter wrote to it.
      CString sName(L"x");
      (rec.*get)(n, sName);
      EXPECT_TRUE(sName.IsEmpty());
    }
    const std::vector<int> answers = {
        rec.getSecondaryPort(n),          rec.getMotorTypeInConfig(n),         rec.getMotorReversedInConfig(n),
        rec.getMotorDriveSideInConfig(n), rec.getMotorPIDControlledInConfig(n), rec.getMotorEncoderInConfig(n),
        rec.getSensorTypeInConfig(n),     rec.getSensorModeInConfig(n),        rec.getServoType(n),
        rec.getI2C_Address(n),            rec.getUARTType(n),                  rec.getBaudRate(n),
        rec.getMapMotorToPrimaryIOPin(n), rec.getMapMotorToSecondaryIOPin(n),  rec.getMapEncoderToMotor(n)};
    // The secondary port, the pin maps and the encoder map answer -1; types, flags, modes,
    // addresses and rates answer 0.
    EXPECT_EQ(answers, (std::vector<int>{-1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, -1, -1}));
    for (const TLineNumber &where : {rec.getMotorDefinitionLine(n), rec.getSensorDefinitionLine(n), rec.getServoDefinitionLine(n)})
      EXPECT_EQ(where, emptyLineNumber);
    EXPECT_EQ(rec.getMotorIOPin(n), nullptr);
  }
  // Just past a board's pin table is outside it too.
  selectHostPlatform(platformArduino, 12);
  const CHostRobotConfiguration uno;
  const int nPins = uno.getNumbOfEntriesInMotorIOPinTable();
  ASSERT_GT(nPins, 0);
  EXPECT_EQ(uno.getMotorIOPinDefinition(0), uno.getMotorIOPins());
  // Index nPins is one past the last entry, and both lookups give null for it.
  EXPECT_EQ(uno.getMotorIOPinDefinition(nPins), nullptr);
  EXPECT_EQ(uno.getMotorIOPin(nPins), nullptr);
}

TEST_F(ConfigurationRecord, FixedPinsAndUartDefaultsAfterClear) {
  // On board 12 the UART pins are 16 and 17 and the fixed pin is 29; on board 8 they are 6, 7 and
  // 19; after a clear these ports hold types 60 and 65, and every other port holds 0.
  for (const auto &[nBoard, nUart1, nUart2, nFixed] : {std::array<int, 4>{12, 16, 17, 29}, {8, 6, 7, 19}}) {
    selectHostPlatform(4, nBoard);
    CHostRobotConfiguration rec;
    for (int port = 0; port < kMaxNumbOfSensorPorts; ++port)
      EXPECT_EQ(rec.getSensorTypeInConfig(port), (port == nUart1 || port == nUart2) ? 60 : port == nFixed ? 65 : 0)
          << nBoard << ":" << port;
  }
  // Clearing returns the serial ports to the platform's defaults.
  selectHostPlatform(platformVexI2c);
  CHostRobotConfiguration rec;
  rec.settings.nUARTMode = {4, 4, 4, 4, 4, 4};
  rec.settings.nI2CMode[0] = 2;
  rec.clearConfigurationDefinition();
  for (int port = 0; port < kMaxNumbOfSerialPorts; ++port) {
    EXPECT_EQ(rec.getUARTType(port), rec.getDefaultUartType(port)) << port;
    // Each rate comes back as the default rate for the port's reset UART mode, not for the mode
    // that was written before the clear.
    EXPECT_EQ(rec.getBaudRate(port), getDefaultBaudRateForUartMode(rec.getUARTType(port))) << port;
  }
  EXPECT_EQ(rec.getSettings().nI2CMode[0], 0);
}

TEST_F(ConfigurationRecord, DriveTrainAndGripperMotorCounts) {
  // The table's ends and the types just outside them.
  for (const auto &[nType, nDrive, nGripper] :
       {std::array<int, 3>{-1, 0, 0}, {0, 0, 0}, {1, 2, 4}, {3, 4, 0}, {6, 3, 0}, {7, 4, 0}, {8, 0, 0}}) {
    // Types -1 and 8 lie outside the table and report no motors, just like type 0, while type 1
    // needs 2 drive motors and 4 gripper motors.
    EXPECT_EQ(CRobotConfigurationBasic::getNumbOfMotorsForDriveTrain(nType), nDrive) << nType;
    EXPECT_EQ(CRobotConfigurationBasic::getNumbOfMotorsForGripperArm(nType), nGripper) << nType;
  }
  CHostRobotConfiguration rec;
  rec.settings.nGripperArmType = 2;
  // The member overload reads nGripperArmType from the record, and type 2 needs 4 motors.
  EXPECT_EQ(rec.getNumbOfMotorsForGripperArm(), 4);
}

}  // namespace
