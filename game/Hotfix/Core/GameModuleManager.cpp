#include "game/Hotfix/Core/GameModuleManager.h"

#include "engine/core/Log.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <map>

namespace {

using Factory = std::unique_ptr<GameModule> (*)();
using KnownTypeMap = std::map<std::string, std::pair<std::type_index, Factory>, std::less<>>;

// Module types by class name, for the name lookups. Filled at static
// initialization by REGISTER_GAME_MODULE and later by GetOpenModule<T>.
KnownTypeMap& KnownTypes() {
  static KnownTypeMap types;
  return types;
}

} // namespace

GameModuleManager::~GameModuleManager() {
  // Modules are not closed here: the process is ending. Destroy them in reverse opening order.
  while (!mModuleDictionary.empty()) {
    mModuleDictionary.pop_back();
  }
  DisposeClosedModules();
}

GameModule* GameModuleManager::GetModule(std::type_index moduleType) const {
  for (const Entry& entry : mModuleDictionary) {
    if (entry.type == moduleType) {
      return entry.module.get();
    }
  }
  return nullptr;
}

GameModule* GameModuleManager::GetModule(std::string_view typeName) const {
  for (const Entry& entry : mModuleDictionary) {
    if (entry.name == typeName) {
      return entry.module.get();
    }
  }
  return nullptr;
}

GameModule* GameModuleManager::GetOpenModule(std::string_view typeName) {
  if (GameModule* found = GetModule(typeName)) {
    return found;
  }
  const auto& types = KnownTypes();
  auto known = types.find(typeName);
  if (known == types.end()) {
    Engine::Log::WarningF(
        "No module type is called \"{}\"; register it with REGISTER_GAME_MODULE in its .cpp", typeName);
    return nullptr;
  }
  return Open(known->second.first, known->first, known->second.second);
}

void GameModuleManager::CloseModule(std::type_index moduleType) {
  if (GameModule* module = GetModule(moduleType)) {
    module->OnClose();
    Close({moduleType});
  }
}

void GameModuleManager::ClearModule() {
  std::vector<std::type_index> types;
  std::vector<GameModule*> modules;
  for (const Entry& entry : mModuleDictionary) {
    types.push_back(entry.type);
    modules.push_back(entry.module.get());
  }
  // A module opened by another's OnClose is not part of this pass and stays open.
  for (GameModule* module : modules) {
    module->OnClose();
  }
  Close(types);
}

void GameModuleManager::ClearVolatileModule() {
  std::vector<std::type_index> types;
  std::vector<GameModule*> modules;
  for (const Entry& entry : mModuleDictionary) {
    if (!entry.module->isPersistent) {
      types.push_back(entry.type);
      modules.push_back(entry.module.get());
    }
  }
  for (GameModule* module : modules) {
    module->OnClose();
  }
  Close(types);
}

void GameModuleManager::DisposeClosedModules() {
  // A module's destructor may close or open others; take the list first.
  while (!mClosedModules.empty()) {
    std::vector<std::unique_ptr<GameModule>> closed = std::move(mClosedModules);
    mClosedModules.clear();
    closed.clear();
  }
}

GameModule* GameModuleManager::Open(std::type_index type, std::string name, Factory factory) {
  std::unique_ptr<GameModule> made = factory();
  GameModule* module = made.get();
  // Registered before OnOpen, so a module asking for itself there gets the same instance.
  mModuleDictionary.push_back(Entry{type, std::move(name), std::move(made)});
  module->OnOpen();
  return module;
}

void GameModuleManager::Close(const std::vector<std::type_index>& types) {
  for (std::type_index type : types) {
    auto it = std::find_if(mModuleDictionary.begin(), mModuleDictionary.end(),
                           [type](const Entry& entry) { return entry.type == type; });
    if (it != mModuleDictionary.end()) {
      mClosedModules.push_back(std::move(it->module));
      mModuleDictionary.erase(it);
    }
  }
}

void GameModuleManager::RegisterType(std::type_index type, std::string name, Factory factory) {
  KnownTypes().try_emplace(std::move(name), type, factory);
}

std::string GameModuleManager::Demangle(const char* mangledName) {
  int status = 0;
  char* demangled = abi::__cxa_demangle(mangledName, nullptr, nullptr, &status);
  std::string name = (status == 0 && demangled != nullptr) ? demangled : mangledName;
  std::free(demangled);
  return name;
}
