#pragma once

#include "app/tools/contentcheck/core/ContentReport.h"
#include "game/Package/PackageUi/Framework/ViewId.h"

#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace Engine {
class GameObject;
}

namespace ContentCheck {

class PrefabRules;

// The interface templates: every view-table row's template (a readable prefab JSON under the
// resources folder) and the floating tips' template. A template must parse, build with the
// game's own component readers without a logged error (unknown types, object paths that name no
// object or an object without the component), give its view everything the view cannot work
// without (UiView::MissingFields), and, with the generated art, name only sprites that exist.
// Every object that takes a press is at least 96 × 96 design units and every text at least 24.
// A missing template is an error for the views whose screens exist (RequiredViews), nothing for
// the others.
class ViewTemplateRules {
public:
  ViewTemplateRules(std::filesystem::path resourcesRoot, std::filesystem::path generatedRoot,
                    ContentReport& report)
      : mResources(std::move(resourcesRoot)), mGenerated(std::move(generatedRoot)), mReport(report) {}
  void Run();

  static constexpr float DesignWidth = 1920.0F;
  static constexpr float DesignHeight = 1080.0F;
  static constexpr float MinTouchSize = 96.0F;
  static constexpr int MinFontSize = 24;

  // The views whose screens are built: each must ship its template. A new screen adds its id.
  static const std::vector<ViewId>& RequiredViews();

private:
  void CheckTemplate(const std::string& assetPath, bool isView);
  void CheckSizes(const Engine::GameObject& object, const std::string& where, const std::string& path);
  static void CollectInlineTrees(const nlohmann::json& value, std::vector<const nlohmann::json*>& trees);
  void CheckSprites(const nlohmann::json& object, const std::string& where, PrefabRules& frames);

  std::filesystem::path mResources;
  std::filesystem::path mGenerated;
  ContentReport& mReport;
};

} // namespace ContentCheck
