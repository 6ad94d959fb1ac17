// What starting and ending one effect costs on a pooled player against a new player object each time.
#include "bench/common/Goals.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/loop/MainLoop.h"
#include "game/Hotfix/Core/GameSound/GameSoundManager.h"
#include "game/Hotfix/GameDocument/Table/SoundTable.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

namespace {

// A resources folder with one 0.1 s clip "Sound/Pop" and its Sound row, for the whole run.
class Content {
public:
  Content() {
    mFolder = std::filesystem::temp_directory_path() / ("tarn-soundbench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(mFolder / "Sound");
    WriteWav(mFolder / "Sound" / "Pop.wav", 2205, 22050);
    Engine::Application::SetResourcesPath(mFolder);
    SoundTable::instance().Load("Sound", "[\"Pop\", \"Sound/Pop\", \"1\", \"1\"]\n");
    Engine::AudioSystem::UseNullBackend();
  }
  ~Content() {
    std::error_code ignored;
    std::filesystem::remove_all(mFolder, ignored);
  }

private:
  static void Put(std::ofstream& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
      out.put(char((value >> (8 * i)) & 0xFFU));
    }
  }
  static void WriteWav(const std::filesystem::path& file, uint32_t frames, uint32_t rate) {
    std::ofstream out(file, std::ios::binary);
    out.write("RIFF", 4);
    Put(out, 36 + frames * 2, 4);
    out.write("WAVEfmt ", 8);
    Put(out, 16, 4);
    Put(out, 1, 2);
    Put(out, 1, 2);
    Put(out, rate, 4);
    Put(out, rate * 2, 4);
    Put(out, 2, 2);
    Put(out, 16, 2);
    out.write("data", 4);
    Put(out, frames * 2, 4);
    const std::vector<char> silence(frames * 2, 0);
    out.write(silence.data(), std::streamsize(silence.size()));
  }
  std::filesystem::path mFolder;
};

Content& TheContent() {
  static Content content;
  return content;
}

// Ours: the manager takes a player of the path from its pool and gives it back when stopped.
void BM_PooledEffect(benchmark::State& state) {
  TheContent();
  Engine::MainLoop loop;
  auto* manager = loop.GetScene().CreateGameObject("GameSoundManager")->AddComponent<GameSoundManager>();
  loop.StepOneFrame();
  for (auto _ : state) {
    GameSoundInstance* player = manager->PlaySound("Pop");
    benchmark::DoNotOptimize(player);
    manager->StopSound(player);
    loop.GetScene().DestroyPending();
  }
}

// Baseline: a new player object for every effect, destroyed when it ends (its clip loads each time).
void BM_NewPlayerPerEffect(benchmark::State& state) {
  TheContent();
  Engine::MainLoop loop;
  Engine::GameObject* root = loop.GetScene().CreateGameObject("Sounds");
  loop.StepOneFrame();
  const GameSoundInfo pop("Pop", "Sound/Pop", ESoundType::audio, 1);
  for (auto _ : state) {
    auto* player = root->CreateChild("SoundInstance")->AddComponent<GameSoundInstance>();
    player->Play(pop);
    benchmark::DoNotOptimize(player);
    player->GetAudioSource()->Stop();
    Engine::GameObject::Destroy(&player->gameObject());
    loop.GetScene().DestroyPending();
  }
}

BENCHMARK(BM_PooledEffect);
BENCHMARK(BM_NewPlayerPerEffect);

} // namespace

int main(int argc, char** argv) {
  Bench::AddSpeedupGoal("pooled sound players vs a new player per effect", "BM_NewPlayerPerEffect",
                        "BM_PooledEffect", 10.0);
  return Bench::RunWithGoals(argc, argv);
}
