/*
 * Keeps a component's own switch, leaving the callbacks to its owning object, and makes its
 * printable type name.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace Engine {

void Component::SetEnabled(bool enabled) {
  if (mEnabled == enabled) {
    return;
  }
  mEnabled = enabled;
  // Before Attach there is no owner, so the switch is only recorded.
  if (mGameObject != nullptr) {
    mGameObject->SyncComponent(*this);
  }
}

std::string Component::TypeName() const {
  const char* mangled = typeid(*this).name();
  int status = 0;
  // The demangler allocates with malloc, hence free.
  std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(mangled, nullptr, nullptr, &status), &std::free);
  return status == 0 && demangled ? std::string(demangled.get()) : std::string(mangled);
}

} // namespace Engine
