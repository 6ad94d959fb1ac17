#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "game/Hotfix/Miscellaneous/Ui/LinearTween.h"

#include <string>

// A bar whose fill image moves to a new amount over tweenTime (life and experience bars).
class ProgressBarView0 : public Engine::Component {
public:
  Engine::Handle<Engine::Image> fillImage; // a filled image (its own image when not set)
  float tweenTime = 0.1F;                  // seconds of a move

  // Moves the fill from where it is to p (0 … 1), ending exactly at p.
  void SetPercent(float p);
  // Sets the fill and the target at once.
  void SetPercentImmediate(float p);
  void StopTween() { mMove.Stop(); }
  // The target of the last move.
  float GetPercent() const { return mTargetPercent; }
  float Percent() const { return mTargetPercent; }
  // Sets the fill at once and keeps the target.
  void SetPercentValue(float p) { WriteFill(p); }
  float FillAmount() const;
  bool IsMoving() const { return mMove.IsRunning(); }

  std::string TypeName() const override { return "ProgressBarView0"; }

protected:
  void Awake() override;
  void Update() override;

private:
  void WriteFill(float amount);

  float mTargetPercent = 0.0F; // the target of the last move
  LinearTween mMove;
};
