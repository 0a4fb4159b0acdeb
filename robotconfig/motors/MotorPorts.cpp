/*
 * Answers, for the platform kind the toggles report, how many motor ports exist and which motor
 * and servo indices are valid. It also finds which chained hub on a hub sensor port drives an
 * index beyond the built-in ports. Hub indices follow a fixed layout: motors come after the
 * built-in ports with 8 indices per sensor port, and servos take 24 per sensor port;
 * getMotorMuxForMotor inverts the motor layout. On board platforms a board's pin table gives the
 * port count and each motor's hardware mask. The motor list mapping is built lazily and rebuilt
 * after setMotorTypeInConfig clears its flag.
 */
#include "robotconfig/core/RobotConfiguration.h"
#include "robotconfig/host/Platform.h"

namespace {

// Built-in motor ports of a hub platform; 0 on the others.
int builtInMotorPorts(int nKind) {
  // Hub platforms return their built-in port count, 3 or 4. Every other kind returns 0, which
  // callers read as having no hub index layout.
  return nKind == platformNxt ? 3 : nKind == platformBrick4Motor ? 4 : 0;
}

bool bToggleExternalControllers() {
  return pToggles->bIsToggleEnabled(kToggleExternalControllers, kToggleQueryLevel) != 0;
}

}  // namespace

bool CRobotConfigurationBasic::bSharedPortsForMotorsAndSensors() const {
  return pToggles->getPlatformKind() == platformSharedPorts;
}

int CRobotConfigurationBasic::getMaxNumbOfMotorPorts() const {
  const int nKind = pToggles->getPlatformKind();
  const int nPlatformPorts = pPlatformData->pMotorParms->nNumbOfMotorPorts;
  switch (nKind) {
    case platformNxt:
    case platformBrick4Motor:
      // With the controller toggle off, a hub platform offers only its built-in ports. With it on,
      // it offers the platform's full count, which covers hub motors too.
      return bToggleExternalControllers() ? nPlatformPorts : builtInMotorPorts(nKind);
    case platformVexPic:
    case platformVexI2c:
    case platformSharedPorts:
    case platformKind9:
      return nPlatformPorts;
    case platformArduino:
    case platformBoard10:
    case platformBoard11:
    case platformBoard12:
    case platformBoard13:
    case platformBoard14:
      // A board with a nonempty pin table uses that table's row count as its port count. Otherwise
      // the platform's own count applies.
      if (settings.nCircuitBoardType != 0 && settings.pMotorIOPinTable && settings.nNumbOfEntriesInMotorIOPinTable != 0)
        return settings.nNumbOfEntriesInMotorIOPinTable;
      return nPlatformPorts;
    default:
      return 0;
  }
}

bool CRobotConfigurationBasic::bIsValidMotorPort(int nMotor) const {
  const int nKind = pToggles->getPlatformKind();
  // Non-hub platforms accept any index below the port count. Hub platforms accept a built-in port
  // or any index that some configured hub yields.
  if (!bIsBrickPlatform(nKind)) return nMotor >= 0 && nMotor < getMaxNumbOfMotorPorts();
  if (nMotor >= 0 && nMotor < builtInMotorPorts(nKind)) return true;
  for (int port = 0; port < kNumbOfHubSensorPorts; ++port)
    for (int pos = 0; pos < kNumbOfHubChainPositions; ++pos) {
      const TSensorPortHub nHub = settings.nSensorPortHubs[size_t(port)][size_t(pos)];
      if (nHub <= 0) break;  // a chain ends at its first empty position
      // getMotorMuxNumbOfMotors gives -1 for a hub that drives no motors, so this loop runs zero
      // times for it.
      for (int m = 0; m < getMotorMuxNumbOfMotors(nHub); ++m)
        if (getDeviceIndexOnMotorHub(nHub, port, pos, m) == nMotor) return true;
    }
  return false;
}

bool CRobotConfigurationBasic::bIsValidServoPort(int nServo) const {
  // Servos exist only behind hubs, so with the controller toggle off no servo index is valid.
  if (!bToggleExternalControllers()) return false;
  for (int port = 0; port < kNumbOfHubSensorPorts; ++port)
    for (int pos = 0; pos < kNumbOfHubChainPositions; ++pos) {
      const TSensorPortHub nHub = settings.nSensorPortHubs[size_t(port)][size_t(pos)];
      if (nHub <= 0) break;
      for (int s = 0; s < getServoMuxNumbOfServos(nHub); ++s)
        if (getDeviceIndexOnServoHub(nHub, port, pos, s) == nServo) return true;
    }
  return false;
}

int CRobotConfigurationBasic::getMotorMuxNumbOfMotors(TSensorPortHub nHub) const {
  return nHub == hubHTMotor ? 2 : nHub == hubMatrxRbtcs ? 4 : -1;
}

int CRobotConfigurationBasic::getServoMuxNumbOfServos(TSensorPortHub nHub) const {
  return nHub == hubHTServo ? 6 : nHub == hubMatrxRbtcs ? 4 : -1;
}

TMotorIndex CRobotConfigurationBasic::getDeviceIndexOnMotorHub(TSensorPortHub nHub, int nSensorPort, int nChainPosition,
                                                               int nMotorOnHub) const {
  const int nBase = builtInMotorPorts(pToggles->getPlatformKind());
  if (nBase == 0) return -1;
  // Each sensor port reserves 8 indices, 2 per chain position. For example, on NXT (base 3),
  // sensor port 1, position 2, motor 1 gives 3 + 8 + 4 + 1 = 16.
  if (nHub == hubHTMotor) return nBase + 8 * nSensorPort + 2 * nChainPosition + nMotorOnHub;
  // The chain position is ignored here: this hub's four motors always sit at the start of their
  // sensor port's 8 indices.
  if (nHub == hubMatrxRbtcs) return nBase + 8 * nSensorPort + nMotorOnHub;
  return -1;
}

TServoIndex CRobotConfigurationBasic::getDeviceIndexOnServoHub(TSensorPortHub nHub, int nSensorPort, int nChainPosition,
                                                               int nServoOnHub) const {
  // Each sensor port takes 24 servo indices and each chain position takes 6. For example, port 0,
  // position 1, servo 2 gives 8.
  if (nHub == hubHTServo) return 24 * nSensorPort + 6 * nChainPosition + nServoOnHub;
  if (nHub == hubMatrxRbtcs) return 24 * nSensorPort + nServoOnHub;
  return -1;
}

TSensorPortHub CRobotConfigurationBasic::getMotorMuxForMotor(int nMotor) const {
  const int nBase = builtInMotorPorts(pToggles->getPlatformKind());
  if (nBase == 0 || nMotor < nBase) return hubNone;
  // This is the reverse of getDeviceIndexOnMotorHub. For example, NXT motor 16 gives r = 13 and
  // port 1, and then chain position (13 % 8) / 2 = 2 is looked up.
  const int r = nMotor - nBase;
  const int port = r / 8;
  if (port >= kNumbOfHubSensorPorts) return hubNone;
  const auto &chain = settings.nSensorPortHubs[size_t(port)];
  const TSensorPortHub nFirst = chain[0];
  if (nFirst == hubMatrxRbtcs) return hubMatrxRbtcs;
  if (nFirst == hubHTMotor || nFirst == hubHTServo)
    return chain[size_t((r % 8) / 2)] == hubHTMotor ? hubHTMotor : hubNone;
  return hubNone;
}

bool CRobotConfigurationBasic::bSensorPortContainsHiTechnicMux(int nSensorPort) const {
  if (!bIsBrickPlatform(pToggles->getPlatformKind())) return false;
  if (nSensorPort < 0 || nSensorPort >= kNumbOfHubSensorPorts) return false;
  for (TSensorPortHub nHub : settings.nSensorPortHubs[size_t(nSensorPort)])
    if (nHub >= 1 && nHub <= 5) return true;
  return false;
}

const TMotorIOPinsDefinition *CRobotConfigurationBasic::getMotorIOPinDefinition(int nMotor) const {
  // The result points into the board's table. It is null when there is no table or the index falls
  // outside it.
  if (settings.nNumbOfEntriesInMotorIOPinTable < 1 || !settings.pMotorIOPinTable) return nullptr;
  if (nMotor < 0 || nMotor >= settings.nNumbOfEntriesInMotorIOPinTable) return nullptr;
  return settings.pMotorIOPinTable + nMotor;
}

// For each of the two pins that changes, any sensor on the old pin is cleared: its encoders, type
// and mode, and on shared-ports platforms the motor bound to that port. The new pin is then
// claimed with type 59 for a two-pin motor, or 57 and 58 for single pins.
void CRobotConfigurationBasic::setMotorIOPinsInConfig(int nMotor, int nPrimary, int nSecondary, bool bTwoPinType) {
  if (!bIsMotorIndex(nMotor)) return;
  TMotorSlot &motor = settings.motors[size_t(nMotor)];
  struct TPinUpdate {
    int32_t *pPin;
    int nNewPin;
    TSensorTypes nPinSensorType;
  };
  const TPinUpdate updates[] = {{&motor.nPrimaryIOPin, nPrimary, bTwoPinType ? 59 : 57},
                                {&motor.nSecondaryIOPin, nSecondary, bTwoPinType ? 59 : 58}};
  for (const TPinUpdate &update : updates) {
    const int nOldPin = *update.pPin;
    // An unchanged pin is skipped, so setting the same pins again leaves sensor settings alone.
    if (nOldPin == update.nNewPin) continue;
    if (nOldPin >= 0 && nOldPin < kMaxNumbOfSensorPorts && settings.nSensorTypes[size_t(nOldPin)] != 0) {
      const TSensorTypes nRemovedType = settings.nSensorTypes[size_t(nOldPin)];
      removeMotorEncodersForSensorPort(nOldPin);
      removeSensorTypeInConfig(nOldPin);
      settings.nSensorTypes[size_t(nOldPin)] = 0;
      settings.nSensorModes[size_t(nOldPin)] = 0;
      if (nRemovedType == kSensorTypeMotorOnSharedPort && pToggles->getPlatformKind() == platformSharedPorts && nOldPin < kMaxNumbOfMotors)
        setMotorTypeInConfig(nOldPin, 0);
      // The I2C usage is recomputed only after a sensor was actually removed.
      calculateI2CUsage();
    }
    // A pin index from a line is never trusted to lie inside the sensor ports.
    const bool bSensorPort = update.nNewPin >= 0 && update.nNewPin < kMaxNumbOfSensorPorts;
    // A pin another motor holds is taken from it: that motor lets it go.
    if (bSensorPort) {
      const TSensorTypes nHeld = settings.nSensorTypes[size_t(update.nNewPin)];
      if (nHeld >= 57 && nHeld <= 59) removeSensorTypeInConfig(update.nNewPin);
    }
    *update.pPin = update.nNewPin;
    // The pin is stored even when negative or out of range, but only a pin inside the sensor ports
    // gets a sensor type.
    if (bSensorPort) setSensorTypeInConfig(update.nNewPin, update.nPinSensorType);
  }
}

void CRobotConfigurationBasic::setMotorIOPins(const TMotorIOPinsDefinition *pTable, int nCount) {
  // Only the pointer is kept, so the table has to stay alive for as long as the configuration uses
  // it.
  settings.pMotorIOPinTable = pTable;
  settings.nNumbOfEntriesInMotorIOPinTable = nCount;
  copyBoardDefaultMotorNamesFromPinTable();
}

void CRobotConfigurationBasic::updateDefaultMotorNamesForIOPins() {
  if (!settings.pMotorIOPinTable || settings.nNumbOfEntriesInMotorIOPinTable < 1) return;
  copyBoardDefaultMotorNamesFromPinTable();
}

void CRobotConfigurationBasic::setDefaultMotorIOPinsForControllerBoard() {
  bool bChangesTable = true;
  // When the call clears bChangesTable, the current table is kept.
  const TMotorIOPinTableRef table = getControllerBoardMotorIOPins(settings.nCircuitBoardType, bChangesTable);
  if (!bChangesTable) return;
  settings.pMotorIOPinTable = table.pTable;
  settings.nNumbOfEntriesInMotorIOPinTable = table.nCount;
}

void CRobotConfigurationBasic::setDefaultMotorIOPinsForPlugInBoard(int nSlot) {
  if (nSlot < 0 || nSlot >= kNumbOfPluginSlots) return;
  const TMotorIOPinTableRef table = getPluginBoardMotorIOPins(settings.nPluginBoardTypes[size_t(nSlot)]);
  // A slot whose board has no table leaves the current table in place.
  if (table.pTable) setMotorIOPins(table.pTable, table.nCount);
}

TSensorHWTypesMask CRobotConfigurationBasic::getAorDMotorTypeMask(int nMotor) const {
  switch (pToggles->getPlatformKind()) {
    case platformVexPic:
      return 0x10198;
    case platformVexI2c:
      // Ports 1 and 10 drive two-wire motors directly; the others through controllers.
      return (nMotor == 0 || nMotor == 9) ? 0x8008 : 0x10188;
    case platformSharedPorts:
    case platformKind9:
      return 0x10188;
    case platformArduino:
    case platformBoard10:
    case platformBoard11:
    case platformBoard12:
    case platformBoard13:
    case platformBoard14: {
      // A motor with no row in the pin table gets an empty mask.
      const TMotorIOPinsDefinition *pRow = getMotorIOPinDefinition(nMotor);
      return pRow ? pRow->nHWTypesMask : 0;
    }
    case platformNxt:
    case platformBrick4Motor:
      // Built-in ports only: with external controllers on, the platform's
      // motor count takes in the hub motors too.
      if (nMotor < builtInMotorPorts(pToggles->getPlatformKind())) return 0x18;
      // Hub motors take their mask from the hub that drives them. An index no hub claims falls
      // back to the built-in mask.
      switch (getMotorMuxForMotor(nMotor)) {
        case hubHTMotor: return 0x20;
        case hubMatrxRbtcs: return 0x40;
        default: return 0x18;
      }
    default:
      return 0x18;
  }
}

TThirdPartyHWMask CRobotConfigurationBasic::getThirdPartyMotorTypeMask(int nMotor) const {
  const int nKind = pToggles->getPlatformKind();
  // Non-hub platforms and built-in ports all share one mask.
  if (!bIsBrickPlatform(nKind) || nMotor < builtInMotorPorts(nKind)) return 0xFE;
  switch (getMotorMuxForMotor(nMotor)) {
    case hubHTMotor: return 4;
    case hubMatrxRbtcs: return 0x40;
    default: return 0xFE;
  }
}

void CRobotConfigurationBasic::buildListIndexMappingForMotors() {
  const int nKind = pToggles->getPlatformKind();
  // Kinds 5 and 6 keep whatever mapping they have.
  const bool bIdentity = (nKind >= 0 && nKind <= 4) || (nKind >= 7 && nKind <= 14);
  if (bIdentity)
    for (int i = 0; i < kMaxNumbOfMotors; ++i) parseInfo.nMotorListIndexMapping[size_t(i)] = i;
  // The flag is set even when no mapping was written, so kinds 5 and 6 do not rebuild on every
  // call.
  parseInfo.bMotorListIndexMappingBuilt = true;
}

int CRobotConfigurationBasic::getMotorlistIndexMapping(int nIndex) {
  // The mapping is built on first use and again after setMotorTypeInConfig clears the flag on a
  // type change. An out-of-range index returns -1.
  if (!parseInfo.bMotorListIndexMappingBuilt) buildListIndexMappingForMotors();
  return (nIndex >= 0 && nIndex < kMaxNumbOfMotors) ? parseInfo.nMotorListIndexMapping[size_t(nIndex)] : -1;
}
