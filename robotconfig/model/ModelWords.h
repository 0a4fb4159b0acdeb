// Words of the configuration language for the model: device ports, type
// words and menus, turned between the record's numbers and the words a
// program's configuration lines use.
#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "robotconfig/core/RobotConfiguration.h"
#include "robotconfig/host/DeviceCatalog.h"

namespace robotconfig::model {

/// The firmware-feature words and the settings flag of each.
struct TFirmwareFeature {
  const char *pzWord;
  int32_t TConfigurationSettings::*pFlag;
};
inline constexpr std::array<TFirmwareFeature, 2> kFirmwareFeatures = {{
    {"fwTimedServo", &TConfigurationSettings::bFwTimedServo},
    {"fwSounds", &TConfigurationSettings::bFwSounds},
}};

/// UTF-8 of a wide text; "" for null.
std::string utf8(const wchar_t *pzText);
std::string utf8(const CString &sText);

/// Port word of a motor index as its Motor line names it.
std::string motorPortWord(const CRobotConfigurationBasic &config, int nMotor);
/// Motor index of a port word the platform has; -1 when none.
int findMotorPort(const CRobotConfigurationBasic &config, const std::string &sWord);

/// Port word of a sensor port on the configuration's board; "" when the board lacks it.
std::string sensorPortWord(const CRobotConfigurationBasic &config, int nPort);
/// Sensor port of a port word of the configuration's board; -1 when none.
int findSensorPort(const CRobotConfigurationBasic &config, const std::string &sWord);
/// Number of sensor ports the record may use on this platform.
int sensorPortCount(const CRobotConfigurationBasic &config);

/// Port word of a servo index as its Servo line names it (a hub servo by its
/// controller); "" when none.
std::string servoPortWord(const CRobotConfigurationBasic &config, int nServo);
/// Servo index of a port word valid on this platform; -1 when none.
int findServoPort(const CRobotConfigurationBasic &config, const std::string &sWord);

/// Word of a value in a name table of the current platform; "" when none.
std::string tableWord(const TDeviceTypeMenuItem *pTable, int nValue);
/// A word of a drop-down menu with the label the menu shows.
struct TMenuWord {
  std::string sWord;
  std::string sLabel;
};
/// The items a drop-down menu of the setup dialogs offers from a table, each word once.
std::vector<TMenuWord> menuItems(const TDeviceTypeMenuItem *pTable, TSensorHWTypesMask nHWMask = -1,
                                 TThirdPartyHWMask nThirdPartyMask = -1);
/// Keywords a drop-down menu of the setup dialogs offers from a table.
std::vector<std::string> menuWords(const TDeviceTypeMenuItem *pTable, TSensorHWTypesMask nHWMask = -1,
                                   TThirdPartyHWMask nThirdPartyMask = -1);
/// Value of a word in a menu that the same masks build; -1 when the menu lacks it.
int menuValue(const TDeviceTypeMenuItem *pTable, const std::string &sWord, TSensorHWTypesMask nHWMask = -1,
              TThirdPartyHWMask nThirdPartyMask = -1);

/// Motor-type words a motor port may take on this platform and board.
std::vector<std::string> motorTypeChoices(const CRobotConfigurationBasic &config, int nMotor);
/// Sensor-type words a sensor port may take (claimed pins and second halves left out).
std::vector<std::string> sensorTypeChoices();
/// Mode words of a sensor type; empty when the type has none.
std::vector<std::string> sensorModeChoices(TSensorTypes nType);
/// Servo-type words of this platform.
std::vector<std::string> servoTypeChoices();
/// Board words of this platform; empty when it has no board selection.
std::vector<std::string> boardChoices();
/// The sensor-port words a motor's encoder or pins may name on the record's board.
std::vector<std::string> sensorPortChoices(CRobotConfigurationBasic &config);

/// The display label of each word of a table that the current platform
/// offers and that has a label of its own, in table order.
std::vector<std::pair<std::string, std::string>> menuLabels(const TDeviceTypeMenuItem *pTable);

/// A family of type words, as a menu groups them for a reader.
struct TWordGroup {
  std::string sName;
  std::vector<std::string> words;
};
/// Motor-type words of the current platform grouped by kind, and sensor-type
/// words grouped by family; groups in reading order, a word in one group only.
std::vector<TWordGroup> motorTypeGroups();
std::vector<TWordGroup> sensorTypeGroups();

}  // namespace robotconfig::model
