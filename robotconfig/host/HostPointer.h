// A process-wide name for one pointer of the calling thread's host context
// (HostContext.h): it reads, dereferences and assigns like the pointer it
// stands for, so the record's code keeps writing `pToggles->...` while each
// thread, and each context a scope installs, has a pointer of its own.
#pragma once

/// `Slot` returns the pointer of the calling thread's current context.
template <class T, T *&(*Slot)()>
class CHostPointer {
 public:
  operator T *() const { return Slot(); }
  T *operator->() const { return Slot(); }
  T &operator*() const { return *Slot(); }
  /// Sets the pointer of the current context only.
  CHostPointer &operator=(T *p) {
    Slot() = p;
    return *this;
  }
};
