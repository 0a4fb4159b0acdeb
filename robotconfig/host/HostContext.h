// The host state of one program: the selection the reference toggle service
// reports (platform kind, IDE board, toggles), the current platform data, the
// message sink, the radio registries and the standard-model list the library
// asks. Each thread has a current context of its own, so programs read on
// different threads share nothing. The names the record uses for that state
// (pToggles, pPlatformData, theNetworks, Networking::theNodes,
// pStandardRobotModels, the message sink) act on the calling thread's context.
#pragma once

#include <cstdint>

#include "robotconfig/host/HostMessages.h"
#include "robotconfig/host/NetworkRegistry.h"
#include "robotconfig/host/Platform.h"
#include "robotconfig/host/StandardModels.h"

/// What a front end chooses for one program.
struct THostSelection {
  int nPlatformKind = platformNxt;     ///< 0..14; anything else selects no platform
  TControllerBoardType nBoard = -1;    ///< -1: the platform's default board
  bool bExternalControllers = false;  ///< toggle 1, "External Motor/Servo Controllers"
};

/// The reference feature-toggle service: reports the selection its context
/// holds. Adopting a platform (setIDEPlatformAndCircuitBoardType) makes it
/// and that platform the ones its context uses again.
class CReferenceToggles final : public CToggles {
 public:
  explicit CReferenceToggles(CHostContext &context) : m_context(context) {}
  CReferenceToggles(const CReferenceToggles &) = delete;
  CReferenceToggles &operator=(const CReferenceToggles &) = delete;

  uint64_t getPlatformSelectionOptions() const override { return m_nOptions; }
  int bIsToggleEnabled(int nToggle, int nLevel) const override;
  const TPidSettings *getDefaultPidSettings(TMotorTypes nType) const override;
  void copyDefaultPidSettings(TMotorTypes nType, TPidSettings &settings) const override;
  TControllerBoardType getIDECircuitBoardType() const override { return m_nBoard; }
  int getPlatformKind() const override { return m_nPlatformKind; }
  unsigned getPlatformMask() const override { return 1u << m_nPlatformKind; }
  void setIDEPlatformAndCircuitBoardType(int nPlatformKind, TControllerBoardType nBoard, uint64_t nOptions) override;
  /// A path the caller already has is taken as the user's choice, an empty
  /// one as a cancel: nobody can be asked on this host.
  int bGetFileNameFromUser(TTavrenFileTypes nFileType, CString &sPath, unsigned nFlags1, unsigned nFlags2,
                           int nReserved) override;

  /// Turns one toggle on or off; numbers outside 0..31 are ignored.
  void setToggle(int nToggle, bool bEnabled);

 private:
  friend class CHostContext;
  friend class CHostSelectionScope;

  CHostContext &m_context;
  int m_nPlatformKind = platformNone;
  TControllerBoardType m_nBoard = 0;
  uint32_t m_nToggles = 0;  ///< bit n for toggle n
  uint64_t m_nOptions = 0;
};

/// The host state of one program. A context is used by one thread at a time
/// and must outlive the scopes that install it.
class CHostContext {
 public:
  /// A context with that selection, the reference services, the default
  /// message sink, empty radio registries and no standard-model list.
  explicit CHostContext(const THostSelection &selection = {});
  /// Copies all of it: the selection with every toggle, the platform-selection
  /// options and the warning switch, the sink and model-list pointers, and
  /// the radio registries (the copy's are its own). A copy whose original used
  /// its own reference service uses its own in turn.
  CHostContext(const CHostContext &other);
  CHostContext &operator=(const CHostContext &other);
  ~CHostContext();

  /// Selects a platform kind, board and toggle 1; the reference service and
  /// the selected platform become the ones in use.
  void select(const THostSelection &selection);
  /// The platform kind, board and toggle 1 the reference service reports.
  THostSelection selection() const;
  /// Turns a toggle of the reference service on or off (0..31).
  void setToggle(int nToggle, bool bEnabled) { m_reference.setToggle(nToggle, bEnabled); }

  Networking::CNetworks &networks() { return m_networks; }
  Networking::CNodes &nodes() { return m_nodes; }

 private:
  friend class CReferenceToggles;
  friend class CHostSelectionScope;
  friend CToggles *&hostTogglesSlot();
  friend CPlatformType *&hostPlatformDataSlot();
  friend CHostMessageSink *&hostMessageSinkSlot();
  friend CStandardModelRobotConfigurationList *&hostStandardModelsSlot();

  /// Selects a platform kind (anything outside 0..14 is platformNone) and
  /// board (-1: the kind's default), keeping the toggles.
  void selectPlatform(int nPlatformKind, TControllerBoardType nBoard);

  CReferenceToggles m_reference{*this};
  // A copy of the selected catalog entry: the interface hands out a modifiable record.
  CPlatformType m_platform;
  CToggles *m_pToggles = &m_reference;
  CPlatformType *m_pPlatformData = &m_platform;
  CHostMessageSink *m_pMessageSink = nullptr;  ///< null: the default sink
  CStandardModelRobotConfigurationList *m_pStandardModels = nullptr;
  Networking::CNetworks m_networks;
  Networking::CNodes m_nodes;
};

/// Installs a context for the calling thread and puts the previous one back
/// when it ends; scopes nest.
class CHostContextScope {
 public:
  explicit CHostContextScope(CHostContext &context);
  ~CHostContextScope();
  CHostContextScope(const CHostContextScope &) = delete;
  CHostContextScope &operator=(const CHostContextScope &) = delete;

 private:
  CHostContext *m_pPrevious;
};

/// The calling thread's context: the one a scope installed, else a default
/// context of the thread's own (NXT, its default board, no toggles).
CHostContext &currentHostContext();
