// The host context of each thread, and the process-wide names of its state.
#include "robotconfig/host/HostContext.h"

#include "robotconfig/host/PerThread.h"

namespace {

// The thread's current context: the one a scope installed, else the thread's
// own once it was asked for; null before. A plain pointer, so that reading it
// needs no per-thread initialisation check: the record reads it at every use
// of pToggles.
thread_local CHostContext *t_pCurrentContext = nullptr;

/// The thread's own context, made on its first use.
CHostContext &threadDefaultContext() {
  return perThread<CHostContext>();
}

}  // namespace

// The record reads these names as the pointers they were; each forwards to the
// calling thread's context, so the record's code needs no context argument.
CHostPointer<CToggles, hostTogglesSlot> pToggles;
CHostPointer<CPlatformType, hostPlatformDataSlot> pPlatformData;
CHostPointer<CStandardModelRobotConfigurationList, hostStandardModelsSlot> pStandardRobotModels;

CHostContext::CHostContext(const THostSelection &selection) { select(selection); }

CHostContext::CHostContext(const CHostContext &other) : m_platform(other.m_platform) { *this = other; }

CHostContext &CHostContext::operator=(const CHostContext &other) {
  if (this == &other) return *this;
  m_reference.m_nPlatformKind = other.m_reference.m_nPlatformKind;
  m_reference.m_nBoard = other.m_reference.m_nBoard;
  m_reference.m_nToggles = other.m_reference.m_nToggles;
  m_reference.m_nOptions = other.m_reference.m_nOptions;
  m_reference.bNeverShowVexPortWarnings = other.m_reference.bNeverShowVexPortWarnings;
  m_platform = other.m_platform;
  m_pToggles = other.m_pToggles == &other.m_reference ? &m_reference : other.m_pToggles;
  m_pPlatformData = other.m_pPlatformData == &other.m_platform ? &m_platform : other.m_pPlatformData;
  m_pMessageSink = other.m_pMessageSink;
  m_pStandardModels = other.m_pStandardModels;
  m_networks = other.m_networks;
  m_nodes = other.m_nodes;
  return *this;
}

CHostContext::~CHostContext() {
  // A thread's own context ends with the thread. One that ends while a scope
  // installed it (a misuse) leaves no dangling current context behind.
  if (t_pCurrentContext == this) t_pCurrentContext = nullptr;
}

void CHostContext::select(const THostSelection &selection) {
  m_reference.setToggle(kToggleExternalControllers, selection.bExternalControllers);
  selectPlatform(selection.nPlatformKind, selection.nBoard);
}

THostSelection CHostContext::selection() const {
  return THostSelection{m_reference.getPlatformKind(), m_reference.getIDECircuitBoardType(),
                        m_reference.bIsToggleEnabled(kToggleExternalControllers, kToggleQueryLevel) != 0};
}

CHostContextScope::CHostContextScope(CHostContext &context) : m_pPrevious(t_pCurrentContext) {
  t_pCurrentContext = &context;
}

CHostContextScope::~CHostContextScope() { t_pCurrentContext = m_pPrevious; }

CHostContext &currentHostContext() {
  if (CHostContext *pContext = t_pCurrentContext) return *pContext;
  return *(t_pCurrentContext = &threadDefaultContext());
}

CToggles *&hostTogglesSlot() { return currentHostContext().m_pToggles; }

CPlatformType *&hostPlatformDataSlot() { return currentHostContext().m_pPlatformData; }

CHostMessageSink *&hostMessageSinkSlot() { return currentHostContext().m_pMessageSink; }

CStandardModelRobotConfigurationList *&hostStandardModelsSlot() { return currentHostContext().m_pStandardModels; }

Networking::CNetworks &Networking::currentNetworks() { return currentHostContext().networks(); }

Networking::CNodes &Networking::currentNodes() { return currentHostContext().nodes(); }
