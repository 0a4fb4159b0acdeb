/*
 * Keeps standard robot models as configuration text and turns those of the host's selected
 * platform kind into records only when asked. Every query first calls refresh, which compares the
 * current platform kind, board and external-controller toggle with the selection last read. It
 * reads the records again after a change there or after any list edit, which calls invalidate.
 * Only entries whose text reads with no refused line are offered; m_offered maps each offered
 * index to its entry and runs parallel to m_records. A per-thread list serves as
 * pStandardRobotModels, and the scope restores the built-in models when it starts and when it
 * ends.
 */
#include "robotconfig/program/StandardModelList.h"

#include <array>
#include <utility>

#include "robotconfig/program/HostConfiguration.h"
#include "robotconfig/host/HostMessages.h"
#include "robotconfig/host/PerThread.h"
#include "robotconfig/host/Platform.h"
#include "robotconfig/program/ProgramText.h"

namespace {

// The name that stands for "no standard model chosen".
constexpr const wchar_t *kNoStandardModel = L"Select Configuration";

// One built-in robot: its platform kind, its name, and its configuration lines, each ending in
// "\n".
struct TBuiltInModel {
  int nPlatformKind;
  const wchar_t *pzName;
  const wchar_t *pzText;
};

// The built-in robots, written as the configuration lines a program would hold.
constexpr std::array<TBuiltInModel, 5> kBuiltInModels = {{
    {platformNxt, L"NXT Rover",
     L"#pragma config(Sensor, S1,     bumper,         sensorTouch)\n"
     L"#pragma config(Sensor, S4,     sonar,          sensorSONAR)\n"
     L"#pragma config(Motor,  motorB,          leftMotor,     tmotorNxt, PIDControl, encoder)\n"
     L"#pragma config(Motor,  motorC,          rightMotor,    tmotorNxt, PIDControl, encoder)\n"},
    {platformNxt, L"NXT Line Tracker",
     L"#pragma config(Sensor, S1,     bumper,         sensorTouch)\n"
     L"#pragma config(Sensor, S3,     lineSensor,     sensorLightActive)\n"
     L"#pragma config(Motor,  motorA,          clawMotor,     tmotorNxt, PIDControl, encoder)\n"
     L"#pragma config(Motor,  motorB,          leftMotor,     tmotorNxt, PIDControl, encoder)\n"
     L"#pragma config(Motor,  motorC,          rightMotor,    tmotorNxt, PIDControl, encoder)\n"},
    {platformNxt, L"NXT Controller Base",
     L"#pragma config(Hubs,  S1, HTMotor,  none,     none,     none)\n"
     L"#pragma config(Sensor, S1,     ,               sensorI2CMuxController)\n"
     L"#pragma config(Motor,  mtr_S1_C1_1,     leftDrive,     tmotorTetrix, openLoop)\n"
     L"#pragma config(Motor,  mtr_S1_C1_2,     rightDrive,    tmotorTetrix, openLoop, reversed)\n"},
    {platformBrick4Motor, L"Brick Rover",
     L"#pragma config(Sensor, S1,     bumper,         sensorTouch)\n"
     L"#pragma config(Sensor, S3,     colorSensor,    sensorColorNxtFULL)\n"
     L"#pragma config(Sensor, S4,     sonar,          sensorSONAR)\n"
     L"#pragma config(Motor,  motorA,          armMotor,      tmotorBrickMedium, PIDControl, encoder)\n"
     L"#pragma config(Motor,  motorB,          leftMotor,     tmotorBrickLarge, PIDControl, encoder)\n"
     L"#pragma config(Motor,  motorC,          rightMotor,    tmotorBrickLarge, PIDControl, encoder)\n"},
    {platformBrick4Motor, L"Brick Controller Base",
     L"#pragma config(Hubs,  S1, HTMotor,  none,     none,     none)\n"
     L"#pragma config(Sensor, S1,     ,               sensorI2CMuxController)\n"
     L"#pragma config(Motor,  motorA,          armMotor,      tmotorBrickMedium, PIDControl, encoder)\n"
     L"#pragma config(Motor,  mtr_S1_C1_1,     leftDrive,     tmotorTetrix, openLoop)\n"
     L"#pragma config(Motor,  mtr_S1_C1_2,     rightDrive,    tmotorTetrix, openLoop, reversed)\n"},
}};

/// Reads a model's text into `record`; false when a line is rejected. The
/// read neither changes the IDE's board nor shows the port-rule warnings:
/// those belong to the program that names the model.
bool bReadModelText(const CString &sText, CHostRobotConfiguration &record) {
  // Both guards live until the return, so they cover the whole read; an empty diagnostic list
  // means every line was accepted.
  CHostSelectionScope selection;
  CCapturingMessageSink messages;
  return readProgramConfiguration(record, CProgramText(sText.toUtf8())).empty();
}

}  // namespace

// Records are not read here; the first query reads them through refresh.
CHostStandardModelList::CHostStandardModelList() { restoreBuiltInModels(); }

CHostStandardModelList::~CHostStandardModelList() = default;

// Added models are dropped too, and the records are forgotten so the next query reads the five
// built-ins again.
void CHostStandardModelList::restoreBuiltInModels() {
  m_entries.clear();
  for (const TBuiltInModel &model : kBuiltInModels)
    m_entries.push_back(TModelEntry{model.nPlatformKind, model.pzName, model.pzText, false});
  invalidate();
}

void CHostStandardModelList::refresh() const {
  const TSelection selection{pToggles->getPlatformKind(), pToggles->getIDECircuitBoardType(),
                             pToggles->bIsToggleEnabled(kToggleExternalControllers, kToggleQueryLevel) != 0};
  // Cached records are reused only while nothing changed; switching from NXT to Brick 4 Motor
  // changes nPlatformKind, so the two Brick models are read instead of the three NXT ones.
  if (m_bRecordsValid && m_readFor == selection) return;
  // While set, findStandardModel returns null, so a model text that names a model cannot look up
  // the list being rebuilt.
  m_bReading = true;
  m_offered.clear();
  m_records.clear();
  for (size_t i = 0; i < m_entries.size(); ++i) {
    const TModelEntry &entry = m_entries[i];
    if (entry.nPlatformKind != selection.nPlatformKind) continue;
    auto pRecord = std::make_unique<CHostRobotConfiguration>();
    // A refused text is skipped, so offered indexes need not match entry indexes: if the second of
    // three NXT entries is refused, m_offered is {0, 2} and index 1 means entry 2.
    if (!bReadModelText(entry.sText, *pRecord)) continue;
    pRecord->updateStandardModelName(entry.sName);
    m_offered.push_back(i);
    m_records.push_back(std::move(pRecord));
  }
  // The selection is stored only after every entry was tried, so the cache describes a finished
  // read.
  m_readFor = selection;
  m_bRecordsValid = true;
  m_bReading = false;
}

const CHostStandardModelList::TModelEntry *CHostStandardModelList::offeredEntry(int nIndex) const {
  refresh();
  // The index is checked against m_offered first, then mapped to its entry.
  return (nIndex >= 0 && size_t(nIndex) < m_offered.size()) ? &m_entries[m_offered[size_t(nIndex)]] : nullptr;
}

int CHostStandardModelList::getNumbOfModels() const {
  refresh();
  return static_cast<int>(m_offered.size());
}

const CRobotConfigurationBasic *CHostStandardModelList::getModel(int nIndex) const {
  refresh();
  return (nIndex >= 0 && size_t(nIndex) < m_records.size()) ? m_records[size_t(nIndex)].get() : nullptr;
}

void CHostStandardModelList::getModelName(int nIndex, CString &sName) const {
  const TModelEntry *pEntry = offeredEntry(nIndex);
  sName = pEntry ? pEntry->sName : CString();
}

bool CHostStandardModelList::bAddModel(const CString &sName, const CRobotConfigurationBasic &model) {
  // findModelIndex refreshes, so the duplicate check sees only offered models of the selected
  // kind, not names held by other kinds or by refused entries.
  if (sName.IsEmpty() || sName == kNoStandardModel || sName.Find(L'"') >= 0 || findModelIndex(sName) >= 0)
    return false;
  CHostRobotConfiguration copy;
  copy.copyFrom(model);
  CString sText;
  copy.buildSourceCodeForConfiguration(sText, true);
  // Stored with "\n" line ends, the same form the built-in texts use.
  sText.Replace(L"\r\n", L"\n");
  m_entries.push_back(TModelEntry{pToggles->getPlatformKind(), sName, sText, false});
  invalidate();
  // The new entry is last and the records were invalidated, so this lookup reads it back; it is
  // found only if its text read without a refused line.
  if (findModelIndex(sName) >= 0) return true;
  // Removing the unreadable entry is another list change, so the records are invalidated again.
  m_entries.pop_back();
  invalidate();
  return false;
}

bool CHostStandardModelList::bRemoveModel(const CString &sName) {
  const int nPlatformKind = pToggles->getPlatformKind();
  for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
    // Only the first entry with the selected kind and that exact name is erased, a built-in one
    // included; a model of another kind with the same name stays.
    if (it->nPlatformKind != nPlatformKind || it->sName != sName) continue;
    m_entries.erase(it);
    invalidate();
    return true;
  }
  return false;
}

void CHostStandardModelList::removeAllModels() {
  m_entries.clear();
  invalidate();
}

bool CHostStandardModelList::bLoadModels(const CString &) { return false; }

bool CHostStandardModelList::bSaveModels(const CString &) const { return false; }

int CHostStandardModelList::findModelIndex(const CString &sName) const {
  refresh();
  for (size_t i = 0; i < m_offered.size(); ++i)
    if (m_entries[m_offered[i]].sName == sName) return static_cast<int>(i);
  return -1;
}

const CRobotConfigurationBasic *CHostStandardModelList::findStandardModel(const CString &sName) const {
  // A model's own text cannot name a model: the records are being read.
  if (m_bReading || sName.IsEmpty() || sName == kNoStandardModel) return nullptr;
  // A name not offered gives -1, which getModel turns into null.
  return getModel(findModelIndex(sName));
}

bool CHostStandardModelList::bIsModelModified(int nIndex) const {
  const TModelEntry *pEntry = offeredEntry(nIndex);
  return pEntry && pEntry->bModified;
}

void CHostStandardModelList::setModelModified(int nIndex, bool bModified) {
  // The pointer difference turns the const entry back into its index in m_entries; the flag is not
  // part of any record, so nothing is invalidated.
  if (const TModelEntry *pEntry = offeredEntry(nIndex)) m_entries[size_t(pEntry - m_entries.data())].bModified = bModified;
}

CHostStandardModelList &hostStandardModelList() {
  // One per thread: the list keeps the records it read for one host selection.
  return perThread<CHostStandardModelList>();
}

void installHostStandardModelList() { pStandardRobotModels = &hostStandardModelList(); }

// The previous list is captured before the install replaces it, so the destructor can put it back.
CHostStandardModelScope::CHostStandardModelScope() : m_pPrevious(pStandardRobotModels) {
  hostStandardModelList().restoreBuiltInModels();
  installHostStandardModelList();
}

CHostStandardModelScope::~CHostStandardModelScope() {
  // Models added during the scope do not outlive it on this thread's list.
  hostStandardModelList().restoreBuiltInModels();
  pStandardRobotModels = m_pPrevious;
}
