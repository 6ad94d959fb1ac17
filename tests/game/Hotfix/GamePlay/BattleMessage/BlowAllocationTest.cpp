#include "engine/core/Random.h"
#include "game/Hotfix/GameDocument/Table/PropertyItemTable.h"
#include "game/Hotfix/GamePlay/Actor/GamePlayPresentation.h"
#include "game/Hotfix/GamePlay/Component/BulletComponent.h"
#include "game/Hotfix/GamePlay/Component/ModelComponent.h"
#include "tests/game/Hotfix/GamePlay/Support/Fighters.h"
#include "tests/game/Hotfix/GamePlay/Support/TestWorld.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

// Every allocation of this test binary passes here; only the measured window counts them. The
// replacements pair malloc with free themselves, which the compiler cannot see across them.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
namespace {
std::atomic<bool> gCounting{false};
std::atomic<long> gAllocations{0};
} // namespace

// The address sanitizer keeps its own allocator; its build leaves the count to the plain build.
#if !defined(__SANITIZE_ADDRESS__)
void* operator new(std::size_t size) {
  if (gCounting.load(std::memory_order_relaxed)) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
  }
  if (void* memory = std::malloc(size == 0 ? 1 : size)) {
    return memory;
  }
  throw std::bad_alloc();
}

void* operator new[](std::size_t size) {
  return operator new(size);
}

void operator delete(void* memory) noexcept {
  std::free(memory);
}

void operator delete[](void* memory) noexcept {
  std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
  std::free(memory);
}

void operator delete[](void* memory, std::size_t) noexcept {
  std::free(memory);
}
#endif

namespace {
using P = PropertyItemTable;

// Counts floating texts without keeping them.
class CountingPresenter : public EffectTextPresenter {
public:
  long shown = 0;
  void ShowText(Actor&, const EffectTextItemData&) override { ++shown; }
};

// Rounds of one melee blow (monster on hero) and one bullet blow (hero on monster), each round long
// enough for every blow to resolve and every floating text to show (the hero gets two a round: the
// blow it takes and the life it steals), as in a real fight.
class BlowAllocationTest : public ::testing::Test {
protected:
  static constexpr int FramesPerRound = 16;

  void SetUp() override {
    if (!HasGeneratedPrefabs()) {
      GTEST_SKIP() << "the generated prefabs are staged by the build's art step";
    }
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "allocations are counted in the build without the address sanitizer";
#endif
    Engine::Random::Seed(99);
    hero = world.CreateHero({3, 3});
    monster = world.CreateMonster(1001, {4, 3});
    SetProperties(*hero, {{10, 1e9F},
                          {50, 20},
                          {60, 1},
                          {90, 100},
                          {100, 100},
                          {110, 120},
                          {120, 100},
                          {130, 0.1F},
                          {140, 0.01F}});
    SetProperties(*monster,
                  {{10, 1e9F}, {50, 5}, {60, 1}, {90, 90}, {100, 100}, {110, 110}, {120, 100}, {140, 0.01F}});
    hero->SetTargetActor(monster);
    monster->SetTargetActor(hero);
    EffectTextComponent::SetPresenter(&presenter);
    GamePlayPresentation::SetSoundPlayer([this](std::string_view) { ++sounds; });
    GamePlayPresentation::SetEffectPlayer([this](std::string_view, const Engine::Vector3&) { ++bursts; });
  }

  void Rounds(int count, bool blows) {
    for (int i = 0; i < count; ++i) {
      if (blows) {
        monster->EndAttack();
        hero->EndAttack();
      }
      world.Frames(FramesPerRound);
    }
  }

  TestWorld world{10, 8};
  CountingPresenter presenter;
  long sounds = 0;
  long bursts = 0;
  Hero* hero = nullptr;
  Monster* monster = nullptr;
};

TEST_F(BlowAllocationTest, SteadyStateBlowsAllocateNothing) {
  Rounds(600, true); // warm-up: pools, queues and lists reach their working sizes
  const float heroLife = hero->GetPropertyValue(P::Life);
  const float monsterLife = monster->GetPropertyValue(P::Life);
  const long texts = presenter.shown;

  // The frame machinery alone, for the same number of frames, as the reference.
  gAllocations = 0;
  gCounting = true;
  Rounds(5000, false);
  gCounting = false;
  const long framesOnly = gAllocations.load();

  gAllocations = 0;
  gCounting = true;
  Rounds(5000, true); // 10,000 blows
  gCounting = false;
  const long withBlows = gAllocations.load();

  // Neither the frames nor the blows, with their models, bullets and floating texts, allocate.
  EXPECT_EQ(framesOnly, 0) << "frames alone allocated " << framesOnly << " times";
  EXPECT_EQ(withBlows, 0) << "10,000 blows allocated " << withBlows << " times";
  RecordProperty("FrameAllocations", std::to_string(framesOnly));
  // The blows really happened.
  EXPECT_LT(hero->GetPropertyValue(P::Life), heroLife);
  EXPECT_LT(monster->GetPropertyValue(P::Life), monsterLife);
  EXPECT_GT(presenter.shown - texts, 10000);
  EXPECT_GT(bursts, 5000);
}
} // namespace
