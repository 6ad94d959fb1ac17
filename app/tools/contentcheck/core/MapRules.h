#pragma once

#include "app/tools/contentcheck/core/ContentReport.h"
#include "app/tools/contentcheck/core/ContentSet.h"
#include "app/tools/contentcheck/core/SceneMap.h"

#include <map>
#include <string>

namespace ContentCheck {

// Every scene map that a Scene row names: it loads, the hero can reach what it should reach, and
// every id it names (monsters, guards, characters, target scenes and doors) exists.
class MapRules {
public:
  MapRules(const ContentSet& set, ContentReport& report) : mSet(set), mReport(report) {}
  void Run();

private:
  void CheckMap(int64_t sceneId, const SceneMap& map, const std::string& where);
  void CheckMonsterPoints(const SceneMap& map, const std::string& where);
  void CheckActors(const SceneMap& map, const std::string& where, const char* key, const char* document);
  void CheckDoors(const SceneMap& map, const std::string& where);
  void CheckTravel();
  void RunMapTool();

  const ContentSet& mSet;
  ContentReport& mReport;
  std::map<int64_t, SceneMap> mMaps; // by scene id, the maps that loaded
};

} // namespace ContentCheck
