// The words each parameter of a configuration line admits on the selected
// platform and board, from the same lookups that give the model's document
// its choices, so that an editor's completion and the page's menus agree.
#pragma once

#include <string>
#include <vector>

#include "robotconfig/program/HostConfiguration.h"

namespace robotconfig::model {

/// What a parameter of a configuration line holds.
enum class TParmKind {
  kOther,  ///< a number or a text: nothing to choose from
  kName,   ///< a device's name: nothing to choose from
  kKeyword,
  kMotorPort,
  kSensorPort,
  kServoPort,
  kHubPort,
  kUartPort,
  kI2CPort,
  kMotorType,
  kSensorType,
  kSensorMode,  ///< a mode of the line's sensor type, or a secondary port
  kServoType,
  kMotorOption,
  kHub,
  kBoard,
  kPlugin,
  kUartUse,
  kBaudRate,
  kI2CUse,
  kDriveTrain,
  kGripperArm,
  kJoystickDrive,
  kJoystickScaling,
  kProgramType,
  kFirmware,
  kNetworkType,
  kStandardModel,
};

/// A word a parameter admits, with the label a menu shows for it.
struct TWordChoice {
  std::string sWord;
  std::string sLabel;  ///< "" when the menu shows the word itself
};

/// What a kind of parameter is, in a few words ("motor type").
const char *parmKindName(TParmKind nKind);

/// The kinds of a keyword's leading parameters and the kind every later one
/// repeats; false for a keyword whose parameters have no words to choose.
bool keywordParameters(const std::string &sKeyword, std::vector<TParmKind> &leading, TParmKind &nRest);

/// The kind of parameter `nParm` (0: the keyword) of a line whose parameters
/// before it are `parms` (parms[0] the keyword; later ones may be missing).
TParmKind parameterKind(const std::vector<std::string> &parms, size_t nParm);

/// The words parameter `nParm` admits on the current host selection, in menu
/// order; `config` is the program's record (board, hubs, claimed ports).
std::vector<TWordChoice> parameterChoices(const CHostRobotConfiguration &config,
                                          const std::vector<std::string> &parms, size_t nParm);

/// The words of a kind of parameter at `nParm` of a line whose parameters are `parms`.
std::vector<TWordChoice> choicesOfKind(const CHostRobotConfiguration &config, TParmKind nKind,
                                       const std::vector<std::string> &parms, size_t nParm);

/// The words a kind of parameter admits wherever it stands (the menus of the
/// model's document); empty for kinds that depend on the line.
std::vector<std::string> kindWords(const CHostRobotConfiguration &config, TParmKind nKind);

/// The port words of a port kind on the current host selection, in port order.
std::vector<std::string> portWords(const CHostRobotConfiguration &config, TParmKind nKind);

}  // namespace robotconfig::model
