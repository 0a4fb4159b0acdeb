/*
 * Turns the host's device tables, drop-down menus and configuration record into plain UTF-8 words
 * for the model. Menu words come from building a drop-down button over a table under hardware
 * masks, keeping the first item per keyword; labels, values and type choices derive from those.
 * Port words convert between port indexes and names through the record, and each find function
 * returns -1 for a word that names no valid port. Motor and sensor type words are filtered further
 * (motor types that writing gives back unchanged, sensor types not claimed) and can be grouped
 * into named families for menus.
 */
#include "robotconfig/model/ModelWords.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <iterator>

#include "robotconfig/host/CatalogRows.h"
#include "robotconfig/host/MenuButton.h"
#include "robotconfig/host/Platform.h"
#include "robotconfig/motors/MotorTypes.h"
#include "robotconfig/sensors/SensorMenus.h"

namespace robotconfig::model {

namespace {

/// True when the row belongs to the current platform.
bool bRowOnPlatform(const TDeviceTypeMenuItem &row) { return (row.nPlatformMask & pToggles->getPlatformMask()) != 0; }

/// True for a type this platform has and that writing keeps: legacy types
/// (15 and 26..31) are converted when the block is written.
bool bIsCurrentMotorType(TMotorTypes nType) {
  // Values 0 and below (failed lookups included), 15 and 26 upward are refused, as are types
  // without motor characteristics.
  return nType > 0 && nType != 15 && nType < 26 && getMotorCharacteristics(nType) != nullptr;
}

/// A family of type values under the name a menu shows for it.
struct TTypeFamily {
  // Heading the menu shows for the family.
  const char *pzName;
  // Type values, compared with what the group's lookup returns for each offered word.
  std::initializer_list<int> values;
};

/// Motor types by kind: the controller or port each drives through.
const TTypeFamily kMotorKinds[] = {
    {"Brick motors", {17, 18, 19}},
    {"Motors on controller chains", {20, 21}},
    {"VEX motors", {6, 7, 8, 9, 10, 11, 12, 13}},
    {"DC motors", {2, 3, 14, 16}},
    {"Motor driver chips", {22, 23, 24, 25}},
    {"Servos driven as motors", {4, 5, 15}},
    {"Other outputs", {1}},
};

/// Sensor types by family: what a beginner looks for first.
const TTypeFamily kSensorFamilies[] = {
    {"Touch and switches", {1, 23, 31, 43, 45, 75, 82}},
    {"Light and color", {2, 5, 9, 10, 11, 12, 13, 25, 30, 40, 42, 47, 48, 63, 72, 83}},
    {"Distance", {8, 38, 39, 52, 53, 54, 55, 71, 84}},
    {"Motion, rotation and heading", {18, 19, 22, 28, 33, 44, 46, 49, 50, 67, 70, 80, 85}},
    {"Sound", {6, 7}},
    {"Infrared", {20, 21, 32, 34, 35, 86}},
    {"Temperature, pressure and power", {29, 36, 37, 69, 73, 87, 88, 89, 90}},
    {"Outputs", {51, 74, 76, 77, 78, 79}},
    {"General inputs", {3, 4, 24}},
    {"I2C devices and controllers", {14, 15, 16, 17, 26, 27, 41, 68}},
};

/// The offered words grouped by the families that list their values; words no family lists go last, under "Other".
template <class ValueOf>
std::vector<TWordGroup> groupWords(const std::vector<std::string> &offered, const TTypeFamily *pFamilies, size_t nFamilies,
                                   ValueOf valueOf) {
  // Each offered word goes to the first family, in table order, that lists its value; words keep
  // their offered order inside a group.
  std::vector<TWordGroup> groups;
  std::vector<bool> placed(offered.size(), false);
  for (size_t nFamily = 0; nFamily < nFamilies; ++nFamily) {
    TWordGroup group{pFamilies[nFamily].pzName, {}};
    for (size_t n = 0; n < offered.size(); ++n) {
      // The lookup runs once per word per family; a failed lookup such as -1 matches no family and
      // lands in "Other".
      const int nValue = valueOf(offered[n]);
      const auto &values = pFamilies[nFamily].values;
      if (!placed[n] && std::find(values.begin(), values.end(), nValue) != values.end()) {
        group.words.push_back(offered[n]);
        placed[n] = true;
      }
    }
    // Families that receive no word are left out rather than shown empty.
    if (!group.words.empty()) groups.push_back(std::move(group));
  }
  // Example: offered words whose motor values are 2, 1 and an unlisted value end up under "DC
  // motors", "Other outputs" and "Other", in that order of groups.
  TWordGroup other{"Other", {}};
  for (size_t n = 0; n < offered.size(); ++n)
    if (!placed[n]) other.words.push_back(offered[n]);
  if (!other.words.empty()) groups.push_back(std::move(other));
  return groups;
}

}  // namespace

std::vector<std::pair<std::string, std::string>> menuLabels(const TDeviceTypeMenuItem *pTable) {
  std::vector<std::pair<std::string, std::string>> labels;
  // The table ends at the first row whose platform mask is 0; rows off this platform, or lacking a
  // keyword or a label, are skipped.
  for (const TDeviceTypeMenuItem *pRow = pTable; pRow->nPlatformMask != 0; ++pRow) {
    if (!bRowOnPlatform(*pRow) || !pRow->pzKeyword || !pRow->pzLabel) continue;
    std::string sWord = utf8(pRow->pzKeyword);
    // The first label found for a keyword wins; later rows with the same keyword are ignored.
    if (std::none_of(labels.begin(), labels.end(), [&](const auto &label) { return label.first == sWord; }))
      labels.emplace_back(std::move(sWord), utf8(pRow->pzLabel));
  }
  return labels;
}

std::vector<TWordGroup> motorTypeGroups() {
  return groupWords(menuWords(robotconfig_catalog::kMotorTypeNames), kMotorKinds, std::size(kMotorKinds),
                    [](const std::string &sWord) { return getMotorTypedefNameIndex(CString::fromUtf8(sWord), -1); });
}

std::vector<TWordGroup> sensorTypeGroups() {
  return groupWords(sensorTypeChoices(), kSensorFamilies, std::size(kSensorFamilies),
                    [](const std::string &sWord) { return getSensorTypeIndex(CString::fromUtf8(sWord), true); });
}

// A null pointer gives "" rather than a conversion.
std::string utf8(const wchar_t *pzText) { return pzText ? CString(pzText).toUtf8() : std::string(); }
std::string utf8(const CString &sText) { return sText.toUtf8(); }

std::string motorPortWord(const CRobotConfigurationBasic &config, int nMotor) {
  CString sWord;
  config.getDefaultMotorNameForPlatformOrControllerBoard(nMotor, sWord);
  return sWord.toUtf8();
}

int findMotorPort(const CRobotConfigurationBasic &config, const std::string &sWord) {
  // Any index the record does not accept as a motor port, a failed lookup included, becomes -1.
  const int nMotor = config.getIndexForDefaultMotorName(CString::fromUtf8(sWord));
  return config.bIsValidMotorPort(nMotor) ? nMotor : -1;
}

int sensorPortCount(const CRobotConfigurationBasic &config) {
  // Keeps the count between 0 and kMaxNumbOfSensorPorts whatever the record reports, so it can
  // bound array indexes.
  return std::clamp(config.getMaxNumbOfSensorPorts(), 0, kMaxNumbOfSensorPorts);
}

std::string sensorPortWord(const CRobotConfigurationBasic &config, int nPort) {
  // An index outside the sensor range gives "" rather than a lookup.
  if (!CRobotConfigurationBasic::bIsSensorIndex(nPort)) return std::string();
  return utf8(getSensorPortString(nPort, config.getCircuitBoardType()));
}

int findSensorPort(const CRobotConfigurationBasic &config, const std::string &sWord) {
  const int nPort = config.getIndexForSensorName(CString::fromUtf8(sWord));
  // Besides a failed name lookup, indexes past the port array and ports with no word on the
  // current board are refused.
  if (!CRobotConfigurationBasic::bIsSensorIndex(nPort) || nPort >= kMaxNumbOfSensorPorts) return -1;
  return sensorPortWord(config, nPort).empty() ? -1 : nPort;
}

std::string servoPortWord(const CRobotConfigurationBasic &config, int nServo) {
  CString sWord;
  // The Servo line names a hub servo by its controller (srvo_Matrix_S2_1), as here.
  config.getDefaultServoNameLowLevel(nServo, sWord, true);
  // Falls back to the plain port string when the low-level name is empty.
  if (sWord.IsEmpty()) getServoPortString(nServo, sWord);
  return sWord.toUtf8();
}

int findServoPort(const CRobotConfigurationBasic &config, const std::string &sWord) {
  const int nServo = getServoIndex(CString::fromUtf8(sWord));
  return config.bIsValidServoPort(nServo) ? nServo : -1;
}

std::string tableWord(const TDeviceTypeMenuItem *pTable, int nValue) {
  return utf8(getTypedefEnumString(pTable, nValue, -1));
}

std::vector<TMenuWord> menuItems(const TDeviceTypeMenuItem *pTable, TSensorHWTypesMask nHWMask,
                                 TThirdPartyHWMask nThirdPartyMask) {
  CDropDownButtonOfDeviceTypeMenuItem button;
  // The button applies the hardware and third-party masks, so items depend on both and on the
  // current platform.
  button.initializeAndBuildDropDownMenu(pTable, nHWMask, nullptr, nThirdPartyMask);
  std::vector<TMenuWord> items;
  for (const auto &item : button.items()) {
    std::string sWord = item.sKeyword.toUtf8();
    const bool bSeen = std::any_of(items.begin(), items.end(), [&](const TMenuWord &seen) { return seen.sWord == sWord; });
    // Items with an empty keyword are dropped and only the first item per keyword is kept, in menu
    // order.
    if (!sWord.empty() && !bSeen) items.push_back({std::move(sWord), item.sLabel.toUtf8()});
  }
  return items;
}

std::vector<std::string> menuWords(const TDeviceTypeMenuItem *pTable, TSensorHWTypesMask nHWMask,
                                   TThirdPartyHWMask nThirdPartyMask) {
  std::vector<std::string> words;
  for (TMenuWord &item : menuItems(pTable, nHWMask, nThirdPartyMask)) words.push_back(std::move(item.sWord));
  return words;
}

int menuValue(const TDeviceTypeMenuItem *pTable, const std::string &sWord, TSensorHWTypesMask nHWMask,
              TThirdPartyHWMask nThirdPartyMask) {
  CDropDownButtonOfDeviceTypeMenuItem button;
  button.initializeAndBuildDropDownMenu(pTable, nHWMask, nullptr, nThirdPartyMask);
  for (const auto &item : button.items())
    if (!sWord.empty() && item.sKeyword.toUtf8() == sWord) return item.nValue;
  return -1;
}

std::vector<std::string> motorTypeChoices(const CRobotConfigurationBasic &config, int nMotor) {
  // An invalid port offers no types.
  if (!config.bIsValidMotorPort(nMotor)) return {};
  const TSensorHWTypesMask nMask = config.getAorDMotorTypeMask(nMotor);
  std::vector<std::string> words;
  // Only the types the port can carry in a line: a word the writer would
  // not give back for this port is no choice.
  for (const std::string &sWord : menuWords(robotconfig_catalog::kMotorTypeNames, nMask,
                                            config.getThirdPartyMotorTypeMask(nMotor))) {
    const TMotorTypes nType = getMotorTypedefNameIndex(CString::fromUtf8(sWord), nMask);
    // The word must round-trip: word to type and back to the same word under this port's mask, for
    // a type writing keeps.
    if (nType > 0 && bIsCurrentMotorType(nType) && utf8(getMotorTypedefString(nType, nMask)) == sWord)
      words.push_back(sWord);
  }
  return words;
}

std::vector<std::string> sensorTypeChoices() {
  std::vector<std::string> words;
  for (const std::string &sWord : menuWords(robotconfig_catalog::kSensorTypeNames)) {
    const TSensorTypes nType = getSensorTypeIndex(CString::fromUtf8(sWord), true);
    // Failed lookups (0 or below) and claimed sensor types are left out.
    if (nType > 0 && !bIsClaimedSensorType(nType)) words.push_back(sWord);
  }
  return words;
}

std::vector<std::string> sensorModeChoices(TSensorTypes nType) {
  // nGroups is a bit set; a mode row is offered when its attribute shares a bit with it.
  const uint32_t nGroups = robotconfig_catalog::getSensorModeGroups(nType);
  std::vector<std::string> words;
  for (const TDeviceTypeMenuItem *pRow = robotconfig_catalog::kSensorModeNames; pRow->nPlatformMask != 0; ++pRow) {
    if (!bRowOnPlatform(*pRow) || (static_cast<uint32_t>(pRow->nAttribute) & nGroups) == 0 || !pRow->pzKeyword) continue;
    std::string sWord = utf8(pRow->pzKeyword);
    // A mode keyword listed in several rows appears once, where first met.
    if (std::find(words.begin(), words.end(), sWord) == words.end()) words.push_back(sWord);
  }
  return words;
}

std::vector<std::string> servoTypeChoices() { return menuWords(robotconfig_catalog::kServoTypeNames); }

std::vector<std::string> boardChoices() {
  // Empty on platforms without board selection, matching the board case of choicesOfKind.
  if (!pPlatformData->pPlatformParms->bSupportsBoardTypeSelection) return {};
  return menuWords(getArduinoCircuitBoardTypeMenuDefn());
}

std::vector<std::string> sensorPortChoices(CRobotConfigurationBasic &config) {
  CDropDownButtonOfDeviceTypeMenuItem button;
  // addSensorPortsToMenu works on a non-const record, hence the reference.
  addSensorPortsToMenu(config, button, false, -1);
  std::vector<std::string> words;
  for (const auto &item : button.items())
    if (config.bIsSensorIndex(item.nValue) && item.nValue < sensorPortCount(config)) words.push_back(item.sKeyword.toUtf8());
  return words;
}

}  // namespace robotconfig::model
