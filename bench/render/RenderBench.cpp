// 2,000 sprites of one atlas drawn offscreen at 1920 × 1080: through the game's renderer
// (sprite renderer components, camera, draw list sort and submit) against the same quads
// handed straight to SDL_RenderCopy.
#include "bench/common/Goals.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace {

// Draws one random layout of sprites in two ways and compares the wall time per frame. WriteAtlas
// makes the picture and its frame list, and Placements gives both benchmarks the same layout. The
// plain side computes its rectangles before the loop and times only SDL calls; the engine side
// builds a scene first and times only RenderFrame. Graphics holds its backend globally, so the
// engine side sets it before building the scene and clears it once the scene is gone.
constexpr int SpriteCount = 2000;
constexpr int FrameSize = 64;
constexpr int FramesPerRow = 8; // an atlas of 8 × 4 frames

// Writes the atlas (a 512 × 256 PNG with 32 coloured, partly transparent frames) and returns its JSON.
std::filesystem::path WriteAtlas() {
  const auto folder = std::filesystem::temp_directory_path() / "tarn-bench-render";
  std::filesystem::create_directories(folder);
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, FrameSize * FramesPerRow, FrameSize * 4, 32, SDL_PIXELFORMAT_RGBA32);
  // Zero is fully transparent, so whatever the bodies below leave uncovered stays see-through.
  SDL_FillRect(surface, nullptr, 0);
  std::string frames;
  for (int i = 0; i < FramesPerRow * 4; ++i) {
    // Frames fill the atlas row by row: i = 13 is column 5, row 1, so x = 320 and y = 64.
    const int x = (i % FramesPerRow) * FrameSize;
    const int y = (i / FramesPerRow) * FrameSize;
    const SDL_Rect body{x + 8, y + 4, FrameSize - 16, FrameSize - 8};
    // The colours stay within a byte up to the last frame: i = 31 gives red 226 and green 45.
    SDL_FillRect(surface, &body,
                 SDL_MapRGBA(surface->format, static_cast<Uint8>(40 + i * 6), static_cast<Uint8>(200 - i * 5),
                             120, 255));
    frames += (i ? "," : "") + std::string(R"({"name":"f)") + std::to_string(i) + R"(","x":)" +
              std::to_string(x) + R"(,"y":)" + std::to_string(y) +
              R"(,"w":64,"h":64,"pivotX":0.5,"pivotY":0})";
  }
  IMG_SavePNG(surface, (folder / "bench.png").string().c_str());
  SDL_FreeSurface(surface);
  // The unnamed stream closes at the end of this statement, so the JSON is complete before its
  // path is returned.
  std::ofstream(folder / "bench.json")
      << R"({"image":"bench.png","pixelsPerUnit":100,"frames":[)" << frames << "]}";
  return folder / "bench.json";
}

struct Placement {
  float x; // world units, the camera sees 0 … 19.2 by 0 … 10.8
  float y;
  int frame;
};

std::vector<Placement> Placements() {
  // The fixed seed repeats the same sequence on every call, which is what makes the two benchmarks
  // comparable.
  std::mt19937 random(12345);
  // A sprite measures 0.64 units with its pivot at the bottom centre, so all stay in view: tops
  // reach at most 10.74 of 10.8, and sides overhang by at most 0.02.
  std::uniform_real_distribution<float> x(0.3F, 18.9F);
  std::uniform_real_distribution<float> y(0.0F, 10.1F);
  std::uniform_int_distribution<int> frame(0, FramesPerRow * 4 - 1);
  std::vector<Placement> placements;
  for (int i = 0; i < SpriteCount; ++i) {
    placements.push_back({x(random), y(random), frame(random)});
  }
  return placements;
}

void BM_PlainSdlRenderCopy(benchmark::State& state) {
  Engine::OffscreenTarget target(1920, 1080);
  // Declared after the target, so the atlas is released before the renderer that its texture was
  // made for.
  auto atlas = Engine::SpriteAtlas::Load(WriteAtlas(), *target.Backend());
  SDL_Renderer* renderer = target.Backend()->Native();
  SDL_Texture* texture = atlas->GetTexture()->Native();
  struct Quad {
    SDL_Rect src;
    SDL_FRect dst;
  };
  std::vector<Quad> quads;
  for (const Placement& p : Placements()) {
    // Frame 13 at (5, 2) reads from (320, 64) and lands at (468, 816): 500 − 32 across, and 1080 −
    // 200 − 64 down, because world y points up and screen y down.
    const int fx = (p.frame % FramesPerRow) * FrameSize;
    const int fy = (p.frame / FramesPerRow) * FrameSize;
    // The same screen rectangle the camera gives: pivot at the bottom centre, 100 px per unit.
    quads.push_back(
        {{fx, fy, FrameSize, FrameSize},
         {p.x * 100.0F - FrameSize / 2.0F, 1080.0F - p.y * 100.0F - FrameSize, FrameSize, FrameSize}});
  }
  for (auto _ : state) {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    for (const Quad& q : quads) {
      SDL_RenderCopyF(renderer, texture, &q.src, &q.dst);
    }
    // SDL may queue the copies until now, so presenting has to be inside the timed loop for their
    // cost to count.
    SDL_RenderPresent(renderer);
  }
  state.SetItemsProcessed(state.iterations() * SpriteCount);
}

void BM_OurRenderer(benchmark::State& state) {
  Engine::OffscreenTarget target(1920, 1080);
  Engine::Graphics::Reset();
  Engine::Graphics::SetBackend(target.Backend());
  auto atlas = Engine::SpriteAtlas::Load(WriteAtlas(), *target.Backend());
  {
    // The inner block destroys the scene, with its camera and sprites, while the backend is still
    // set.
    Engine::Scene scene;
    Engine::GameObject* camera = scene.CreateGameObject("Camera");
    // The middle of the 19.2 by 10.8 view. No size is set, so that view rests on the camera's
    // default.
    camera->transform().SetPosition({9.6F, 5.4F, -10.0F});
    camera->AddComponent<Engine::Camera>();
    for (const Placement& p : Placements()) {
      Engine::GameObject* object = scene.CreateGameObject("Sprite");
      object->transform().SetPosition({p.x, p.y, 0.0F});
      // The name must match one written into the JSON by WriteAtlas, f0 to f31.
      object->AddComponent<Engine::SpriteRenderer>()->SetFrame(atlas, "f" + std::to_string(p.frame));
    }
    for (auto _ : state) {
      Engine::Graphics::RenderFrame();
    }
    // The scene does not change between frames, so the last one speaks for all. A frame with
    // sprites left out would make the time meaningless, hence the error.
    if (Engine::Graphics::LastFrameStats().items != SpriteCount) {
      state.SkipWithError("not every sprite was drawn");
    }
  }
  Engine::Graphics::SetBackend(nullptr);
  Engine::Graphics::Reset();
  state.SetItemsProcessed(state.iterations() * SpriteCount);
}

BENCHMARK(BM_PlainSdlRenderCopy)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_OurRenderer)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
  Bench::AddSlowdownGoal("render-vs-sdl", "BM_OurRenderer/real_time", "BM_PlainSdlRenderCopy/real_time", 1.3);
  return Bench::RunWithGoals(argc, argv);
}
