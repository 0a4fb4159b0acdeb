// The "Sensor" lines beyond the written forms under tests/blocks/: the
// record's state after odd lines, and every type read back on every port.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "robotconfig/host/DeviceCatalog.h"
#include "robotconfig/program/HostConfiguration.h"
#include "robotconfig/host/Platform.h"
#include "tests/config_lines.h"

namespace {

constexpr const wchar_t *kSensorLinePrefix = L"#pragma config(Sensor,";

class SensorLines : public ::testing::Test {
 protected:
  void select(int nKind, TControllerBoardType nBoard = -1) {
    selectHostPlatform(nKind, nBoard);
    rec.clearConfigurationDefinition();
  }

  // Hands one line to the dispatcher; the error text is left in sError.
  bool parse(const std::wstring &sLine, TLineNumber line = TLineNumber(4, 0)) {
    TTokenizedConfigParms parms;
    EXPECT_EQ(CRobotConfigurationBasic::nTokenizeLine(sLine, parms), lineTypeConfigPragma) << sLine;
    sError = L"stale";
    return rec.bParseConfigDefinitionLine(parms, false, line, L"program.c", sError);
  }

  std::wstring name(int nPort) const {
    CString s;
    rec.getUserDefinedSensorNameInConfig(nPort, s);
    return s.str();
  }

  CHostSelectionScope scope;
  CHostRobotConfiguration rec;
  CString sError;
};

std::vector<std::wstring> sensorLines(CRobotConfigurationBasic &rec) {
  return test_support::generatedLines(rec, kSensorLinePrefix);
}

TEST_F(SensorLines, WriterCoversThePlatformsPortsOnly) {
  select(platformNxt);
  rec.setSensorTypeInConfig(3, 8);
  rec.setSensorTypeInConfig(4, 8);  // the record has the port, the brick does not
  EXPECT_EQ(sensorLines(rec), std::vector<std::wstring>{L"#pragma config(Sensor, S4,     ,               sensorSONAR)"});

  select(platformNone);
  rec.setSensorTypeInConfig(0, 1);
  EXPECT_TRUE(sensorLines(rec).empty());
}

TEST_F(SensorLines, StateAfterOddLines) {
  select(platformVexI2c);
  EXPECT_TRUE(parse(L"#pragma config(Sensor, in1,    gyro,           sensorGyro, modeDegrees)", TLineNumber(9, 0)));
  EXPECT_EQ(rec.sensorNameLines[0], TLineNumber(9, 0));
  EXPECT_EQ(rec.getSensorDefinitionLine(0), TLineNumber(9, 0));
  EXPECT_FALSE(rec.getParseInfo().bNonCanonicalPortNames);
  const TConfigurationSettings before = rec.getSettings();
  EXPECT_FALSE(parse(L"#pragma config(Sensor, S1, touch, sensorTouch)"));
  EXPECT_EQ(std::memcmp(&before, &rec.getSettings(), sizeof before), 0);
  // A rename refused for want of a sensor keeps the name.
  EXPECT_FALSE(parse(L"#pragma config(RenamedStdModelSensor, in2, bumper)", TLineNumber(6, 0)));
  EXPECT_EQ(name(1), L"bumper");
  EXPECT_EQ(rec.sensorNameLines[1], TLineNumber(6, 0));
  rec.setSensorTypeInConfig(5, 80);
  EXPECT_FALSE(parse(L"#pragma config(RenamedStdModelSensor, in7, half)"));
  EXPECT_TRUE(parse(L"#pragma config(RenamedStdModelSensor, in6, quad)"));
  // A name given to a port whose reader stores nothing else.
  rec.setSecondaryPort(7, 4);
  rec.setSensorTypeInConfig(7, 1);
  rec.setSensorModeInConfig(7, 2);
  EXPECT_TRUE(parse(L"#pragma config(Sensor, in8, renamed, sensorNone, modeEdge)", TLineNumber(12, 0)));
  EXPECT_EQ(rec.getSensorTypeInConfig(7), 1);
  EXPECT_EQ(rec.getSensorModeInConfig(7), 0);
  EXPECT_EQ(name(7), L"renamed");
  EXPECT_NE(rec.getSensorDefinitionLine(7), TLineNumber(12, 0));
  EXPECT_EQ(rec.getSecondaryPort(7), 4);
}

TEST_F(SensorLines, ClaimedPinsAndUnknownTypes) {
  select(platformVexI2c);
  rec.setSensorTypeInConfig(8, 1);
  rec.setSensorModeInConfig(8, 2);
  for (const wchar_t *pzType : {L"sensorMotorIOPinPrimary", L"sensorUartPin", L"sensorBoardFixedPin",
                                L"sensorMotorOnSharedPort", L"sensorReservedPin"}) {
    EXPECT_TRUE(parse(std::wstring(L"#pragma config(Sensor, dgtl1, pin, ") + pzType + L")")) << pzType;
    EXPECT_EQ(rec.getSensorTypeInConfig(8), 1) << pzType;
    EXPECT_EQ(rec.getSensorModeInConfig(8), 0) << pzType;
    EXPECT_EQ(name(8), L"") << pzType;
  }

  // A type the catalog does not know is stored as it comes and dropped after reading.
  EXPECT_TRUE(parse(L"#pragma config(Sensor, dgtl2, odd, sensorFromTheFuture, modeEdge)"));
  EXPECT_EQ(rec.getSensorTypeInConfig(9), -1);
  EXPECT_EQ(name(9), L"odd");
  rec.normalizeValuesAfterParsingConfiguration();
  EXPECT_EQ(rec.getSensorTypeInConfig(9), 0);
}

// Every type each platform offers, on every port its board names, written and
// read back, keeps its type, mode and name, and the secondary port and I2C
// address that its line carries. Types the writer never writes are left out,
// and a two-port type needs a free successor on the platform.
TEST_F(SensorLines, EveryTypeOnEveryPortReadsBack) {
  constexpr TSensorTypes kTwoPortTypes[] = {52, 53, 54, 55, 80};
  auto bIn = [](const auto &values, TSensorTypes nType) {
    return std::find(std::begin(values), std::end(values), nType) != std::end(values);
  };
  CHostRobotConfiguration readBack;
  size_t nChecked = 0;
  for (int nKind = 0; nKind < kNumbOfPlatformKinds; ++nKind) {
    select(nKind);
    const bool bTwoPortGroup = nKind == 3 || nKind == 4 || nKind >= 10;
    const int nPorts = pPlatformData->pPlatformParms->nNumbOfSensorPorts;
    auto bValidPort = [this, nPorts](int nPort) { return nPort < nPorts && *rec.getSensorPortString(nPort) != 0; };
    for (TSensorTypes nType = 0; nType <= 91; ++nType) {
      // Only the types the platform offers read back.
      if (bIsClaimedSensorType(nType) || getSensorTypeIndex(getSensorTypeString(nType), true) != nType) continue;
      const bool bTwoPorts = bTwoPortGroup && bIn(kTwoPortTypes, nType);
      for (TSensorModes nMode = 0; nMode <= 10; ++nMode) {
        if (*getSensorModeString(nType, nMode) == 0) continue;
        // A two-port type fills every other port, and the ports between in a second pass.
        const int nStride = bTwoPorts ? 2 : 1;
        for (int nFirst = 0; nFirst < nStride; ++nFirst) {
          SCOPED_TRACE(testing::Message() << "kind " << nKind << " type " << nType << " mode " << nMode);
          rec.clearConfigurationDefinition();
          std::vector<int> ports;
          for (int nPort = nFirst; bValidPort(nPort); nPort += nStride) {
            if (bTwoPorts && !bValidPort(nPort + 1)) break;
            ports.push_back(nPort);
            rec.setUserDefinedSensorNameInConfig(nPort, CString(L's') + std::to_wstring(nPort), TLineNumber(1, 0));
            rec.setSensorTypeInConfig(nPort, nType);
            rec.setSensorModeInConfig(nPort, nMode);
            rec.setSecondaryPort(nPort, nPort % 17 - 1);
            rec.setI2C_Address(nPort, nPort * 5 + 1);
          }
          if (ports.empty()) continue;

          readBack.clearConfigurationDefinition();
          const auto clearedTypes = readBack.getSettings().nSensorTypes;
          for (const std::wstring &sLine : sensorLines(rec)) {
            TTokenizedConfigParms parms;
            ASSERT_EQ(CRobotConfigurationBasic::nTokenizeLine(sLine, parms), lineTypeConfigPragma);
            ASSERT_TRUE(readBack.bParseConfigDefinitionLine(parms, false, TLineNumber(2, 0), L"p.c", sError))
                << sLine << ": " << sError.str();
          }
          for (int nPort : ports) {
            CString sWritten, sRead;
            rec.getUserDefinedSensorNameInConfig(nPort, sWritten);
            readBack.getUserDefinedSensorNameInConfig(nPort, sRead);
            EXPECT_EQ(sRead, sWritten) << nPort;
            // A line without a sensor names the port and leaves its type alone.
            const TSensorTypes nExpected = nType == 0 ? clearedTypes[size_t(nPort)] : nType;
            EXPECT_EQ(readBack.getSensorTypeInConfig(nPort), nExpected) << nPort;
            EXPECT_EQ(readBack.getSensorModeInConfig(nPort), nMode) << nPort;
            if (bTwoPorts) {
              EXPECT_EQ(readBack.getSensorTypeInConfig(nPort + 1), nType == 80 ? 81 : 56) << nPort;
            }
            if (nType == 0) continue;
            EXPECT_EQ(readBack.getSecondaryPort(nPort), rec.getSecondaryPort(nPort)) << nPort;
            if (nType >= 67 && nType <= 72) {
              EXPECT_EQ(readBack.getI2C_Address(nPort), nType >= 69 ? rec.getI2C_Address(nPort) : 0) << nPort;
            }
            ++nChecked;
          }
          if (HasFailure()) return;
        }
      }
    }
  }
  EXPECT_GT(nChecked, 14000u);
}

}  // namespace
