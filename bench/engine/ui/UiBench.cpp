#include "bench/common/Goals.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

using namespace Engine;

// A screen the size of the battle screen: a dozen panels (bars, the skill bar, the map corner,
// the log's frame…), twenty buttons with an icon and a caption each, and a log of ten lines.
struct BattleHud {
  struct Label {
    std::string text;
    Vector2 topLeft; // where the canvas drew its first line, screen pixels
    int pixelSize;
    Color color;
  };

  Scene scene{"Hud"};
  std::vector<Rect> rects;   // every image's screen rectangle, for the baseline
  std::vector<Label> labels; // every text, for the baseline

  BattleHud() {
    Canvas::SetScreenSizeOverride(Vector2{1920, 1080});
    GameObject* root = scene.CreateGameObject("Canvas");
    root->AddRectTransform();
    root->AddComponent<CanvasScaler>();
    Canvas* canvas = root->AddComponent<Canvas>();
    for (int p = 0; p < 12; ++p) {
      Add(root, "Panel", {300, 160},
          {static_cast<float>(p % 6) * 310 - 775, static_cast<float>(p / 6) * 700 - 350});
    }
    for (int b = 0; b < 20; ++b) {
      GameObject* button =
          Add(root, "Button", {120, 120},
              {static_cast<float>(b % 10) * 130 - 585, static_cast<float>(b / 10) * 130 - 100});
      Add(button, "Icon", {96, 96}, {});
      AddText(button, "Caption", {120, 36}, {0, -42}, b % 2 == 0 ? "技能" : "药水", 24);
    }
    GameObject* log = Add(root, "Log", {700, 320}, {560, -300});
    for (int line = 0; line < 10; ++line) {
      AddText(log, "Line", {680, 30}, {0, 140 - static_cast<float>(line) * 31},
              "你击败了史莱姆，获得金币×" + std::to_string(12 + line) + "、经验×35", 24);
    }
    std::vector<UiGraphicEntry> entries;
    UiSystem::Collect(*canvas, entries);
    for (const auto& entry : entries) {
      if (const auto* text = dynamic_cast<const Text*>(entry.graphic)) {
        labels.push_back(
            {text->text(), {entry.screenRect.x, entry.screenRect.y}, text->FontSize(), text->color});
      } else {
        rects.push_back(entry.screenRect);
      }
    }
  }
  ~BattleHud() { Canvas::SetScreenSizeOverride(std::nullopt); }

  static GameObject* Add(GameObject* parent, const char* name, Vector2 size, Vector2 position) {
    GameObject* object = parent->CreateChild(name);
    RectTransform& rect = object->AddRectTransform();
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    object->AddComponent<Image>();
    return object;
  }
  static void AddText(GameObject* parent, const char* name, Vector2 size, Vector2 position,
                      const std::string& text, int fontSize) {
    GameObject* object = parent->CreateChild(name);
    RectTransform& rect = object->AddRectTransform();
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    Text* label = object->AddComponent<Text>();
    label->SetText(text);
    label->SetFontSize(fontSize);
  }
};

// Baseline: the same rectangles and the same texts issued straight to the overlay.
void BM_HudDrawnDirectly(benchmark::State& state) {
  Graphics::Reset();
  BattleHud hud;
  for (auto _ : state) {
    for (const Rect& rect : hud.rects) {
      Graphics::DrawRect(rect, Color::White(), Graphics::OverlayLayer, 0);
    }
    for (const BattleHud::Label& label : hud.labels) {
      Graphics::DrawText(label.text, label.topLeft, label.pixelSize, label.color, Graphics::OverlayLayer, 0);
    }
    Graphics::RenderFrame();
  }
  state.counters["images"] = static_cast<double>(hud.rects.size());
  state.counters["texts"] = static_cast<double>(hud.labels.size());
}
BENCHMARK(BM_HudDrawnDirectly);

// Ours: the canvas pass lays every element out from its anchors, lays the texts out and draws.
void BM_HudDrawnByCanvas(benchmark::State& state) {
  Graphics::Reset();
  BattleHud hud;
  for (auto _ : state) {
    UiSystem::DrawCanvases();
    Graphics::RenderFrame();
  }
}
BENCHMARK(BM_HudDrawnByCanvas);

// One pointer's question per frame: what lies under it.
void BM_HudRaycast(benchmark::State& state) {
  Graphics::Reset();
  BattleHud hud;
  for (auto _ : state) {
    benchmark::DoNotOptimize(UiSystem::RaycastAll({700, 500}));
  }
}
BENCHMARK(BM_HudRaycast);

} // namespace

int main(int argc, char** argv) {
  Bench::AddSlowdownGoal("ui_canvas_draw_vs_direct", "BM_HudDrawnByCanvas", "BM_HudDrawnDirectly", 3.0);
  return Bench::RunWithGoals(argc, argv);
}
