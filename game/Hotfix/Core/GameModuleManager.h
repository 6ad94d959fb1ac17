#pragma once

#include "game/Hotfix/Core/GameModule.h"
#include "game/Package/Utility/Singleton.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

// The registry of open modules, at most one per type, in the order they were
// opened. GetOpenModule<T>() makes a module the first time any code asks for it;
// GetModule<T>() only finds one (null when none is open). Returned pointers are
// for immediate use: ask again later instead of keeping them, because a closed
// module is destroyed at the end of the frame (DisposeClosedModules), never
// while a closing call may still be running inside it. Main thread only.
//
// Modules can also be found by their class name ("BagModule"). A module type is
// known by name once it was opened by type, or registered with
// REGISTER_GAME_MODULE(BagModule) in its .cpp.
class GameModuleManager : public Singleton<GameModuleManager> {
public:
  GameModuleManager() = default;
  ~GameModuleManager();

  template <class T> T* GetModule() const { return dynamic_cast<T*>(GetModule(std::type_index(typeid(T)))); }
  GameModule* GetModule(std::type_index moduleType) const;
  GameModule* GetModule(std::string_view typeName) const;

  template <class T> T* GetOpenModule();
  // The open module of that name, or a new one; null (with a warning) when no module type has that name.
  GameModule* GetOpenModule(std::string_view typeName);

  template <class T> void CloseModule() { CloseModule(std::type_index(typeid(T))); }
  void CloseModule(std::type_index moduleType);
  template <class T> bool Contains() const { return GetModule(std::type_index(typeid(T))) != nullptr; }

  // Closes every open module, then empties the registry.
  void ClearModule();
  // Closes every module that is not persistent, then removes those from the registry.
  void ClearVolatileModule();
  // Destroys the modules closed so far. Called by the frame step, after all updates.
  void DisposeClosedModules();

  size_t OpenModuleCount() const { return mModuleDictionary.size(); }
  size_t ClosedModuleCount() const { return mClosedModules.size(); }

  // Makes the module type known by its class name, so GetOpenModule(typeName) can make it.
  template <class T> static void RegisterModuleType();
  // The class name of T as the name lookups use it.
  template <class T> static std::string TypeName() { return Demangle(typeid(T).name()); }

private:
  using Factory = std::unique_ptr<GameModule> (*)();

  struct Entry {
    std::type_index type;
    std::string name;
    std::unique_ptr<GameModule> module;
  };

  template <class T> static std::unique_ptr<GameModule> Make() { return std::make_unique<T>(); }
  static void RegisterType(std::type_index type, std::string name, Factory factory);
  static std::string Demangle(const char* mangledName);

  GameModule* Open(std::type_index type, std::string name, Factory factory);
  void Close(const std::vector<std::type_index>& types);

  std::vector<Entry> mModuleDictionary;                    // the open modules, in opening order
  std::vector<std::unique_ptr<GameModule>> mClosedModules; // closed, destroyed by DisposeClosedModules
};

template <class T> T* GameModuleManager::GetOpenModule() {
  static_assert(std::is_base_of_v<GameModule, T>, "a module derives from GameModule");
  if (GameModule* found = GetModule(std::type_index(typeid(T)))) {
    return dynamic_cast<T*>(found);
  }
  RegisterModuleType<T>();
  return static_cast<T*>(Open(std::type_index(typeid(T)), TypeName<T>(), &Make<T>));
}

template <class T> void GameModuleManager::RegisterModuleType() {
  static_assert(std::is_base_of_v<GameModule, T>, "a module derives from GameModule");
  static_assert(std::is_default_constructible_v<T>, "a module has a parameterless construction");
  RegisterType(std::type_index(typeid(T)), TypeName<T>(), &Make<T>);
}

// Makes a module type known by its class name; put it in the module's .cpp.
#define REGISTER_GAME_MODULE(T)                                                                              \
  [[maybe_unused]] static const bool T##IsRegisteredGameModule =                                             \
      (GameModuleManager::RegisterModuleType<T>(), true)
