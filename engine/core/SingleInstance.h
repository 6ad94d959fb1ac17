#pragma once

#include "engine/core/Handle.h"

namespace Engine {

// The one live object of a kind (a manager, a screen layer): it registers itself when it wakes and
// lets go when it is destroyed. Reads null while there is none, or once it is gone.
template <class T> class SingleInstance {
public:
  static T* Get() { return Slot().Get(); }
  static void Register(T* object) { Slot() = object; }
  // Forgets `object` when it is the registered one; whether it was (a newer one may have taken
  // its place since).
  static bool Release(const T* object) {
    if (object == nullptr || Slot().Get() != object) {
      return false;
    }
    Slot().Reset();
    return true;
  }

private:
  static Handle<T>& Slot() {
    static Handle<T> handle;
    return handle;
  }
};

} // namespace Engine
