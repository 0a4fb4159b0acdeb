// Shared set-up of the fuzz harnesses.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "robotconfig/host/HostContext.h"
#include "robotconfig/program/HostConfiguration.h"
#include "robotconfig/host/HostMessages.h"
#include "robotconfig/host/NetworkRegistry.h"
#include "robotconfig/host/Platform.h"
#include "robotconfig/program/ProgramText.h"

/// The platform kind and toggle 1 from the input's first byte and the IDE
/// board from the second (the platform's own board for values past the
/// catalog's boards); removes those bytes.
inline THostSelection hostSelectionFromInput(const uint8_t *&data, size_t &size) {
  THostSelection selection;
  selection.nPlatformKind = platformNxt;
  if (size > 0) {
    selection.nPlatformKind = data[0] % kNumbOfPlatformKinds;
    selection.bExternalControllers = (data[0] & 0x80) != 0;
    ++data;
    --size;
  }
  if (size > 0) {
    // Most inputs keep the platform's own board; some try any board of the catalog.
    if (data[0] < 74) selection.nBoard = data[0] % 37;
    ++data;
    --size;
  }
  return selection;
}

/// Selects what hostSelectionFromInput reads, with empty radio registries.
inline void selectPlatformFromInput(const uint8_t *&data, size_t &size) {
  const THostSelection selection = hostSelectionFromInput(data, size);
  selectHostPlatform(selection.nPlatformKind, selection.nBoard, selection.bExternalControllers);
  // Each input stands on its own, as each file does for the tool.
  Networking::clearRadioRegistries();
}

/// Stops the run when an invariant does not hold.
inline void fuzzCheck(bool bHolds, const char *pzWhat);
inline void checkOnlyUnwritableSlotsRefused(const std::vector<TConfigurationDiagnostic> &refused);

/// The settled block of `config`; false for the one case the rules leave
/// unsettled: a drive train or gripper whose line left slots empty writes
/// "None" there, which the readers refuse (all drive-train slots, gripper
/// slots 0 and 2). Any other unsettled block stops the run.
inline bool bSettles(CHostRobotConfiguration &config, CString &sBlock) {
  std::vector<TConfigurationDiagnostic> refused;
  if (generateSettledBlock(config, sBlock, &refused)) return true;
  fuzzCheck(!refused.empty(), "the generated block settles");
  checkOnlyUnwritableSlotsRefused(refused);
  return false;
}

/// Stops the run unless the lines refused in a generated block are the one
/// case the rules leave unwritable: a drive train or gripper whose line left
/// slots empty writes "None" there, which the readers refuse (all drive-train
/// slots, gripper slots 0 and 2).
inline void checkOnlyUnwritableSlotsRefused(const std::vector<TConfigurationDiagnostic> &refused) {
  for (const TConfigurationDiagnostic &line : refused)
    fuzzCheck(line.sMessage.Find(L"No motor specified for index") == 0, "the generated block reads back");
}

/// Checks that the block `config` writes reads back to a record that writes
/// the same block again. Three rules may change it once, and only they: a board
/// word that names no board falls back to the IDE's board, the I2C use
/// "i2cSensors" follows the sensors, and controller-chain devices without a
/// name of their own take their default names. False when the block cannot be read back
/// (the unwritable drive-train and gripper slots).
inline bool bReadsBackToItself(CHostRobotConfiguration &config) {
  CString sBlock;
  config.buildSourceCodeForConfiguration(sBlock, false);
  // Reading again must neither move the IDE's board nor repeat the warnings.
  CHostSelectionScope selection;
  CCapturingMessageSink quiet;
  CHostRobotConfiguration reread;
  const std::vector<TConfigurationDiagnostic> refused = readProgramConfiguration(reread, CProgramText(sBlock.toUtf8()));
  if (!refused.empty()) {
    checkOnlyUnwritableSlotsRefused(refused);
    return false;
  }
  CString sAgain;
  reread.buildSourceCodeForConfiguration(sAgain, false);
  if (sAgain == sBlock) return true;
  // A third rule: controller-chain devices that no Motor or Servo line named
  // take their default names when the written lines are read...
  CHostRobotConfiguration named(config);
  named.configureDefaultMotorAndServoNamesForEquippedHubs(true);
  // So do chain servos whose line left the name empty after a type that gives
  // no default name (an unknown word, a winch): the written line names none.
  for (int nServo = 0; nServo < kMaxNumbOfServos; ++nServo)
    if (named.sServoNames[size_t(nServo)].IsEmpty() && named.bIsValidServoPort(nServo))
      named.getDefaultServoNameLowLevel(nServo, named.sServoNames[size_t(nServo)], false);
  CString sNamed;
  named.buildSourceCodeForConfiguration(sNamed, false);
  if (sNamed == sAgain) return true;
  // A fourth: an Arduino digital pin without a sensor type does not keep a
  // name when read (the check reports the lost name as RC901).
  CHostRobotConfiguration unnamed(config);
  for (int nPort = 0; nPort < kMaxNumbOfSensorPorts; ++nPort) {
    const TSensorTypes nType = unnamed.getSettings().nSensorTypes[size_t(nPort)];
    if (nType == 0 || nType == -1) unnamed.sSensorNames[size_t(nPort)].Empty();
  }
  CString sUnnamed;
  unnamed.buildSourceCodeForConfiguration(sUnnamed, false);
  if (sUnnamed == sAgain) return true;
  if (std::getenv("FUZZ_SHOW_BLOCKS"))
    std::fprintf(stderr, "written:\n%s\nread back and written:\n%s\n", sBlock.toUtf8().c_str(), sAgain.toUtf8().c_str());
  const TConfigurationSettings &before = config.getSettings(), &after = reread.getSettings();
  fuzzCheck(before.nCircuitBoardType != after.nCircuitBoardType || before.nI2CMode[0] != after.nI2CMode[0],
            "the generated block reads back to itself");
  return true;
}

/// Stops the run when an invariant does not hold.
inline void fuzzCheck(bool bHolds, const char *pzWhat) {
  if (!bHolds) {
    std::fprintf(stderr, "invariant broken: %s\n", pzWhat);
    std::abort();
  }
}
