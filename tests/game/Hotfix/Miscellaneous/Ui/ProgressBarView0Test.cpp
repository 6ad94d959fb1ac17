/*
 * Drives a progress bar on the virtual clock and reads the image's fill amount part way through a
 * move and after it. Each test keeps two values apart: the fill that is shown, and the percent
 * last asked for, which the bar reports at once.
 */
#include "game/Hotfix/Miscellaneous/Ui/ProgressBarView0.h"

#include "tests/game/Hotfix/Miscellaneous/Ui/WidgetFixture.h"

namespace {

class ProgressBar : public WidgetFixture {
protected:
  void SetUp() override {
    WidgetFixture::SetUp();
    Engine::GameObject* object = AddBox(canvasObject, "Bar", {600, 40});
    fill = object->GetComponent<Engine::Image>();
    fill->type = Engine::Image::Type::Filled;
    fill->SetFillAmount(0.0F);
    bar = object->AddComponent<ProgressBarView0>();
    // Half a second is 30 frames, so a run of 0.25 s stops half way through a move.
    bar->tweenTime = 0.5F;
    loop->StepOneFrame();
  }
  ProgressBarView0* bar = nullptr;
  Engine::Image* fill = nullptr;
};

TEST_F(ProgressBar, AMoveRunsLinearlyAndEndsExactlyOnItsTarget) {
  bar->SetPercent(0.8F);
  EXPECT_FLOAT_EQ(bar->GetPercent(), 0.8F);
  Run(0.25);
  EXPECT_NEAR(fill->FillAmount(), 0.4F, 0.02F);
  Run(0.3);
  EXPECT_FLOAT_EQ(fill->FillAmount(), 0.8F);
  EXPECT_FALSE(bar->IsMoving());
  // A new move starts from where the fill stands.
  bar->SetPercent(0.2F);
  // Half way from 0.8 to 0.2 is 0.5; a move restarted from zero would show 0.1.
  Run(0.25);
  EXPECT_NEAR(fill->FillAmount(), 0.5F, 0.02F);
  bar->StopTween();
  const float stopped = fill->FillAmount();
  Run(0.5);
  EXPECT_FLOAT_EQ(fill->FillAmount(), stopped);
}

TEST_F(ProgressBar, WritingThePercentSetsTheFillButKeepsTheTargetOfTheLastMove) {
  bar->SetPercent(0.6F);
  Run(0.6);
  // Only the fill changes here, while the immediate setter below changes the reported percent too.
  bar->SetPercentValue(0.3F);
  EXPECT_FLOAT_EQ(fill->FillAmount(), 0.3F);
  EXPECT_FLOAT_EQ(bar->Percent(), 0.6F);
  bar->SetPercentImmediate(0.9F);
  EXPECT_FLOAT_EQ(fill->FillAmount(), 0.9F);
  EXPECT_FLOAT_EQ(bar->GetPercent(), 0.9F);
  bar->SetPercent(1.5F); // the fill itself stops at 1
  Run(0.6);
  EXPECT_FLOAT_EQ(fill->FillAmount(), 1.0F);
}

} // namespace
