#pragma once
#include "game/Hotfix/GamePlay/Component/ActorComponent.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class Actor;

// How a floating text rises.
enum class EffectTextAnimation : int32_t {
  ToTop = 0,
  ToTopRight = 1,
};

// One floating text of a fighter, as handed to the layer that shows it.
struct EffectTextItemData {
  std::string_view id; // EffectText table id ("RedEffectText0", …); always a constant
  std::string text;    // what it says
  EffectTextAnimation effectTextAnimation = EffectTextAnimation::ToTopRight;
};

// The layer that shows floating texts (the floating-text screen installs itself here).
class EffectTextPresenter {
public:
  virtual ~EffectTextPresenter() = default;
  virtual void ShowText(Actor& actor, const EffectTextItemData& data) = 0;
};

// Queues a fighter's floating texts so that they appear one after the other, ShowInterval apart.
class EffectTextComponent : public ActorComponent {
public:
  static constexpr float ShowInterval = 0.1F; // seconds between two texts of one fighter

  static void SetPresenter(EffectTextPresenter* presenter);
  static EffectTextPresenter* GetPresenter();

  void ShowGreenText0(std::string_view text, EffectTextAnimation animation);
  void ShowBlueText0(std::string_view text, EffectTextAnimation animation);
  void ShowOrangeText0(std::string_view text, EffectTextAnimation animation);
  void ShowRedText0(std::string_view text, EffectTextAnimation animation);
  void ShowEffectText(std::string_view id, std::string_view text, EffectTextAnimation animation);

  void OnUpdate() override;
  void OnDestroy() override;
  size_t QueuedCount() const { return mQueue.size() - mQueueHead; }

private:
  void Show(const EffectTextItemData& data);
  EffectTextItemData mCurrent;            // the text shown at once (kept allocated)
  std::vector<EffectTextItemData> mQueue; // waiting texts from mQueueHead on (kept allocated)
  size_t mQueueHead = 0;
  float mInterval = 0.0F; // seconds since the last text was shown
  bool mShowing = false;
};
