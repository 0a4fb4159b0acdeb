#include "robotconfig/host/PerThread.h"

#ifdef _WIN32
#include <windows.h>

namespace {

/// What a slot holds for a thread: the object and how to destroy it.
struct TSlotValue {
  void *pValue;
  void (*destroy)(void *);
};

/// Called by the system when a thread with a value in the slot ends.
void WINAPI destroySlotValue(void *pSlotValue) {
  const TSlotValue *pHeld = static_cast<const TSlotValue *>(pSlotValue);
  pHeld->destroy(pHeld->pValue);
  delete pHeld;
}

}  // namespace

namespace per_thread_detail {

unsigned long newSlot() { return FlsAlloc(destroySlotValue); }

void *valueIn(unsigned long nSlot) {
  const TSlotValue *pHeld = static_cast<const TSlotValue *>(FlsGetValue(nSlot));
  return pHeld ? pHeld->pValue : nullptr;
}

void setValueIn(unsigned long nSlot, void *pValue, void (*destroy)(void *)) {
  FlsSetValue(nSlot, new TSlotValue{pValue, destroy});
}

}  // namespace per_thread_detail

#endif  // _WIN32
