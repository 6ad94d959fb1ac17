#pragma once

// The save and load steps of a feature module's data object (the player, bag, upgrade,
// skill and store module datas implement it). SaveData copies the module's state into its
// sub-record of GameData's current record; LoadData copies it back out after a load.
class ISavedModuleData {
public:
  virtual void SaveData() = 0;
  virtual void LoadData() = 0;

protected:
  ISavedModuleData() = default;
  ~ISavedModuleData() = default;
  ISavedModuleData(const ISavedModuleData&) = default;
  ISavedModuleData& operator=(const ISavedModuleData&) = default;
};
