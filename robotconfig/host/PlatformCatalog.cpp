// The fifteen platform kinds, the reference feature-toggle service and the
// host selection (platform kind, IDE board, toggles) that both report.
#include <array>

#include "robotconfig/host/HostContext.h"
#include "robotconfig/host/Platform.h"

namespace {

// ---------------------------------------------------------------------------
// Platform records, indexed by platform kind.

constexpr std::array<TPlatformMotorParms, kNumbOfPlatformKinds> kMotorParms = {{
    {0},   // platformNone
    {35},  // platformNxt: 3 built-in ports + 32 hub-motor indexes
    {8},   // platformVexPic
    {10},  // platformVexI2c
    {12},  // platformArduino
    {0},   // platformKind5
    {0},   // platformKind6
    {12},  // platformSharedPorts
    {36},  // platformBrick4Motor: 4 built-in ports + 32 hub-motor indexes
    {8},   // platformKind9
    // The motor-type rules give the board kinds no motor type, so they offer
    // no motor port: a Motor line there is refused instead of read as no motor.
    {0},   // platformBoard10
    {0},   // platformBoard11
    {0},   // platformBoard12
    {0},   // platformBoard13
    {0},   // platformBoard14
}};

// Columns: name, sensor ports, servo ports, board selection, first motor can
// be audio, drive train, joystick drive, motors have IO pins.
constexpr std::array<TPlatformParms, kNumbOfPlatformKinds> kPlatformParms = {{
    {L"None", 0, 0, false, false, false, false, false},
    {L"NXT", 4, 96, false, false, true, true, false},
    {L"VEX PIC", 16, 0, false, false, true, true, false},
    {L"VEX I2C", 28, 0, false, false, true, true, false},
    {L"Arduino", 70, 0, true, true, true, true, true},
    {L"Sensor Lab", 8, 0, false, false, false, false, false},
    {L"Data Logger", 4, 0, false, false, false, false, false},
    {L"Shared Ports", 12, 0, false, false, true, true, false},
    {L"Brick 4 Motor", 4, 96, false, false, true, true, false},
    {L"Classroom Controller", 16, 0, false, false, true, true, false},
    {L"Maker Board 10", 24, 0, true, false, true, true, true},
    {L"Maker Board 11", 24, 0, true, false, true, true, true},
    {L"Maker Board 12", 24, 0, true, false, true, true, true},
    {L"Maker Board 13", 24, 0, true, false, true, true, true},
    {L"Maker Board 14", 24, 0, true, false, true, true, true},
}};

// Columns (bytes): debug stream, datalog stream, largest stack of one
// function, tasks per program, default stack of one task.
constexpr std::array<TPlatformMemoryParms, kNumbOfPlatformKinds> kMemoryParms = {{
    {0, 0, 0, 0, 0},            // platformNone runs no program
    {1000, 5000, 2048, 10, 400},
    {256, 0, 256, 4, 128},
    {2000, 4000, 4096, 20, 800},
    {256, 512, 512, 4, 128},
    {512, 8192, 1024, 4, 256},
    {512, 16384, 1024, 4, 256},
    {512, 1024, 1024, 8, 256},
    {2000, 8000, 4096, 20, 1024},
    {512, 1024, 1024, 6, 256},
    {512, 1024, 1024, 8, 256},
    {512, 1024, 1024, 8, 256},
    {512, 1024, 1024, 8, 256},
    {512, 1024, 1024, 8, 256},
    {512, 1024, 1024, 8, 256},
}};

/// The catalog entry of a kind: its parameter rows, command-line keyword,
/// default board and whether encoders are sensors of their motor.
constexpr CPlatformType platform(int nKind, const wchar_t *pzKeyword, TControllerBoardType nDefaultBoard,
                                 bool bEncoderWithMotor) {
  return {nKind,
          pzKeyword,
          &kMotorParms[static_cast<size_t>(nKind)],
          &kPlatformParms[static_cast<size_t>(nKind)],
          &kMemoryParms[static_cast<size_t>(nKind)],
          nDefaultBoard,
          bEncoderWithMotor};
}

constexpr std::array<CPlatformType, kNumbOfPlatformKinds> kPlatforms = {{
    platform(platformNone, L"none", 0, false),
    platform(platformNxt, L"nxt", 1, false),
    platform(platformVexPic, L"vexpic", 2, false),
    platform(platformVexI2c, L"vexi2c", 5, true),
    platform(platformArduino, L"arduino", 8, false),
    platform(platformKind5, L"sensorlab", 7, false),
    platform(platformKind6, L"datalogger", 7, false),
    platform(platformSharedPorts, L"sharedports", 6, false),
    platform(platformBrick4Motor, L"brick4", 1, false),
    platform(platformKind9, L"classroom", 7, false),
    platform(platformBoard10, L"maker10", 3, false),
    platform(platformBoard11, L"maker11", 4, false),
    platform(platformBoard12, L"maker12", 25, false),
    platform(platformBoard13, L"maker13", 26, false),
    platform(platformBoard14, L"maker14", 29, false),
}};

// ---------------------------------------------------------------------------
// Default PID settings of the motor types that run under PID control by default.

struct TDefaultPidRow {
  TMotorTypes nType;
  TPidSettings settings;
};

constexpr std::array<TDefaultPidRow, 6> kDefaultPidSettings = {{
    {14, {2, 1, 10, 0, 400, 20, 50, 1000}},  // tmotorSharedPort
    {17, {4, 2, 20, 0, 720, 30, 60, 1000}},  // tmotorNxt
    {18, {4, 2, 20, 0, 760, 30, 60, 1050}},  // tmotorBrickLarge
    {19, {3, 2, 15, 0, 1200, 25, 40, 1560}},  // tmotorBrickMedium
    {28, {4, 2, 20, 0, 720, 30, 60, 1000}},  // tmotorNxtEncoderClosedLoop
    {31, {5, 3, 25, 0, 1440, 40, 80, 1000}},  // tmotorTetrixEncoderPID
}};

}  // namespace

// ---------------------------------------------------------------------------
// Reference feature-toggle service and the host selection of the current context.

int CReferenceToggles::bIsToggleEnabled(int nToggle, int /*nLevel*/) const {
  return (nToggle >= 0 && nToggle < 32 && (m_nToggles & (1u << nToggle)) != 0) ? 1 : 0;
}

const TPidSettings *CReferenceToggles::getDefaultPidSettings(TMotorTypes nType) const {
  for (const TDefaultPidRow &row : kDefaultPidSettings) {
    if (row.nType == nType) return &row.settings;
  }
  return &emptyPidSettings;
}

void CReferenceToggles::copyDefaultPidSettings(TMotorTypes nType, TPidSettings &settings) const {
  settings = *getDefaultPidSettings(nType);
}

void CReferenceToggles::setIDEPlatformAndCircuitBoardType(int nPlatformKind, TControllerBoardType nBoard,
                                                          uint64_t nOptions) {
  m_nOptions = nOptions;
  m_context.selectPlatform(nPlatformKind, nBoard);
}

int CReferenceToggles::bGetFileNameFromUser(TTavrenFileTypes /*nFileType*/, CString &sPath, unsigned /*nFlags1*/,
                                            unsigned /*nFlags2*/, int /*nReserved*/) {
  return sPath.IsEmpty() ? 0 : 1;
}

void CReferenceToggles::setToggle(int nToggle, bool bEnabled) {
  if (nToggle < 0 || nToggle >= 32) return;
  if (bEnabled) {
    m_nToggles |= 1u << nToggle;
  } else {
    m_nToggles &= ~(1u << nToggle);
  }
}

void CHostContext::selectPlatform(int nPlatformKind, TControllerBoardType nBoard) {
  const CPlatformType *pEntry = getPlatformTypeForKind(nPlatformKind);
  if (pEntry == nullptr) pEntry = &kPlatforms[platformNone];
  m_reference.m_nPlatformKind = pEntry->nPlatformKind;
  m_reference.m_nBoard = nBoard == -1 ? pEntry->nDefaultBoard : nBoard;
  m_platform = *pEntry;
  m_pToggles = &m_reference;
  m_pPlatformData = &m_platform;
}

const CPlatformType *getPlatformTypeForKind(int nPlatformKind) {
  if (nPlatformKind < 0 || nPlatformKind >= kNumbOfPlatformKinds) return nullptr;
  return &kPlatforms[static_cast<size_t>(nPlatformKind)];
}

void selectHostPlatform(int nPlatformKind, TControllerBoardType nBoard, bool bExternalControllers) {
  currentHostContext().select(THostSelection{nPlatformKind, nBoard, bExternalControllers});
}

void setHostExternalControllers(bool bEnabled) { setHostToggle(kToggleExternalControllers, bEnabled); }

void setHostToggle(int nToggle, bool bEnabled) { currentHostContext().setToggle(nToggle, bEnabled); }

CHostSelectionScope::CHostSelectionScope()
    : m_context(currentHostContext()),
      m_nPlatformKind(m_context.m_reference.m_nPlatformKind),
      m_nBoard(m_context.m_reference.m_nBoard),
      m_nToggles(m_context.m_reference.m_nToggles),
      m_nOptions(m_context.m_reference.m_nOptions),
      m_bNeverShowVexPortWarnings(m_context.m_reference.bNeverShowVexPortWarnings),
      m_pToggles(m_context.m_pToggles),
      m_pPlatformData(m_context.m_pPlatformData) {}

CHostSelectionScope::~CHostSelectionScope() {
  m_context.selectPlatform(m_nPlatformKind, m_nBoard);
  m_context.m_reference.m_nToggles = m_nToggles;
  m_context.m_reference.m_nOptions = m_nOptions;
  m_context.m_reference.bNeverShowVexPortWarnings = m_bNeverShowVexPortWarnings;
  m_context.m_pToggles = m_pToggles;
  m_context.m_pPlatformData = m_pPlatformData;
}
