// Reference host catalog: platforms, boards, toggles and the device-name tables.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "robotconfig/host/CatalogRows.h"
#include "robotconfig/host/DeviceCatalog.h"
#include "robotconfig/host/MenuButton.h"
#include "robotconfig/host/Platform.h"

using robotconfig_catalog::aliasRow;
using robotconfig_catalog::kEndOfTable;
using robotconfig_catalog::menuRow;
using robotconfig_catalog::platformBit;

namespace {

// A null result becomes "<null>", so a null is never taken for an empty string when results are
// concatenated.
std::wstring str(const wchar_t *pz) { return pz ? std::wstring(pz) : std::wstring(L"<null>"); }

std::wstring motorPort(int nMotor) {
  // The output starts as "stale" to prove the function empties it: a port without a name must come
  // back empty, not untouched.
  CString s(L"stale");
  getMotorPortStringForNonArduinoPlatforms(nMotor, s);
  return s.str();
}

std::wstring servoPort(int nServo) {
  // Same check as motorPort, for servo ports.
  CString s(L"stale");
  getServoPortString(nServo, s);
  return s.str();
}

// The scope member is built before each test body and destroyed after it. As the nested scope
// below shows, it puts back the selected platform, board, toggles and warning switch, so one
// test's selections never reach the next.
class HostCatalog : public ::testing::Test {
 protected:
  CHostSelectionScope scope;
};

TEST_F(HostCatalog, TogglesAndTheScopeThatRestoresThem) {
  selectHostPlatform(platformVexPic, -1, true);
  setHostToggle(3, true);
  setHostToggle(40, true);  // no such toggle: ignored
  // A toggle number outside the table, such as 40 or -1, reads as disabled instead of failing.
  EXPECT_EQ(pToggles->bIsToggleEnabled(40, kToggleQueryLevel), 0);
  EXPECT_EQ(pToggles->bIsToggleEnabled(-1, kToggleQueryLevel), 0);
  // Kept to show that the inner scope restores the very same platform object, not only an equal
  // kind.
  CPlatformType *const pSelected = pPlatformData;
  {
    // Everything changed in here must be undone when the scope closes: the out-of-range platform,
    // the board and options, the warning switch and toggle 3.
    CHostSelectionScope outer;
    selectHostPlatform(99);  // out of range: no platform
    EXPECT_EQ(pToggles->getPlatformKind(), platformNone);
    // Setting the IDE platform also changes pPlatformData's kind, so the platform data follows the
    // toggles.
    pToggles->setIDEPlatformAndCircuitBoardType(platformArduino, 13, 0x1234567890ull);
    EXPECT_EQ(pToggles->getIDECircuitBoardType(), 13);
    EXPECT_EQ(pPlatformData->nPlatformKind, platformArduino);
    pToggles->bNeverShowVexPortWarnings = true;
    // Toggle 3, switched on before this scope, is still on in here.
    selectHostPlatform(platformBoard12, 30, false);  // keeps the options and the warning switch
    EXPECT_EQ(pToggles->getPlatformSelectionOptions(), 0x1234567890ull);
    EXPECT_TRUE(pToggles->bNeverShowVexPortWarnings);
    EXPECT_NE(pToggles->bIsToggleEnabled(3, kToggleQueryLevel), 0);
    setHostToggle(3, false);
  }
  EXPECT_EQ(pPlatformData, pSelected);
  EXPECT_EQ(pToggles->getPlatformKind(), platformVexPic);
  EXPECT_EQ(pToggles->getIDECircuitBoardType(), 2);
  EXPECT_NE(pToggles->bIsToggleEnabled(3, kToggleQueryLevel), 0);
  EXPECT_FALSE(pToggles->bNeverShowVexPortWarnings);

  CString sPath;
  // With an empty path the call returns 0, and once a path is set it returns 1.
  EXPECT_EQ(pToggles->bGetFileNameFromUser(fileTypeRobotModel, sPath, 0xF001, 0x00800804, 0), 0);
  sPath = L"robot.model";
  EXPECT_EQ(pToggles->bGetFileNameFromUser(fileTypeRobotModel, sPath, 0xF001, 0x00800804, 0), 1);
}

// Any motor type, known or not, has defaults to copy.
TEST_F(HostCatalog, DefaultPidSettings) {
  // Types -5 to 39 include values outside any table. getDefaultPidSettings must still return a
  // usable pointer for each, and the copy, started from all 9s, must match it field by field.
  for (TMotorTypes nType = -5; nType < 40; ++nType) {
    const TPidSettings *pDefault = pToggles->getDefaultPidSettings(nType);
    TPidSettings copy = {9, 9, 9, 9, 9, 9, 9, 9};
    pToggles->copyDefaultPidSettings(nType, copy);
    EXPECT_TRUE(copy.bIdenticalPidSettings(*pDefault));
  }
}

// The table shows the lookup rules. The first row for the selected platform wins, and other
// platforms' rows are skipped. An alias resolves to its value. A word must match exactly, so
// "Delta" and "delta " fail. kEndOfTable stops the search.
TEST_F(HostCatalog, TypedefLookupRules) {
  constexpr uint32_t kNxtOnly = platformBit(platformNxt);
  constexpr uint32_t kVexPicOnly = platformBit(platformVexPic);
  const TDeviceTypeMenuItem table[] = {
      menuRow(kVexPicOnly, 1, L"alpha"),   // another platform's row comes first
      menuRow(kNxtOnly, 2, L"alpha"),
      menuRow(kNxtOnly, 3, L"alpha"),      // a later duplicate never wins
      aliasRow(kNxtOnly, 4, L"oldDelta"),  // alias listed before the canonical row
      menuRow(kNxtOnly, 4, L"delta"),
      aliasRow(kNxtOnly, 5, L"onlyAlias"),
      kEndOfTable,
      menuRow(kNxtOnly, 7, L"pastTheEnd"),
  };
  selectHostPlatform(platformNxt);
  struct TLookup {
    const wchar_t *pzWord;
    int nIndex;
  };
  for (const TLookup &c : {TLookup{L"alpha", 2}, {L"oldDelta", 4}, {L"delta", 4}, {L"Delta", -1}, {L"delta ", -1},
                           {L"pastTheEnd", -1}, {L"", -1}})
    EXPECT_EQ(getTypedefIndex(table, c.pzWord, true), c.nIndex) << c.pzWord;
  // A null table names nothing and returns -1.
  EXPECT_EQ(getTypedefIndex(nullptr, L"alpha", true), -1);
  // The canonical row names a value, else its alias; other platforms' rows and rows past the end none.
  EXPECT_EQ(str(getTypedefEnumString(table, 4, -1)) + L"|" + str(getTypedefEnumString(table, 5, -1)) + L"|" +
                str(getTypedefEnumString(table, 1, -1)) + str(getTypedefEnumString(table, 7, -1)) +
                str(getTypedefEnumString(nullptr, 0, -1)),
            L"delta|onlyAlias|");
  // A menu shows the platform's rows, aliases left out, the named one chosen.
  CDropDownButtonOfDeviceTypeMenuItem button;
  // Starting at the third row under platformNxt, the menu keeps "alpha" (3) and "delta" (4), drops
  // both aliases and stops at kEndOfTable. That gives two items, with the named "alpha" at index
  // 0.
  button.initializeAndBuildDropDownMenu(table + 2, 0, L"alpha", ~0u);
  ASSERT_EQ(button.items().size(), 2u);
  EXPECT_EQ(button.getSelectedIndex(), 0);
  // Under platformVexPic, "alpha" finds the first row with value 1, and "delta" has only a
  // platformNxt row, so it finds nothing.
  selectHostPlatform(platformVexPic);
  EXPECT_EQ(getTypedefIndex(table, L"alpha", true), 1);
  EXPECT_EQ(getTypedefIndex(table, L"delta", true), -1);
}

// getInteger accepts surrounding blanks and a single sign and nothing else. When the value leaves
// the 32-bit range, as 2147483648 (INT32_MAX + 1) does, it returns 0 with bOk false.
TEST(HostCatalogInteger, AcceptsOnlyWholeDecimalNumbers) {
  struct TCase {
    const wchar_t *pzText;
    bool bOk;
    int nValue;
  };
  const TCase cases[] = {{L"42", true, 42},          {L"  -17\t", true, -17},  {L"+8", true, 8},
                         {L"2147483647", true, INT32_MAX}, {L"-2147483648", true, INT32_MIN},
                         {L"2147483648", false, 0},  {L"-2147483649", false, 0}, {L"", false, 0},
                         {L"-", false, 0},           {L"12x", false, 0},       {L"0x10", false, 0},
                         {L"1 2", false, 0},         {L"--1", false, 0}};
  for (const TCase &c : cases) {
    // bOk starts opposite to the expected result, so the check proves getInteger writes it on
    // success and on failure alike.
    bool bOk = !c.bOk;
    EXPECT_EQ(getInteger(c.pzText, bOk), c.nValue) << CString(c.pzText).toUtf8();
    EXPECT_EQ(bOk, c.bOk) << CString(c.pzText).toUtf8();
  }
}

// Every word a string function gives must lead back to its value.
TEST_F(HostCatalog, EveryKeywordRoundTripsOnEveryPlatform) {
  const TDeviceTypeMenuItem *const driveTables[] = {nDriveTrainTypes, nGripperArmTypes, nJoystickDriveTypes,
                                                    nJoystickAxisScalingTypes};
  // For each kind, selecting it must set the mask to that kind's single bit and point at the same
  // parameters getPlatformTypeForKind gives, before any round trip is checked.
  for (int nKind = 0; nKind < kNumbOfPlatformKinds; ++nKind) {
    SCOPED_TRACE(nKind);
    selectHostPlatform(nKind);
    ASSERT_EQ(pToggles->getPlatformMask(), 1u << nKind);
    ASSERT_EQ(pPlatformData->nPlatformKind, nKind);
    ASSERT_EQ(pPlatformData->pPlatformParms, getPlatformTypeForKind(nKind)->pPlatformParms);
    // Every sensor type from 0 to 91 must have a word. Whether the type may read back is
    // recomputed from the sensor name table, which is walked until a row whose mask is 0.
    for (TSensorTypes nType = 0; nType <= 91; ++nType) {
      const CString sType = getSensorTypeString(nType);
      ASSERT_FALSE(sType.IsEmpty()) << nType;
      // A type of other platforms keeps its word but is not read on this one.
      bool bOffered = false;
      for (const TDeviceTypeMenuItem *pRow = getSensorTypeNameTable(); pRow->nPlatformMask != 0; ++pRow)
        bOffered = bOffered || (pRow->nValue == nType && (pRow->nPlatformMask & (1u << nKind)) != 0);
      EXPECT_EQ(getSensorTypeIndex(sType, true), bOffered ? nType : -1);
      for (TSensorModes nMode = 0; nMode < 16; ++nMode) {
        const CString sMode = getSensorModeString(nType, nMode);
        // A mode without a word is skipped; any word that is given must lead back to its mode for
        // this type.
        if (!sMode.IsEmpty()) { EXPECT_EQ(getSensorModeIndex(nType, sMode, true), nMode); }
      }
    }
    for (TMotorTypes nType = 0; nType <= 31; ++nType) {
      // Masks 0 and -1 must give every motor type 0 to 31 a word. A narrower mask may give none,
      // but any word it gives must read back under the same mask.
      for (TSensorHWTypesMask nMask : {0, -1, 0x18, 0x20, 0x40, 0x10198, 0x8008, 0x13980, 0x4000}) {
        const CString sType = getMotorTypedefString(nType, nMask);
        if (nMask == 0 || nMask == -1) { ASSERT_FALSE(sType.IsEmpty()) << nType; }
        if (!sType.IsEmpty()) { EXPECT_EQ(getMotorTypedefNameIndex(sType, nMask), nType); }
      }
    }
    for (TServoTypes nType = 0; nType <= 3; ++nType)
      EXPECT_EQ(getServoTypedefNameIndex(getServoTypedefString(nType)), nType);
    // Every servo 0 to 95 must read back from its port name. Motor ports may be nameless on a
    // platform and are then skipped.
    for (int nServo = 0; nServo < 96; ++nServo) EXPECT_EQ(getServoIndex(servoPort(nServo)), nServo);
    for (int nMotor = 0; nMotor < 36; ++nMotor) {
      const CString sPort = motorPort(nMotor);
      if (!sPort.IsEmpty()) { EXPECT_EQ(getMotorIndexForNonArduinoPlatforms(sPort), nMotor); }
    }
    for (int nSecondary = 0; nSecondary < 16; ++nSecondary)
      EXPECT_EQ(getSecondaryPortIndex(getSensorSecondaryPort(nSecondary)), nSecondary);
    // For boards 0 to 36, each sensor port in the board's first-to-last range must have a name
    // that both name tables resolve. The port just past the last must have no name.
    for (TControllerBoardType nBoard = 0; nBoard <= 36; ++nBoard) {
      const TCktBoardInfo *pInfo = getCircuitBoardInfo(nBoard);
      for (int nPort = pInfo->nFirstSensorPort; nPort <= pInfo->nLastSensorPort; ++nPort) {
        const CString sPort = getSensorPortString(nPort, nBoard);
        ASSERT_FALSE(sPort.IsEmpty()) << nBoard << ':' << nPort;
        EXPECT_EQ(getTypedefIndex(getSensorNameDefinitions(nBoard), sPort, true), nPort);
        EXPECT_EQ(getTypedefIndex(getSensorNameDefinitionsForCktBoards(nBoard), sPort, true), nPort);
      }
      EXPECT_EQ(getSensorPortString(pInfo->nLastSensorPort + 1, nBoard), CString());
      const CString sBoard = getTypedefEnumString(getArduinoCircuitBoardTypeMenuDefn(), nBoard, -1);
      if (!sBoard.IsEmpty()) { EXPECT_EQ(getTypedefIndex(getArduinoCircuitBoardTypeMenuDefn(), sBoard, true), nBoard); }
    }
    // Every row of the four drive tables must read back from the word its value gives.
    for (const TDeviceTypeMenuItem *pTable : driveTables)
      for (const TDeviceTypeMenuItem *pRow = pTable; pRow->nPlatformMask != 0; ++pRow)
        EXPECT_EQ(getTypedefIndex(pTable, getTypedefEnumString(pTable, pRow->nValue, 7), true), pRow->nValue);
  }
}

// A case with a port name reads that name back to its motor index, so -1 means the name is not
// read on that platform, as with "motorD" under platformNxt. A case with an empty name checks that
// the index has no name there.
TEST_F(HostCatalog, PortNamesFollowThePlatform) {
  struct TCase {
    int nKind, nMotor;
    const wchar_t *pzPort;
  };
  // The written names are in tests/blocks/; past either end, or on platforms without them, none.
  // Matrix names are read though never written; a 4-motor brick's own motors come first.
  const TCase kPorts[] = {{platformNxt, 35, L""},           {platformNxt, -1, L""},
                          {platformVexPic, 10, L""},        {platformBoard14, 0, L""},
                          {platformNxt, 13, L"mtr_Matrix_S2_3"}, {platformNxt, -1, L"motorD"},
                          {platformBrick4Motor, 31, L"mtr_Matrix_S4_4"}, {platformKind5, -1, L"motor1"}};
  for (const TCase &c : kPorts) {
    selectHostPlatform(c.nKind);
    if (*c.pzPort) {
      EXPECT_EQ(getMotorIndexForNonArduinoPlatforms(c.pzPort), c.nMotor) << c.nKind << ":" << c.nMotor;
    } else {
      EXPECT_EQ(motorPort(c.nMotor), c.pzPort) << c.nKind << ":" << c.nMotor;
    }
  }
  // Servos 96 and -1 are outside 0 to 95 and have no name. The lookups that follow run under
  // platformKind5, the last platform the loop selected.
  EXPECT_EQ(servoPort(96) + servoPort(-1), L"");
  EXPECT_EQ(getServoIndex(L"srvo_Matrix_S4_4"), 75);
  EXPECT_EQ(getServoIndex(L"srvo_S5_C1_1"), -1);
  EXPECT_EQ(str(getSensorSecondaryPort(-1)) + str(getSensorSecondaryPort(16)), L"");
}

// Words out of range, of other types or of other platforms name nothing.
TEST_F(HostCatalog, WordsOutsideTheirTables) {
  selectHostPlatform(platformVexI2c);
  EXPECT_EQ(str(getSensorModeString(8, 4)), L"");
  EXPECT_EQ(getSensorModeIndex(3, L"modeEdge", true), -1);  // a mode of another type
  EXPECT_EQ(getSensorModeIndex(1, L"secondaryPort1", true), -1);

  // The hardware mask limits the motor types offered for a port.
  EXPECT_EQ(str(getMotorTypedefString(32, -1)), L"");
  // The same word depends on the hardware mask: 0x18 does not offer "tmotorTetrix", while 0x20
  // gives type 20.
  EXPECT_EQ(getMotorTypedefNameIndex(L"tmotorTetrix", 0x18), -1);
  EXPECT_EQ(getMotorTypedefNameIndex(L"tmotorTetrix", 0x20), 20);
  // Kinds outside 0 to kNumbOfPlatformKinds - 1 and boards outside 0 to 36 give null pointers.
  EXPECT_EQ(getPlatformTypeForKind(-1), nullptr);
  EXPECT_EQ(getPlatformTypeForKind(kNumbOfPlatformKinds), nullptr);
  EXPECT_EQ(getCircuitBoardInfo(37), nullptr);
  EXPECT_EQ(getCircuitBoardInfo(-1), nullptr);
  EXPECT_EQ(str(getCktBoardNameString(37)), L"");
  // An unknown board gives a table whose first row has mask 0, so a walk over it stops at once
  // instead of meeting a null pointer.
  EXPECT_EQ(getSensorNameDefinitions(99)->nPlatformMask, 0u);
  // Port -1 reads as "None" rather than as an empty string.
  EXPECT_EQ(str(getSensorPortString(-1, 10)), L"None");
  EXPECT_EQ(str(getSensorTypeString(92)) + str(getSensorTypeString(-1)), L"");
  // The board menu offers each board only on its platform.
  selectHostPlatform(platformArduino);
  EXPECT_EQ(getTypedefIndex(getArduinoCircuitBoardTypeMenuDefn(), L"typeCktBoardMakerClassic", true), -1);
  selectHostPlatform(platformBoard13);
  EXPECT_EQ(getTypedefIndex(getArduinoCircuitBoardTypeMenuDefn(), L"typeCktBoardMakerClassic", true), 3);
}

}  // namespace
