#pragma once

#include "engine/audio/AudioSystem.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/loop/MainLoop.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/Hotfix/Core/GameSound/GameSoundManager.h"
#include "game/Hotfix/GameDocument/Table/SoundTable.h"
#include "game/Package/AssetManager/Tarn.h"
#include "tests/engine/audio/WavWriter.h"
#include "tests/engine/prefs/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

// A sound manager on the virtual clock (frames of 1/100 s) and the silent backend, over a
// resources folder of short clips and a Sound table of them:
//   "Pop"   effect, plays once, 0.25 s        "Twice" effect, plays twice, 0.25 s clip
//   "Hum"   effect, loops                     "TownMusic", "FieldMusic"  music, loop, 0.5 s clips
//   "Ghost" effect whose clip file is missing "Sting"  music played once, 0.25 s
class SoundFixture : public testing::Test {
protected:
  static constexpr float ClipLength = 0.25F; // the effects' clip
  static constexpr float MusicLength = 0.5F; // the music clips
  static constexpr int FramesPerClip = 25;   // frames of 0.01 s in ClipLength

  void SetUp() override {
    Engine::AudioSystem::UseNullBackend();
    mOldResources = Engine::Application::ResourcesPath();
    Engine::Application::SetResourcesPath(mResources.Path());
    Engine::Application::SetPersistentDataPath(mPersistent.Path());
    Engine::PlayerPrefs::Reload();
    Tarn::Instance().Clear();
    std::filesystem::create_directories(mResources.Path() / "Sound");
    WriteClip("Sound/Pop", ClipLength);
    WriteClip("Sound/Town", MusicLength);
    WriteClip("Sound/Field", MusicLength);
    SoundTable::instance().Load("Sound", R"(["", "PathFileName", "SoundType", "PlayCount"]
["Pop", "Sound/Pop", "1", "1"]
["Twice", "Sound/Pop", "1", "2"]
["Hum", "Sound/Pop", "1", "-1"]
["Ghost", "Sound/Ghost", "1", "1"]
["TownMusic", "Sound/Town", "0", "-1"]
["FieldMusic", "Sound/Field", "0", "-1"]
["Sting", "Sound/Pop", "0", "1"]
)");
  }

  void TearDown() override {
    mLoop.reset();
    Tarn::Instance().Clear();
    Engine::PlayerPrefs::Reload();
    Engine::Application::SetResourcesPath(mOldResources);
  }

  // Makes the manager and runs its first frame (where it reads the volumes).
  GameSoundManager& MakeManager() {
    mLoop = std::make_unique<Engine::MainLoop>(Engine::MainLoop::Clock::Virtual, 0.01);
    Engine::GameObject* object = mLoop->GetScene().CreateGameObject("GameSoundManager");
    mManager = object->AddComponent<GameSoundManager>();
    mLoop->StepOneFrame();
    return *mManager;
  }

  void WriteClip(const std::string& assetPath, float seconds) {
    WavWriter wav;
    wav.Silence(size_t(seconds * float(wav.frequency) + 0.5F));
    WriteFile(assetPath + ".wav", wav.Bytes());
  }
  void WriteFile(const std::string& relative, const std::vector<uint8_t>& bytes) {
    std::ofstream out(mResources.Path() / relative, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  }

  void Run(int frames) { mLoop->RunFrames(frames); }

  static bool Sounding(const GameSoundInstance* player) {
    return player != nullptr && player->gameObject().ActiveSelf() && player->GetAudioSource()->IsPlaying();
  }
  size_t PlayerObjectCount() const { return mManager->gameObject().ChildCount(); }

  TempFolder mResources;
  TempFolder mPersistent;
  std::filesystem::path mOldResources;
  std::unique_ptr<Engine::MainLoop> mLoop;
  GameSoundManager* mManager = nullptr;
};
