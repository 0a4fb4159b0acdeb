// UART and I2C ports: their words, default uses, pin maps, claimed pins, and
// the UART_Usage and I2C_Usage lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "robotconfig/drive_serial_network/SerialPorts.h"
#include "robotconfig/host/DeviceCatalog.h"
#include "robotconfig/program/HostConfiguration.h"
#include "robotconfig/host/Platform.h"
#include "tests/config_lines.h"

namespace {

constexpr TSensorTypes kUartPin = 60;
constexpr TSensorTypes kI2CPin = 61;
constexpr TSensorTypes kTouch = 1;

// Boards of the catalog with a given serial wiring.
constexpr TControllerBoardType kUno = 10;
constexpr TControllerBoardType kMega = 12;
constexpr TControllerBoardType kMegaExpansion = 24;  // reports 8 UARTs

class SerialPorts : public ::testing::Test {
 protected:
  void select(int nKind, TControllerBoardType nBoard = -1) {
    selectHostPlatform(nKind, nBoard);
    rec.clearConfigurationDefinition();
  }
  bool parse(const std::wstring &sLine, CString &sError) { return test_support::parseLine(rec, sLine, sError); }
  // The UART_Usage and I2C_Usage lines of the generated block.
  std::vector<std::wstring> generate() {
    std::vector<std::wstring> lines = test_support::generatedLines(rec, L"#pragma config(UART_Usage");
    for (const std::wstring &sLine : test_support::generatedLines(rec, L"#pragma config(I2C_Usage")) lines.push_back(sLine);
    return lines;
  }
  bool bSettingsUnchanged(const TConfigurationSettings &before) const { return test_support::bSameSettings(rec, before); }

  CHostSelectionScope scope;
  CHostRobotConfiguration rec;
};

TEST_F(SerialPorts, DefaultUsesAndBaudRates) {
  // Unknown modes run at 4800; ports outside the record are not used.
  for (const TSerialPortMode nMode : {-1, 99}) EXPECT_EQ(getDefaultBaudRateForUartMode(nMode), 2) << nMode;
  select(platformVexI2c);
  for (const int port : {-1, 6}) EXPECT_EQ(rec.getDefaultUartType(port), 0) << port;

  // On the Arduino platform UART 0 always returns to the system port, whatever port is asked about.
  select(platformArduino, kMega);
  rec.setUARTType(0, 2);
  rec.setBaudRate(0, 3);
  rec.getDefaultUartType(3);
  EXPECT_EQ(rec.getUARTType(0), 1);
  EXPECT_EQ(rec.getBaudRate(0), 12);
  rec.setUARTType(0, 2);
  EXPECT_TRUE(generate().empty());
  EXPECT_EQ(rec.getUARTType(0), 1);
}

TEST_F(SerialPorts, PinMapsAndClaimedPins) {
  select(platformArduino, kMega);
  EXPECT_TRUE(rec.bCanSystemUartPortBeReconfigured());
  int nFirst = 0, nSecond = 0, nPort = 0;
  EXPECT_TRUE(rec.findUartFromPin(34, nPort, nFirst, nSecond));
  EXPECT_EQ(std::vector<int>({nPort, nFirst, nSecond}), std::vector<int>({1, 35, 34}));
  // A pin of no port: port -1, and the pins those of port 0 (the search ends there).
  EXPECT_FALSE(rec.findUartFromPin(20, nPort, nFirst, nSecond));
  EXPECT_EQ(std::vector<int>({nPort, nFirst, nSecond}), std::vector<int>({-1, 16, 17}));
  for (const int port : {-1, 4, 6}) EXPECT_EQ(rec.getUARTPortIOPinDefinition(port), nullptr) << port;
  EXPECT_EQ(rec.getI2CPortIOPinDefinition(1), nullptr);

  // Pin 35 carries a touch sensor and serves as motor 0's encoder.
  rec.setSensorTypeInConfig(35, kTouch);
  rec.setSensorModeInConfig(35, 1);
  rec.settings.motors[0].nEncoderPort = 35;
  rec.settings.motors[0].bEncoder = true;
  rec.setUartIOPinsInConfig(1);
  EXPECT_EQ(rec.getSensorTypeInConfig(35), kUartPin);
  EXPECT_EQ(rec.getSensorModeInConfig(35), 0);
  EXPECT_EQ(rec.getSensorTypeInConfig(34), kUartPin);
  EXPECT_EQ(rec.getMapEncoderToMotor(0), -1);
  EXPECT_FALSE(rec.getMotorEncoderInConfig(0));
  // Releasing frees both pins and the port.
  rec.setUARTType(1, 4);
  rec.setUartIOPinsInConfigNone(1);
  EXPECT_EQ(rec.getSensorTypeInConfig(35) + rec.getSensorTypeInConfig(34) + rec.getUARTType(1), 0);
  // Releasing a port whose first pin holds something else leaves everything alone.
  rec.setUartIOPinsInConfig(3);
  rec.setSensorTypeInConfig(31, kTouch);
  rec.setSensorTypeInConfig(30, kUartPin);
  TConfigurationSettings before = rec.getSettings();
  rec.setUartIOPinsInConfigNone(3);
  EXPECT_TRUE(bSettingsUnchanged(before));
  // I2C: both pins are claimed and released, the mode with them.
  rec.settings.nI2CMode[0] = 1;
  rec.setI2CIOPinsInConfig(0);
  EXPECT_EQ(rec.getSensorTypeInConfig(36), kI2CPin);
  EXPECT_EQ(rec.getSensorTypeInConfig(37), kI2CPin);
  rec.setI2CIOPinsInConfigNone(0);
  EXPECT_EQ(rec.getSensorTypeInConfig(36) + rec.getSensorTypeInConfig(37) + rec.getSettings().nI2CMode[0], 0);
  // Ports outside the board change nothing.
  before = rec.getSettings();
  for (const int port : {-1, 4, 6, 1000}) {
    rec.setUartIOPinsInConfig(port);
    rec.setUartIOPinsInConfigNone(port);
    rec.setI2CIOPinsInConfig(port);
    rec.setI2CIOPinsInConfigNone(port);
  }
  EXPECT_TRUE(bSettingsUnchanged(before));

  // A board counting 8 UARTs: six usable, the other two have neither pins nor a record.
  select(platformArduino, kMegaExpansion);
  EXPECT_EQ(rec.getMaxNumbOfUARTPorts(), 6);
  rec.getMapUARTPortToIOPins(7, nFirst, nSecond);
  EXPECT_EQ(nFirst, -1);
  EXPECT_EQ(rec.getUARTPortIOPinDefinition(6), nullptr);
  // Ports wired to no pins claim nothing.
  select(platformVexI2c);
  EXPECT_FALSE(rec.bCanSystemUartPortBeReconfigured());
  before = rec.getSettings();
  rec.setUartIOPinsInConfig(1);
  rec.setI2CIOPinsInConfig(0);
  EXPECT_TRUE(bSettingsUnchanged(before));
  rec.settings.nCircuitBoardType = 99;  // no board of the catalog: no port, no pins
  EXPECT_FALSE(rec.findUartFromPin(3, nPort, nFirst, nSecond));
  EXPECT_EQ(std::vector<int>({nPort, nFirst, nSecond}), std::vector<int>({-1, -1, -1}));
}

// The written forms and messages are under tests/blocks/ and tests/mistakes/.
TEST_F(SerialPorts, StateAfterSerialLines) {
  select(platformArduino, kMega);
  rec.setSensorTypeInConfig(34, kTouch);
  CString sError(L"earlier");
  // The pins always come from the board; the IOPins words of the line are ignored.
  EXPECT_TRUE(parse(L"#pragma config(UART_Usage, UART1, uartXBeeZigBee, baudRate57600, IOPins, anlg0, anlg1)", sError));
  EXPECT_EQ(sError, L"earlier");
  EXPECT_EQ(rec.getSensorTypeInConfig(34) * 100 + rec.getSensorTypeInConfig(35), kUartPin * 101);
  EXPECT_EQ(rec.getSensorTypeInConfig(0), 0);
  // Older keywords and unknown words are taken as they look up.
  EXPECT_TRUE(parse(L"#pragma config(UART_Usage, UART3, User_Control, baudRateFast)", sError));
  EXPECT_EQ(rec.getUARTType(3), 2);
  EXPECT_EQ(rec.getBaudRate(3), -1);
  EXPECT_TRUE(parse(L"#pragma config(UART_Usage, UART3, uartSomething)", sError));
  EXPECT_EQ(rec.getUARTType(3), -1);
  // A board counting 8 UARTs reads the first six.
  select(platformArduino, kMegaExpansion);
  EXPECT_TRUE(parse(L"#pragma config(UART_Usage, UART5, uartCMUCAM, baudRate115200)", sError));
  EXPECT_EQ(rec.getSensorTypeInConfig(51), kUartPin);
  select(platformVexPic);  // baud-rate words belong to their platform
  EXPECT_TRUE(parse(L"#pragma config(UART_Usage, UART1, uartUserControl, baudRate1200)", sError));
  EXPECT_EQ(rec.getBaudRate(1), -1);

  select(platformArduino, kUno);
  EXPECT_TRUE(parse(L"#pragma config(I2C_Usage, I2C0, i2cBogus)", sError));
  EXPECT_EQ(rec.getSettings().nI2CMode[0], -1);
  EXPECT_TRUE(parse(L"#pragma config(I2C_Usage, I2C0, i2cUser)", sError));
  EXPECT_EQ(rec.getSensorTypeInConfig(4), kI2CPin);

  // A changed rate is written for a port whose default use is not "not used",
  // also for the system port, which has no word of its own on this platform;
  // a rate alone on an unused port is not.
  select(platformVexPic);
  rec.setBaudRate(0, 3);
  rec.setUARTType(0, 2);
  EXPECT_EQ(generate(), std::vector<std::wstring>{L"#pragma config(UART_Usage, , uartUserControl, baudRate9600, IOPins, None, None)"});
  select(platformArduino, kMega);
  rec.setBaudRate(2, 13);
  EXPECT_TRUE(generate().empty());
  // The I2C line exists on the VEX I2C, Arduino and maker platforms only.
  selectHostPlatform(platformSharedPorts, kUno);
  rec.clearConfigurationDefinition();
  rec.settings.nI2CMode[0] = 1;
  EXPECT_TRUE(generate().empty());
}

TEST_F(SerialPorts, MultiRobotNeedsAnXBeeOnAnExistingUart) {
  select(platformVexPic);  // two UARTs
  EXPECT_FALSE(rec.checkUartAssignmentForMultiRobot(TLineNumber(1, 0)));
  rec.setUARTType(1, 5);
  EXPECT_TRUE(rec.checkUartAssignmentForMultiRobot(TLineNumber(1, 0)));
  rec.setUARTType(1, 4);
  EXPECT_TRUE(rec.checkUartAssignmentForMultiRobot(emptyLineNumber));
  rec.setUARTType(1, 2);
  for (int port = 2; port < 6; ++port) rec.setUARTType(port, 4);
  EXPECT_FALSE(rec.checkUartAssignmentForMultiRobot(emptyLineNumber));
}

}  // namespace
