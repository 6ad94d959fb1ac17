#include "bench/common/Goals.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiSystem.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using namespace Engine;

// A screen like the battle screen: 12 panels of 12 buttons, each a framed image with an icon.
struct Hud {
  Scene scene{"Hud"};
  std::vector<Rect> rects; // every element's screen rectangle, for the baseline

  Hud() {
    Canvas::SetScreenSizeOverride(Vector2{1920, 1080});
    GameObject* root = scene.CreateGameObject("Canvas");
    root->AddRectTransform();
    root->AddComponent<CanvasScaler>();
    Canvas* canvas = root->AddComponent<Canvas>();
    for (int p = 0; p < 12; ++p) {
      GameObject* panel = root->CreateChild("Panel");
      RectTransform& rect = panel->AddRectTransform();
      rect.SetSizeDelta({600, 300});
      rect.SetAnchoredPosition(
          {static_cast<float>(p % 4) * 450 - 700, static_cast<float>(p / 4) * 320 - 320});
      panel->AddComponent<Image>();
      for (int b = 0; b < 12; ++b) {
        GameObject* button = panel->CreateChild("Button");
        RectTransform& buttonRect = button->AddRectTransform();
        buttonRect.SetSizeDelta({80, 80});
        buttonRect.SetAnchoredPosition(
            {static_cast<float>(b % 6) * 90 - 225, static_cast<float>(b / 6) * 90 - 45});
        button->AddComponent<Image>();
        GameObject* icon = button->CreateChild("Icon");
        icon->AddRectTransform().SetSizeDelta({60, 60});
        icon->AddComponent<Image>();
      }
    }
    std::vector<UiGraphicEntry> entries;
    UiSystem::Collect(*canvas, entries);
    for (const auto& entry : entries) {
      rects.push_back(entry.screenRect);
    }
  }
  ~Hud() { Canvas::SetScreenSizeOverride(std::nullopt); }
};

// Baseline: the same rectangles issued straight to the overlay.
void BM_HudDrawnDirectly(benchmark::State& state) {
  Graphics::Reset();
  Hud hud;
  for (auto _ : state) {
    for (const Rect& rect : hud.rects) {
      Graphics::DrawRect(rect, Color::White(), Graphics::OverlayLayer, 0);
    }
    Graphics::RenderFrame();
  }
  state.counters["elements"] = static_cast<double>(hud.rects.size());
}
BENCHMARK(BM_HudDrawnDirectly);

// Ours: the canvas pass lays every element out from its anchors and draws it.
void BM_HudDrawnByCanvas(benchmark::State& state) {
  Graphics::Reset();
  Hud hud;
  for (auto _ : state) {
    UiSystem::DrawCanvases();
    Graphics::RenderFrame();
  }
}
BENCHMARK(BM_HudDrawnByCanvas);

// One pointer's question per frame: what lies under it.
void BM_HudRaycast(benchmark::State& state) {
  Graphics::Reset();
  Hud hud;
  for (auto _ : state) {
    benchmark::DoNotOptimize(UiSystem::RaycastAll({700, 500}));
  }
}
BENCHMARK(BM_HudRaycast);

} // namespace

int main(int argc, char** argv) {
  Bench::AddSlowdownGoal("ui_canvas_draw_vs_direct", "BM_HudDrawnByCanvas", "BM_HudDrawnDirectly", 4.0);
  return Bench::RunWithGoals(argc, argv);
}
