#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Object.h"

#include <memory>
#include <type_traits>

// How the pools tell an empty entry and let go of an entry they do not keep. Pooled entries are
// handles or pointers to engine objects (a component's whole object is destroyed; destruction
// happens at the end of the frame), or owned records (std::unique_ptr, std::shared_ptr), which are
// simply freed. Anything else is dropped as it is.
class VexCacheDisposal {
public:
  template <class T> static bool IsNone(const T& t) {
    if constexpr (requires { t == nullptr; }) {
      return t == nullptr;
    } else {
      return false;
    }
  }

  template <class T> static void CheckDestroyObject(T& t) {
    if (IsNone(t)) {
      return;
    }
    if constexpr (IsHandle<T>::value) {
      DestroyEngineObject(static_cast<Engine::Object*>(t.Get()));
    } else if constexpr (std::is_pointer_v<T>) {
      if constexpr (std::is_base_of_v<Engine::Object, std::remove_cv_t<std::remove_pointer_t<T>>>) {
        DestroyEngineObject(const_cast<Engine::Object*>(static_cast<const Engine::Object*>(t)));
      }
    } else if constexpr (IsOwner<T>::value) {
      t.reset();
    }
  }

  // A component's object, or the object itself, is destroyed; other objects are left alone.
  static void DestroyEngineObject(Engine::Object* object);

private:
  template <class T> struct IsHandle : std::false_type {};
  template <class U> struct IsHandle<Engine::Handle<U>> : std::true_type {};
  template <class T> struct IsOwner : std::false_type {};
  template <class U, class D> struct IsOwner<std::unique_ptr<U, D>> : std::true_type {};
  template <class U> struct IsOwner<std::shared_ptr<U>> : std::true_type {};
};
