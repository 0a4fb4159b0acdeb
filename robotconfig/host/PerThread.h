// One object of a type per thread, made on its first use and destroyed when
// the thread ends.
#pragma once

#ifdef _WIN32
namespace per_thread_detail {
/// A new slot of fiber-local storage; its values are destroyed when their thread ends.
unsigned long newSlot();
/// The calling thread's object in `nSlot`; null before one is set.
void *valueIn(unsigned long nSlot);
/// Gives the calling thread `pValue` in `nSlot`, destroyed by `destroy` when the thread ends.
void setValueIn(unsigned long nSlot, void *pValue, void (*destroy)(void *));
}  // namespace per_thread_detail
#endif

/// The calling thread's T, made by T() on first use.
template <class T>
T &perThread() {
#ifdef _WIN32
  // A thread_local object with a destructor crashes the thread's exit in
  // mingw-w64 builds; the system's fiber-local storage destroys it instead.
  static const unsigned long nSlot = per_thread_detail::newSlot();
  void *pValue = per_thread_detail::valueIn(nSlot);
  if (!pValue) {
    pValue = new T();
    per_thread_detail::setValueIn(nSlot, pValue, [](void *p) { delete static_cast<T *>(p); });
  }
  return *static_cast<T *>(pValue);
#else
  thread_local T value;
  return value;
#endif
}
