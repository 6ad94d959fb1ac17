/*
 * Tests how actors get, use and give back their visual models: state names, animation playback,
 * pooling, fire points, fading, depth and mouse events. Most cases build a TestWorld, create a
 * Hero or Monster, reach its ModelController through modelComponent, advance frames or seconds,
 * then read the animator, sprite or position back. ModelManager is reached through one shared
 * instance, which loads models by id and keeps released ones for reuse. The name and click tests
 * need no generated prefabs, so they use plain TEST instead of the skipping fixture.
 */
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Hotfix/GamePlay/Component/ModelComponent.h"
#include "game/Hotfix/GamePlay/Model/AnimationEventListener.h"
#include "game/Hotfix/GamePlay/Model/DynamicDepthController.h"
#include "game/Hotfix/GamePlay/Model/ModelController.h"
#include "game/Hotfix/GamePlay/Model/ModelEventListener.h"
#include "game/Hotfix/GamePlay/Model/ModelManager.h"
#include "tests/game/Hotfix/GamePlay/Support/TestWorld.h"

#include <gtest/gtest.h>

namespace {
// A skip raised in SetUp keeps the test body from running, so cases on this fixture are reported
// as skipped, not failed, where the prefabs are absent.
class ModelTest : public ::testing::Test {
protected:
  void SetUp() override {
    if (!HasGeneratedPrefabs()) {
      GTEST_SKIP() << "the generated model prefabs are staged by the build's art step";
    }
  }
};

// A name is the state's word followed by the number of the facing: Move with Right, which is 2,
// gives "Move2". Values outside the known states, here 6 and -1, give an empty name.
TEST(ModelStateNameTest, NamesOfStatesAndFacings) {
  EXPECT_EQ(ModelComponent::GetStateName(ActorState::Move, Direction::Right), "Move2");
  EXPECT_EQ(ModelComponent::GetStateName(ActorState::Idle, Direction::Same), "Idle8");
  EXPECT_EQ(ModelComponent::GetStateName(ActorState::Idle, Direction::DownLeft), "Idle5");
  EXPECT_EQ(ModelComponent::GetStateName(ActorState::Attack, Direction::Up), "Attack0");
  EXPECT_EQ(ModelComponent::GetStateName(ActorState::Skill, Direction::UpLeft), "Skill7");
  EXPECT_EQ(ModelComponent::GetStateName(static_cast<ActorState>(6), Direction::Up), "");
  EXPECT_EQ(ModelComponent::GetStateName(static_cast<ActorState>(-1), Direction::Up), "");
}

TEST_F(ModelTest, EveryStateTheActorsPlayExistsOnTheirModels) {
  TestWorld world(4, 4);
  struct Case {
    int32_t modelId;
    std::vector<ActorState> states;
  };
  const Case cases[] = {
      {50000, {ActorState::Attack, ActorState::Die, ActorState::Idle, ActorState::Move, ActorState::Skill}},
      {51001, {ActorState::Attack, ActorState::Die, ActorState::Hit, ActorState::Idle, ActorState::Move}},
  };
  for (const Case& c : cases) {
    ModelController* model = ModelManager::Instance().LoadModel(c.modelId);
    ASSERT_NE(model, nullptr) << c.modelId;
    ASSERT_NE(model->animator.Get(), nullptr);
    EXPECT_NE(model->spriteRenderer.Get(), nullptr);
    EXPECT_GT(model->GetHeight(), 0.0F);
    // One fire point per real facing, indexes 0 (Up) to 7 (UpLeft); Same, which is 8, has no
    // entry.
    EXPECT_EQ(model->firePointArray.size(), 8U);
    for (ActorState state : c.states) {
      // The bound is inclusive so that Same (8) is covered too: five states with nine names each
      // make 45 lookups per model.
      for (int d = 0; d <= 8; ++d) {
        const std::string& name = ModelComponent::GetStateName(state, static_cast<Direction>(d));
        EXPECT_TRUE(model->animator->HasState(name)) << c.modelId << " " << name;
      }
    }
  }
}

TEST_F(ModelTest, SeveralPlaysInOneFrameGiveOnePlayOfTheLastFromItsStart) {
  TestWorld world(6, 6);
  Hero* hero = world.CreateHero({2, 2});
  // The listener is attached only after these frames, so states entered while the hero settles in
  // are not recorded.
  world.Frames(30);
  ModelController* model = hero->modelComponent->GetModelController();
  ASSERT_NE(model, nullptr);
  std::vector<std::string> entered;
  model->animator->AddStateListener([&entered](const std::string& state) { entered.push_back(state); });
  hero->SetStateAnimation(ActorState::Move);
  hero->SetStateAnimation(ActorState::Attack);
  // The facing changes after the last state request, yet it still counts: Attack combined with
  // Right (2) plays as "Attack2", and Move is never entered.
  hero->SetDirection(Direction::Right);
  EXPECT_TRUE(entered.empty()) << "nothing plays before the end of the frame";
  world.Frames(1);
  EXPECT_EQ(entered, std::vector<std::string>{"Attack2"});
  EXPECT_EQ(model->animator->CurrentState(), "Attack2");
  EXPECT_EQ(model->animator->CurrentFrame(), 0);
  // Replaying the current state restarts it.
  world.Frames(3);
  // State and facing are unchanged here, so only a real restart can raise the count from 1 to 2
  // and bring the frame back to 0.
  hero->UpdateAnimationState();
  world.Frames(1);
  EXPECT_EQ(entered.size(), 2U);
  EXPECT_EQ(model->animator->CurrentFrame(), 0);
}

TEST_F(ModelTest, AReusedModelComesBackWhiteAndOpaqueAndForwardsNothingToItsFormerActor) {
  TestWorld world(6, 6);
  Monster* first = world.CreateMonster(1001, {1, 1});
  ModelController* model = first->modelComponent->GetModelController();
  ASSERT_NE(model, nullptr);
  // Tint and alpha are both changed from their defaults, so the check for white and opaque after
  // reuse cannot pass by accident.
  model->SetTintColor({0.2F, 1.0F, 0.2F, 1.0F});
  model->SetSpriteAlpha(0.3F);
  AnimationEventListener* listener = model->animationEventListener.Get();
  ASSERT_NE(listener, nullptr);
  // The model goes to the pool under its model id and is deactivated, not deleted; that is why the
  // raw model and listener pointers are still used below.
  first->modelComponent->DestroyModel();
  EXPECT_EQ(ModelManager::Instance().PooledCount(51001), 1U);
  EXPECT_FALSE(model->gameObject().ActiveSelf());
  {
    // The inner scope limits the capture to the two late events, which must neither log anything
    // nor alter the former actor's state.
    Engine::Log::Capture capture;
    listener->OnFrame("Attack");
    listener->OnAnimationEnd("AttackEnd");
    EXPECT_TRUE(capture.Lines().empty());
  }
  EXPECT_EQ(first->GetActorData()->actorState, ActorState::Idle);

  Monster* second = world.CreateMonster(1001, {3, 3});
  EXPECT_EQ(second->modelComponent->GetModelController(), model) << "the pooled object is reused";
  const Engine::Color color = model->spriteRenderer->GetColor();
  EXPECT_FLOAT_EQ(color.r, 1.0F);
  EXPECT_FLOAT_EQ(color.g, 1.0F);
  EXPECT_FLOAT_EQ(color.b, 1.0F);
  EXPECT_FLOAT_EQ(color.a, 1.0F);
  EXPECT_EQ(model->GetActor(), second);
}

TEST_F(ModelTest, FirePointsByFacingAndTheModelsOwnPositionWithoutOne) {
  TestWorld world(6, 6);
  Hero* hero = world.CreateHero({2, 2});
  ModelController* model = hero->modelComponent->GetModelController();
  ASSERT_NE(model, nullptr);
  const Engine::Vector3 own = model->GetPosition();
  const Engine::Vector3 right = model->GetFirePointPosition(Direction::Right);
  EXPECT_GT(right.x, own.x);
  // Shrinking the array to four leaves indexes 0 to 3, so UpLeft (7) has no entry and the lookup
  // falls back to the model's own position.
  model->firePointArray.resize(4);
  const Engine::Vector3 upLeft = model->GetFirePointPosition(Direction::UpLeft);
  EXPECT_EQ(upLeft, own);
  hero->modelComponent->DestroyModel();
  // Without a model the component still answers: the fire point is its own position and the height
  // is zero.
  EXPECT_EQ(hero->modelComponent->GetFirePointPosition(), hero->modelComponent->GetPosition());
  EXPECT_FLOAT_EQ(hero->modelComponent->GetHeight(), 0.0F);
}

TEST_F(ModelTest, FadeOutTakesOneSecondThenReportsFadeOut) {
  TestWorld world(6, 6);
  Hero* hero = world.CreateHero({2, 2});
  ModelController* model = hero->modelComponent->GetModelController();
  std::vector<std::string> ends;
  model->animationEventListener->OnEndEvent = [&ends](const std::string& p) { ends.push_back(p); };
  model->FadeOutRecycle();
  world.Run(0.5);
  // Half of the one-second fade leaves alpha near 1 - 0.5 = 0.5; the tolerance absorbs the frame
  // steps.
  EXPECT_NEAR(model->spriteRenderer->GetAlpha(), 0.5F, 0.05F);
  EXPECT_TRUE(ends.empty());
  // This brings the total to 1.1 seconds, just past the end of the fade, when alpha is zero and
  // the end is reported exactly once.
  world.Run(0.6);
  EXPECT_FLOAT_EQ(model->spriteRenderer->GetAlpha(), 0.0F);
  EXPECT_EQ(ends, std::vector<std::string>{"FadeOut"});
}

TEST_F(ModelTest, AMissingModelRowLeavesTheActorWithoutAModel) {
  TestWorld world(6, 6);
  EXPECT_EQ(ModelManager::Instance().LoadModel(1), nullptr);
  int calls = 0;
  // For an unknown id the callback is not invoked with null, so a caller must not count on it to
  // learn of the failure.
  ModelManager::Instance().LoadModelAsync(1, [&calls](ModelController*) { ++calls; });
  EXPECT_EQ(calls, 0);
}
} // namespace

namespace {
TEST_F(ModelTest, ModelsLieDeeperTheHigherTheyStand) {
  TestWorld world(6, 6);
  Hero* hero = world.CreateHero({2, 4});
  world.Frames(1);
  const Engine::Vector3 position = hero->modelComponent->GetPosition();
  EXPECT_FLOAT_EQ(position.z, position.y * DynamicDepthController::yzRate);
  hero->SetGridPosition({2, 1}, true);
  world.Frames(1);
  // Row 1 has its centre at y = 1 + 0.5, hence 1.5; depth must follow the move within one frame.
  EXPECT_FLOAT_EQ(hero->modelComponent->GetPosition().z, 1.5F * DynamicDepthController::yzRate);
}

TEST(ModelEventListenerTest, AClickLogsAndRaisesItsEvent) {
  Engine::MainLoop loop;
  Engine::GameObject* object = loop.GetScene().CreateGameObject("Model");
  auto* listener = object->AddComponent<ModelEventListener>();
  int clicks = 0;
  listener->OnClickEvent = [&clicks] { ++clicks; };
  Engine::Log::Capture capture;
  listener->OnMouseDown();
  listener->OnMouseUp();
  listener->OnMouseUpAsButton();
  // Three mouse calls raise a single click, while each of them logs its own name.
  EXPECT_EQ(clicks, 1);
  std::vector<std::string> lines;
  for (const auto& line : capture.Lines()) {
    lines.push_back(line.text);
  }
  // The extra parentheses keep the commas inside the braces from being read as separate macro
  // arguments.
  EXPECT_EQ(lines, (std::vector<std::string>{"OnMouseDown", "OnMouseUp", "OnMouseUpAsButton"}));
}
} // namespace
