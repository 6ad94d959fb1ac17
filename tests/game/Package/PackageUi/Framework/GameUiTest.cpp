/*
 * Drives a GameUi manager over JSON templates written to a folder per test, and checks how views
 * are loaded, shown, ordered, hidden and removed. SetUp registers the component types, writes the
 * templates, points the resource path at them and only then builds the scene with the manager.
 * ShowView goes from id through the row in UiConfigManger to a template and a copy under the
 * manager. CountingView records the callbacks it gets, so tests can tell a reload from a repeated
 * show. The view table, resource path, safe area and device model are process-wide, so TearDown
 * puts them back.
 */
#include "game/Package/PackageUi/Framework/GameUi.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/prefab/PrefabRegistry.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiComponents.h"
#include "game/Package/AssetManager/Tarn.h"
#include "game/Package/PackageUi/Framework/ModuleViewSlot.h"
#include "game/Package/PackageUi/Framework/UiConfigManger.h"
#include "game/Package/PackageUi/Framework/UiFrameworkComponents.h"
#include "game/Package/PackageUi/Framework/UiView.h"
#include "game/Package/PackageUi/Framework/ViewIdName.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Engine::LogLevel;

// A view that counts the calls it gets from the manager.
class CountingView : public UiView {
public:
  int loads = 0;
  int shows = 0;
  int hides = 0;
  int removes = 0;
  void OnLoad() override {
    UiView::OnLoad();
    ++loads;
  }
  void OnShow() override { ++shows; }
  void OnHide() override { ++hides; }
  void OnRemove() override { ++removes; }
};

// A view whose creation step does nothing (no notch handling).
class PlainView : public UiView {
public:
  void OnCreate() override {}
};

// A template: a stretched canvas root with the view component and a stretched content child.
std::string Template(const std::string& viewType) {
  // Anchors from 0 to 1 with a zero sizeDelta fill the parent exactly, so an untouched content
  // child has both edge offsets at 0. The notch test measures from there.
  const std::string rect =
      R"({"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}})";
  std::string components = rect + R"(, {"type": "Canvas"})";
  if (!viewType.empty()) {
    // The content field refers to the child by its name, so this value and the child's name below
    // must stay equal.
    components += R"(, {"type": ")" + viewType + R"(", "fields": {"content": "Content"}})";
  }
  return R"({"name": "View", "components": [)" + components +
         R"(], "children": [{"name": "Content", "components": [)" + rect + "]}]}";
}

class GameUiTest : public ::testing::Test {
protected:
  void SetUp() override {
    Engine::Graphics::Reset();
    Engine::Canvas::SetScreenSizeOverride(Engine::Vector2{1920, 1080});
    Engine::RegisterUiComponents();
    RegisterUiFrameworkComponents();
    Engine::PrefabRegistry::RegisterType<CountingView>("CountingView", ReadUiViewFields);
    Engine::PrefabRegistry::RegisterType<PlainView>("PlainView", ReadUiViewFields);
    UiConfigManger::ResetTable();
    // A folder per test: CTest may run them side by side.
    folder = fs::path(TARN_BINARY_DIR) / "test-output" / "ui-framework" /
             ::testing::UnitTest::GetInstance()->current_test_info()->name();
    // Files left by an earlier run would make a template loadable that this run doesn't write, and
    // the MissionUi case needs its file to be absent.
    fs::remove_all(folder);
    for (const char* path :
         {"GameUi/BagUi/prefab/BagUi", "GameUi/StoreUi/prefab/StoreUi", "GameUi/SkillUi/prefab/SkillUi",
          "GameUi/BattleUi/prefab/BattleUi", "GameUi/HomeUi/prefab/HomeUi", "GameUi/BagUi/prefab/ItemTipUi",
          "GameUi/AwardUi/prefab/AwardUi", "GameUi/BattleUi/prefab/ReviveUi1"}) {
      Write(path, Template("CountingView"));
    }
    Write("GameUi/PlayerUi/prefab/PlayerUi", Template("PlainView"));
    Write("GameUi/SettingUi/prefab/SettingUi", Template("")); // no view component
    savedResources = Engine::Application::ResourcesPath();
    Engine::Application::SetResourcesPath(folder);
    // Tarn is one shared instance and the tests reuse the same template paths, so it is cleared
    // here and again in TearDown to keep one test's state from the next.
    Tarn::Instance().Clear();
    scene = std::make_unique<Engine::Scene>("Ui");
    root = scene->CreateGameObject("UiRoot");
    root->AddComponent<Engine::Canvas>();
    manager = root->AddComponent<GameUi>();
  }
  void TearDown() override {
    // The scene owns the root object and the manager, so both raw pointers dangle from here on.
    scene.reset();
    Tarn::Instance().Clear();
    Engine::Application::SetResourcesPath(savedResources);
    Engine::Application::SetSafeArea({0, 0, static_cast<float>(Engine::Application::ScreenWidth()),
                                      static_cast<float>(Engine::Application::ScreenHeight())});
    UiView::SetDeviceModelSource(nullptr);
    UiConfigManger::ResetTable();
    Engine::Canvas::SetScreenSizeOverride(std::nullopt);
  }
  void Write(const std::string& path, const std::string& text) {
    const fs::path file = folder / (path + ".json");
    fs::create_directories(file.parent_path());
    std::ofstream(file) << text;
  }
  // Gives null both when nothing was shown and when the view is of another class, so a PlainView
  // has to be fetched through manager->ShowView.
  CountingView* Show(ViewId id) { return dynamic_cast<CountingView*>(manager->ShowView(id)); }

  fs::path folder;
  fs::path savedResources;
  std::unique_ptr<Engine::Scene> scene;
  Engine::GameObject* root = nullptr;
  GameUi* manager = nullptr;
};

} // namespace

TEST_F(GameUiTest, ShowingAnIdTwiceGivesTheSameViewFromOneCopy) {
  std::vector<UiView*> shown;
  manager->OnShowViewEvent.AddListener([&](UiView* view) { shown.push_back(view); });
  CountingView* first = Show(ViewId::BagUi);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(GameUi::Instance(), manager);
  EXPECT_EQ(Show(ViewId::BagUi), first);
  EXPECT_EQ(root->ChildCount(), 1U);
  EXPECT_EQ(first->loads, 1);
  // The second call finds the loaded view, so OnLoad doesn't run again, but OnShow does and the
  // event is raised a second time.
  EXPECT_EQ(first->shows, 2);
  EXPECT_EQ(shown, (std::vector<UiView*>{first, first}));
  EXPECT_EQ(first->SelfViewId(), ViewId::BagUi);
  EXPECT_EQ(first->LayerType(), UiConfigManger::System);
  EXPECT_EQ(first->canvas->sortingLayerName, "Ui");
  // The copy sits under the manager at its origin.
  EXPECT_EQ(first->gameObject().Parent(), root);
  EXPECT_EQ(first->transform().LocalScale(), (Engine::Vector3{1, 1, 1}));
}

TEST_F(GameUiTest, SortingOrdersAreTheLayerBasePlusTenPerPosition) {
  CountingView* bag = Show(ViewId::BagUi);
  CountingView* store = Show(ViewId::StoreUi);
  CountingView* skill = Show(ViewId::SkillUi);
  CountingView* battle = Show(ViewId::BattleUi);
  CountingView* home = Show(ViewId::HomeUi);
  CountingView* tip = Show(ViewId::ItemTipUi);
  // Its result isn't needed, but it takes the position between the tip (400) and the revive view,
  // which is why the latter ends at 420.
  Show(ViewId::AwardUi);
  CountingView* revive = Show(ViewId::ReviveUi);
  const struct {
    UiView* view;
    // Bag, store and skill share the base 200 and get 200, 210 and 220. Battle at 100 and home at
    // 105 are five apart, which steps of ten can't give, so they sit in different layers.
    int order;
  } cases[] = {{bag, 200}, {store, 210}, {skill, 220}, {battle, 100}, {home, 105}, {tip, 400}, {revive, 420}};
  for (const auto& c : cases) {
    ASSERT_NE(c.view, nullptr);
    EXPECT_EQ(c.view->SortingOrder(), c.order) << static_cast<int>(c.view->SelfViewId());
  }

  // Removing the bag renumbers the rest of its layer and raises the remove event once.
  std::vector<UiView*> removed;
  manager->OnRemoveViewEvent.AddListener([&](UiView* view) { removed.push_back(view); });
  // The handle reads as empty once the object is destroyed, so it can be tested after
  // DestroyPending, when the raw pointer no longer can.
  Engine::Handle<Engine::GameObject> bagObject = &bag->gameObject();
  bag->RemoveSelf();
  // Reading the removed view is still valid here, because its object lives on until DestroyPending
  // runs.
  EXPECT_EQ(bag->removes, 1);
  EXPECT_EQ(removed, (std::vector<UiView*>{bag}));
  EXPECT_FALSE(manager->HasView(ViewId::BagUi));
  EXPECT_EQ(store->SortingOrder(), 200);
  EXPECT_EQ(skill->SortingOrder(), 210);
  scene->DestroyPending();
  EXPECT_FALSE(bagObject);

  // Removing by id raises no event; showing again loads a new copy at the end of the layer.
  manager->RemoveView(ViewId::StoreUi);
  EXPECT_EQ(removed.size(), 1U);
  EXPECT_EQ(skill->SortingOrder(), 200);
  CountingView* bagAgain = Show(ViewId::BagUi);
  ASSERT_NE(bagAgain, nullptr);
  // Skill moved down to 200 when the store left, so the new bag is second in the layer: 200 + 10.
  EXPECT_EQ(bagAgain->SortingOrder(), 210);
}

TEST_F(GameUiTest, HiddenViewsStayLoadedAndClosingLayersRemovesThem) {
  CountingView* bag = Show(ViewId::BagUi);
  CountingView* store = Show(ViewId::StoreUi);
  manager->SetLayerActive(UiConfigManger::System, false);
  EXPECT_EQ(bag->hides, 1);
  EXPECT_FALSE(bag->gameObject().ActiveSelf());
  EXPECT_TRUE(manager->HasView(ViewId::BagUi));
  // GetViewCount leaves hidden views out, so it is 0 here although HasView still finds the bag.
  EXPECT_EQ(manager->GetLayer(UiConfigManger::System)->GetViewCount(), 0);
  // Showing one view of a hidden layer wakes only that view: the same copy comes back and the
  // count goes to 1, not 2.
  EXPECT_EQ(Show(ViewId::StoreUi), store);
  EXPECT_TRUE(store->gameObject().ActiveSelf());
  EXPECT_EQ(manager->GetLayer(UiConfigManger::System)->GetViewCount(), 1);
  EXPECT_EQ(manager->GetView(ViewId::BagUi), bag);

  // No row is large, so closing the layer this way removes every view.
  manager->OptimizeCloseLayer(UiConfigManger::System);
  EXPECT_EQ(bag->removes, 1);
  EXPECT_EQ(store->removes, 1);
  EXPECT_FALSE(manager->HasView(ViewId::StoreUi));

  CountingView* battle = Show(ViewId::BattleUi);
  CountingView* tip = Show(ViewId::ItemTipUi);
  manager->CloseAllLayer();
  EXPECT_EQ(battle->removes, 1);
  EXPECT_EQ(tip->removes, 1);
  // Closing empties the layer but keeps the layer object, so GetLayer can still be dereferenced.
  EXPECT_EQ(manager->GetLayer(UiConfigManger::Dialog)->Views().size(), 0U);
  // Layers are made on first use, in that order; asking makes them too.
  EXPECT_EQ(manager->GetLayer(UiConfigManger::Story), nullptr);
  // GetLayer doesn't make a layer but HasView does, even when it answers false, so the null check
  // above has to come first.
  EXPECT_FALSE(manager->HasView(ViewId::StoryUi));
  EXPECT_NE(manager->GetLayer(UiConfigManger::Story), nullptr);
}

TEST_F(GameUiTest, ViewsThatCannotBeShownGiveNullAndSayWhyWhenItIsTheData) {
  UiConfigManger::AddConfig(
      std::make_shared<const UiConfig>(static_cast<ViewId>(3000), "", UiConfigManger::Dialog));
  // An id without a usable row gives null quietly. A row whose template has no file, or whose
  // template lacks a view component, also logs an error.
  const struct {
    ViewId id;
    const char* error; // expected error line, or null for none
  } cases[] = {
      {ViewId::None, nullptr},
      {ViewId::Max, nullptr},
      {static_cast<ViewId>(3000), nullptr}, // a row with an empty path
      {ViewId::MissionUi, "GameUi/MissionUi/prefab/MissionUi can't be loaded!!!"},
      {ViewId::SettingUi, "1100 Needs a UIView Script!!!"},
  };
  for (const auto& c : cases) {
    // A new capture for each case keeps an error logged by one from being counted in the next.
    Engine::Log::Capture capture;
    int events = 0;
    const uint64_t listener = manager->OnShowViewEvent.AddListener([&](UiView*) { ++events; });
    EXPECT_EQ(manager->ShowView(c.id), nullptr) << static_cast<int>(c.id);
    // The listener holds a reference to events, a local of this loop pass, so it must be removed
    // before the pass ends.
    manager->OnShowViewEvent.RemoveListener(listener);
    EXPECT_EQ(events, 0);
    if (c.error == nullptr) {
      EXPECT_EQ(capture.Count(LogLevel::Error), 0U) << static_cast<int>(c.id);
    } else {
      EXPECT_TRUE(capture.Contains(LogLevel::Error, c.error)) << c.error;
    }
  }
  // A row added for an id that has one is ignored; removing a row makes the id unknown.
  UiConfigManger::AddConfig(
      std::make_shared<const UiConfig>(ViewId::BagUi, "Elsewhere", UiConfigManger::Max));
  EXPECT_EQ(UiConfigManger::GetConfig(ViewId::BagUi)->pathFilename, "GameUi/BagUi/prefab/BagUi");
  UiConfigManger::RemoveConfig(ViewId::BagUi);
  EXPECT_EQ(manager->ShowView(ViewId::BagUi), nullptr);
}

TEST_F(GameUiTest, TheRecordStackRemembersWhereToReturn) {
  EXPECT_FALSE(manager->PopRecordData().has_value());
  manager->PushRecordData(ViewId::BagUi, 1);
  // Stored as a std::string on purpose: the any_cast below needs exactly the stored type, and a
  // bare literal would not match it.
  manager->PushRecordData(ViewId::StoreUi, std::string("page 2"));
  manager->SetRecordData(ViewId::SkillUi, 7);
  // SetRecordData drops the two records pushed before and leaves its own as the only one, so after
  // one more push the pops give StoreUi, then SkillUi, then nothing.
  EXPECT_EQ(manager->RecordDataCount(), 1U);
  manager->PushRecordData(ViewId::StoreUi, std::string("page 2"));
  auto top = manager->PopRecordData();
  ASSERT_TRUE(top.has_value());
  EXPECT_EQ(top->viewId, ViewId::StoreUi);
  EXPECT_EQ(std::any_cast<std::string>(top->customData), "page 2");
  EXPECT_EQ(manager->PopRecordData()->viewId, ViewId::SkillUi);
  EXPECT_FALSE(manager->PopRecordData().has_value());
}

TEST_F(GameUiTest, TheNotchLowersTheContentTopOfViewsThatRunTheBaseStep) {
  // Offset of the content's top edge from the top of its stretched area, negative when lowered.
  // For example, pivot 0.5, position -20 and sizeDelta -40 give -20 - 20 = -40, while
  // contentBottom gives -20 + 20 = 0.
  auto contentTop = [](UiView* view) {
    const Engine::RectTransform* rect = view->content->GetRectTransform();
    return rect->AnchoredPosition().y + rect->SizeDelta().y * (1.0F - rect->Pivot().y);
  };
  auto contentBottom = [](UiView* view) {
    const Engine::RectTransform* rect = view->content->GetRectTransform();
    return rect->AnchoredPosition().y - rect->SizeDelta().y * rect->Pivot().y;
  };
  // No notch on a plain screen.
  CountingView* bag = Show(ViewId::BagUi);
  EXPECT_EQ(bag->GetBangHeight(), 0);
  EXPECT_FLOAT_EQ(contentTop(bag), 0.0F);
  // A safe area 39.5 pixels short of the screen's height: its height is cut to a whole number first.
  Engine::Application::SetSafeArea({0, 0, static_cast<float>(Engine::Application::ScreenWidth()),
                                    static_cast<float>(Engine::Application::ScreenHeight()) - 39.5F});
  CountingView* store = Show(ViewId::StoreUi);
  // On a screen 1080 high the safe height 1040.5 becomes 1040, so the gap is 40 rather than 39.5.
  EXPECT_EQ(store->GetBangHeight(), 40);
  EXPECT_FLOAT_EQ(contentTop(store), -40.0F);
  EXPECT_FLOAT_EQ(contentBottom(store), 0.0F);
  // The named phone always takes 80, whatever its safe area says.
  UiView::SetDeviceModelSource([] { return std::string("HUAWEI EML-L29 (Android 10)"); });
  // The shortened safe area is still set, so -80 shows that the model's value replaces the 40 and
  // isn't added to it. A view not shown before is needed, as the offset comes from the creation
  // step.
  CountingView* skill = Show(ViewId::SkillUi);
  EXPECT_FLOAT_EQ(contentTop(skill), -80.0F);
  // A view whose creation step does nothing keeps its content where the template put it.
  UiView* player = manager->ShowView(ViewId::PlayerUi);
  ASSERT_NE(player, nullptr);
  // Both the short safe area and the phone's name are still in force here, so only the empty
  // OnCreate explains the 0.
  EXPECT_FLOAT_EQ(contentTop(player), 0.0F);
}

TEST_F(GameUiTest, AModuleKeepsItsViewUntilItRemovesIt) {
  ModuleViewSlot<CountingView> bagSlot(ViewId::BagUi);
  bool fresh = false;
  CountingView* bag = bagSlot.Show(&fresh);
  ASSERT_NE(bag, nullptr);
  EXPECT_TRUE(fresh);
  EXPECT_EQ(bagSlot.Show(&fresh), bag);
  EXPECT_FALSE(fresh);
  EXPECT_EQ(bag->shows, 1); // a held view is handed back, not shown again
  bagSlot.Remove();
  // The slot lets go of the view at once, without waiting for DestroyPending to destroy the
  // object.
  EXPECT_EQ(bagSlot.Get(), nullptr);
  EXPECT_EQ(bag->removes, 1);
  // A view of another class than expected is not kept, and not left open without a module.
  {
    Engine::Log::Capture capture;
    ModuleViewSlot<PlainView> wrong(ViewId::StoreUi);
    EXPECT_EQ(wrong.Show(&fresh), nullptr);
    EXPECT_FALSE(fresh);
    // The manager did open a CountingView for this id, and the slot had it removed again after the
    // class check failed.
    EXPECT_FALSE(manager->HasView(ViewId::StoreUi));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "is not the class its module expects"));
    ModuleViewSlot<CountingView> unknown(static_cast<ViewId>(4321));
    EXPECT_EQ(unknown.Show(&fresh), nullptr);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "view 4321 has no row in the view table"));
  }
  // Finishes off the bag and the rejected store copy, so the next slot starts from a scene without
  // them.
  scene->DestroyPending();
  // A view closed by someone else reads as gone once its object is destroyed.
  ModuleViewSlot<CountingView> storeSlot(ViewId::StoreUi);
  CountingView* store = storeSlot.Show();
  ASSERT_NE(store, nullptr);
  manager->ClearLayer(UiConfigManger::System);
  scene->DestroyPending();
  EXPECT_EQ(storeSlot.Get(), nullptr);
  // An emptied slot isn't spent: the next Show loads a new copy.
  EXPECT_NE(storeSlot.Show(), nullptr);
}

TEST(ViewIdNames, EveryViewOfTheTableHasItsNameBothWays) {
  // Runs without the fixture on the same static table, so it depends on GameUiTest putting the
  // rows back after changing them.
  size_t rows = 0;
  // Walks the plain numbers up to Max, since the enum has gaps; a number without a row gives null
  // and isn't counted.
  for (int32_t value = 0; value <= static_cast<int32_t>(ViewId::Max); ++value) {
    if (UiConfigManger::GetConfig(static_cast<ViewId>(value)) != nullptr) {
      ++rows;
    }
  }
  // Equal counts, together with the row check in the loop below, mean that no row lacks a name,
  // provided no id is listed twice.
  EXPECT_EQ(AllViewIds().size(), rows);
  for (const ViewId id : AllViewIds()) {
    ASSERT_NE(UiConfigManger::GetConfig(id), nullptr) << ViewIdName(id);
    const std::string_view name = ViewIdName(id);
    ASSERT_FALSE(name.empty()) << static_cast<int32_t>(id);
    EXPECT_EQ(ViewIdFromName(name), id) << name;
    // The template's file is named after the view, except the two the table names otherwise.
    const std::string& path = UiConfigManger::GetConfig(id)->pathFilename;
    if (id != ViewId::Updater && id != ViewId::ReviveUi) {
      EXPECT_TRUE(path.ends_with("/" + std::string(name))) << path;
    }
  }
  EXPECT_EQ(ViewIdName(ViewId::LoadingUi), "LoadingUi");
  EXPECT_EQ(ViewIdFromName("MessageBoxUi"), ViewId::MessageBoxUi);
  // The lookup is exact: another case, a trailing space or a shortened name finds nothing, and
  // None and Max are enum values but not views.
  for (const std::string_view unknown : {"None", "Max", "", "messageboxui", "MessageBoxUi ", "Loading"}) {
    EXPECT_FALSE(ViewIdFromName(unknown)) << "\"" << unknown << "\"";
  }
  EXPECT_TRUE(ViewIdName(ViewId::None).empty());
  EXPECT_TRUE(ViewIdName(ViewId::Max).empty());
  EXPECT_TRUE(ViewIdName(static_cast<ViewId>(1234)).empty());
}
