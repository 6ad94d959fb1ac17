/*
 * Checks the interface templates by reading each one's JSON and then building it with the engine's
 * own prefab code in a throwaway scene. Run picks the templates from the view table, adds the
 * floating tips' template and hands each to CheckTemplate. There, cheap file and JSON checks come
 * first and end the check early; the built objects are then measured and the captured log is
 * turned into findings. Building depends on process-wide engine state (the resources path and the
 * resource reader), which is switched for one template and put back afterwards, so templates must
 * be checked one at a time.
 */
#include "app/tools/contentcheck/core/ViewTemplateRules.h"

#include "app/tools/contentcheck/core/JsonFields.h"
#include "app/tools/contentcheck/core/PrefabRules.h"
#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/prefab/Instantiate.h"
#include "engine/prefab/Prefab.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvents.h"
#include "game/Hotfix/GameUi/GameUiRoot/InterfaceRoot.h"
#include "game/Hotfix/GameUi/GameUiRoot/ViewRegistry.h"
#include "game/Package/PackageUi/Framework/UiConfigManger.h"
#include "game/Package/PackageUi/Framework/UiView.h"
#include "game/Package/PackageUi/Framework/ViewIdName.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace ContentCheck {

namespace {

// While templates are built against the generated art, what they load by path (row templates,
// nested prefabs) is looked up in the generated folder first and then in the content folder, as
// the staged game finds both in one folder.
class LayeredReader {
public:
  // Without generated art no reader is installed and the engine's own lookup stays in place. The
  // lambda captures both paths by value because the engine keeps it after this constructor has
  // returned.
  LayeredReader(const std::filesystem::path& generated, const std::filesystem::path& resources) {
    if (generated.empty()) {
      return;
    }
    mInstalled = true;
    Engine::Resources::SetReader(
        [generated, resources](std::string_view assetPath, Engine::ResourceKind kind) {
          // Resolve and ReadFile work from the application's resources path, so each root is tried
          // by pointing that path at it. The path in force before is put back once the search
          // ends, found or not.
          const std::filesystem::path current = Engine::Application::ResourcesPath();
          std::optional<Engine::Resources::Bytes> bytes;
          for (const std::filesystem::path& root : {generated, resources}) {
            Engine::Application::SetResourcesPath(root);
            if (Engine::Resources::Resolve(assetPath, kind).has_value()) {
              bytes = Engine::Resources::ReadFile(assetPath, kind);
              break;
            }
          }
          Engine::Application::SetResourcesPath(current);
          // This line starts with "Resource", not with the "prefab" prefix CheckTemplate filters
          // on, so a file missing here does not become a finding by itself.
          if (!bytes.has_value()) {
            Engine::Log::ErrorF("Resource \"{}\" not found under {} nor {}", assetPath, generated.string(),
                                resources.string());
          }
          return bytes;
        });
  }
  ~LayeredReader() {
    // Clears the reader only if this object set one. It does not bring back an earlier reader, so
    // two of these must not overlap.
    if (mInstalled) {
      Engine::Resources::SetReader({});
    }
  }
  // A copy's destructor would take the reader away while the original still needs it.
  LayeredReader(const LayeredReader&) = delete;
  LayeredReader& operator=(const LayeredReader&) = delete;

private:
  bool mInstalled = false;
};

} // namespace

const std::vector<ViewId>& ViewTemplateRules::RequiredViews() {
  // Built on the first call and kept for the program's life, so the returned reference stays
  // valid.
  static const std::vector<ViewId> views{
      ViewId::MessageBoxUi, ViewId::AgreementUi, ViewId::LogoUi,         ViewId::LoginUi,    ViewId::NoticeUi,
      ViewId::AgeNoticeUi,  ViewId::LoadingUi,   ViewId::ColorLoadingUi, ViewId::GameInfoUi, ViewId::DebugUi,
      ViewId::BattleUi,     ViewId::ReviveUi,    ViewId::SettingUi,      ViewId::QRCodeUi,   ViewId::AwardUi,
      ViewId::SkillUi,      ViewId::MissionUi,   ViewId::TransferUi,     ViewId::DialogueUi,
  };
  return views;
}

void ViewTemplateRules::Run() {
  // Must come before any template is built, so that the prefab parser knows the view types the
  // templates name.
  RegisterAllViewComponents();
  for (const ViewId id : AllViewIds()) {
    const auto config = UiConfigManger::GetConfig(id);
    const bool required =
        std::find(RequiredViews().begin(), RequiredViews().end(), id) != RequiredViews().end();
    // An absent row, an empty path or an absent file is an error only for a required view. A view
    // that is not required but has a template is still checked in full.
    if (config == nullptr || config->pathFilename.empty()) {
      if (required) {
        mReport.Error(std::string(ViewIdName(id)),
                      "the view has no row with a template path in the view table");
      }
      continue;
    }
    if (!std::filesystem::exists(mResources / (config->pathFilename + ".json"))) {
      if (required) {
        mReport.Error(config->pathFilename + ".json",
                      fmt::format("{} has no template; its screen cannot open", ViewIdName(id)));
      }
      continue;
    }
    CheckTemplate(config->pathFilename, true);
  }
  // The tips have no row in the view table, so their path comes from InterfaceRoot. They are
  // checked with isView false, which drops the demand for a UiView on the root.
  if (std::filesystem::exists(mResources / (std::string(InterfaceRoot::MessageTipPath) + ".json"))) {
    CheckTemplate(InterfaceRoot::MessageTipPath, false);
  } else {
    mReport.Error(std::string(InterfaceRoot::MessageTipPath) + ".json", "the floating tips have no template");
  }
}

void ViewTemplateRules::CheckTemplate(const std::string& assetPath, bool isView) {
  const std::string where = assetPath + ".json";
  std::error_code error;
  const std::filesystem::path path = mResources / where;
  // Run has only asked whether the path exists, which a folder named like a template would also
  // satisfy.
  if (!std::filesystem::is_regular_file(path, error)) {
    mReport.Error(where, "not a regular file");
    return;
  }
  // The size is tested before the file is read, so an oversized file never gets loaded into
  // memory.
  if (const auto bytes = std::filesystem::file_size(path, error); error || bytes > Engine::Prefab::MaxBytes) {
    mReport.Error(
        where, fmt::format("larger than a prefab may be ({} bytes at the most)", Engine::Prefab::MaxBytes));
    return;
  }
  std::ifstream file(path, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  nlohmann::json json;
  try {
    json = nlohmann::json::parse(text.str());
  } catch (const nlohmann::json::parse_error& error) {
    mReport.Error(where, fmt::format("not readable JSON: {}", error.what()));
    return;
  }
  // The sprite check works on the raw JSON, so it also covers inline templates and does not depend
  // on the build below succeeding.
  if (!mGenerated.empty()) {
    PrefabRules frames(mGenerated, mReport);
    CheckSprites(json, where, frames);
  }

  // Built as the game builds it, under an inactive parent so that no component wakes: what the
  // readers and the path bindings log is what the game would log on opening it.
  Engine::Log::Capture log;
  // Nothing between here and the restoring call below returns early. A return added in between
  // must put the path back too, or the templates that follow would be built against the wrong
  // folder.
  const std::filesystem::path savedResources = Engine::Application::ResourcesPath();
  Engine::Application::SetResourcesPath(mGenerated.empty() ? mResources : mGenerated);
  // Needs a name: an unnamed temporary would be destroyed at the end of its own statement and the
  // build would run without the layered lookup. Being declared outside the block, it also outlives
  // the scene.
  const LayeredReader layered(mGenerated, mResources);
  {
    Engine::Scene scene("ContentCheck");
    // The design screen: a stretched template takes 1920 × 1080 units, as under the game's root.
    Engine::GameObject* parent = scene.CreateGameObject("Templates");
    parent->AddRectTransform().SetSizeDelta({DesignWidth, DesignHeight});
    parent->SetActive(false);
    const auto prefab = Engine::Prefab::Parse(text.str(), assetPath);
    Engine::GameObject* copy = prefab != nullptr ? Engine::Instantiate(*prefab, parent, &scene) : nullptr;
    // Inline templates (recycled rows, tips) are built only when used: build each here too.
    std::vector<const nlohmann::json*> trees;
    // The collected pointers point into json, which must stay alive and unchanged until the loop
    // below has finished.
    CollectInlineTrees(json, trees);
    for (const nlohmann::json* tree : trees) {
      if (const auto inlinePrefab =
              Engine::Prefab::Parse(tree->dump(), assetPath + "#" + StringField(*tree, "name"))) {
        if (Engine::GameObject* row = Engine::Instantiate(*inlinePrefab, parent, &scene)) {
          CheckSizes(*row, where, row->Name());
        }
      }
    }
    // A failed parse or build leaves copy null. The size and view checks are then skipped, and the
    // errors logged on the way are reported from the log below.
    if (copy != nullptr) {
      CheckSizes(*copy, where, copy->Name());
    }
    if (copy != nullptr && isView) {
      const auto* view = copy->GetComponent<UiView>();
      if (view == nullptr) {
        mReport.Error(where, "the root has no view component (a type derived from UiView)");
      } else if (const std::string missing = view->MissingFields(); !missing.empty()) {
        mReport.Error(where,
                      fmt::format("the view cannot work without {}; the template does not give it", missing));
      }
    }
  }
  Engine::Application::SetResourcesPath(savedResources);
  // The prefab room names the template in each of its lines; the atlases' own loading (checked
  // above against the generated art) is left out.
  const std::string prefix = "prefab " + assetPath;
  // The scene is already gone here, so lines logged while it was torn down are included. Only
  // errors are taken over; warnings are dropped.
  for (const Engine::Log::Line& line : log.Lines()) {
    if (line.level == Engine::LogLevel::Error && line.text.starts_with(prefix)) {
      mReport.Error(where, line.text);
    }
  }
}

// What a finger and an eye need on a phone, in design units: every object that takes a press at
// least MinTouchSize on each side, every text at least MinFontSize.
void ViewTemplateRules::CheckSizes(const Engine::GameObject& object, const std::string& where,
                                   const std::string& path) {
  if (const Engine::RectTransform* rect = object.GetRectTransform()) {
    // The rect is in the object's own units, so it is multiplied by the scale of the whole parent
    // chain; abs keeps a mirrored object's size positive. A button 120 units wide under a scale of
    // 0.5 counts as 60 and is reported, while 200 under -0.5 counts as 100 and passes.
    const Engine::Vector3 scale = object.transform().LossyScale();
    const float width = rect->GetRect().width * std::abs(scale.x);
    const float height = rect->GetRect().height * std::abs(scale.y);
    bool takesPress = false;
    // Any component that implements one of the two pointer interfaces makes the object pressable,
    // so new button types are covered without being listed here.
    for (const Engine::Component* component : object.GetComponents<Engine::Component>()) {
      takesPress = takesPress || dynamic_cast<const Engine::IPointerDownHandler*>(component) != nullptr ||
                   dynamic_cast<const Engine::IPointerClickHandler*>(component) != nullptr;
    }
    if (takesPress && (width < MinTouchSize || height < MinTouchSize)) {
      mReport.Error(
          where, fmt::format(
                     "\"{}\" takes presses on {:.0f} × {:.0f} units; a finger needs at least {:.0f} × {:.0f}",
                     path, width, height, MinTouchSize, MinTouchSize));
    }
  }
  for (const Engine::Text* text : object.GetComponents<Engine::Text>()) {
    if (text->FontSize() < MinFontSize) {
      mReport.Error(where, fmt::format("\"{}\" writes at {} units; phone texts need at least {}", path,
                                       text->FontSize(), MinFontSize));
    }
  }
  // Goes through the whole subtree without asking whether a child is active, and the path grows
  // with each level, as in "Root/Panel/Close", so a finding leads to the exact object.
  for (size_t i = 0; i < object.ChildCount(); ++i) {
    const Engine::GameObject& child = *object.GetChild(i);
    CheckSizes(child, where, path + "/" + child.Name());
  }
}

void ViewTemplateRules::CollectInlineTrees(const nlohmann::json& value,
                                           std::vector<const nlohmann::json*>& trees) {
  if (value.is_object()) {
    for (const auto& [key, member] : value.items()) {
      // Recursion goes on into a collected tree as well, so a template nested in another is
      // collected on its own after the outer one and built separately. A "tree" that is not an
      // object is not collected.
      if (key == "tree" && member.is_object()) {
        trees.push_back(&member);
      }
      CollectInlineTrees(member, trees);
    }
  } else if (value.is_array()) {
    for (const auto& member : value) {
      CollectInlineTrees(member, trees);
    }
  }
}

// Every object of the tree, inline templates ("tree") included: each image's atlas and frame.
void ViewTemplateRules::CheckSprites(const nlohmann::json& object, const std::string& where,
                                     PrefabRules& frames) {
  if (object.is_object()) {
    const std::string atlas = StringField(object, "atlas");
    const std::string sprite = StringField(object, "sprite");
    // Both names must stand in the same JSON object; with only one of them there is no frame to
    // look up.
    if (!atlas.empty() && !sprite.empty()) {
      frames.RequireFrame(atlas, sprite, where);
    }
    // Descends into every member whatever its key, which is how children, components and inline
    // templates are reached without knowing the prefab layout. Plain values end the recursion.
    for (const auto& [key, value] : object.items()) {
      CheckSprites(value, where, frames);
    }
  } else if (object.is_array()) {
    for (const auto& value : object) {
      CheckSprites(value, where, frames);
    }
  }
}

} // namespace ContentCheck
