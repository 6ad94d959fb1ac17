#pragma once

// Base of every feature module. A module is made on first demand through the
// GameModuleManager, opened once, found again by its type and closed when the
// player returns to the login screen. A module adds its event handlers in
// OnOpen and removes them in OnClose.
class GameModule {
public:
  GameModule() = default;
  virtual ~GameModule() = default;
  GameModule(const GameModule&) = delete;
  GameModule& operator=(const GameModule&) = delete;

  // Called once, right after the module was made and registered.
  virtual void OnOpen() {}
  // Called when the module leaves the registry.
  virtual void OnClose() {}

  bool isPersistent = false; // a persistent module survives ClearVolatileModule
};
