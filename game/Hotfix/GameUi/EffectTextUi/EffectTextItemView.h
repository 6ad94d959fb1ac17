#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/Color.h"
#include "game/Hotfix/GamePlay/Component/EffectTextComponent.h"

#include <string>

namespace Engine {
class Animator;
class GameObject;
class WorldText;
} // namespace Engine
class EffectTextView;

// One floating text: shows itself where its fighter stood, plays its rise ("ToTop", "ToTopRight")
// and gives itself back to the layer when the rise ends.
class EffectTextItemView : public Engine::Component {
public:
  std::string pathFileName; // asset path; the pool key
  Engine::Handle<EffectTextView> effectTextView;
  Engine::Handle<Engine::Animator> animator;   // plays the rise and reports its end
  Engine::Handle<Engine::WorldText> worldText; // draws it over the world (added when the asset has none)
  std::string effectText;                      // the plain text shown
  bool isPro = true;                           // write into the rich text instead of the plain one
  std::string richText;                        // the rich text shown
  Engine::Color color;                         // the text colour (red, green, orange, blue …)
  Engine::Color outline{0, 0, 0, 0};           // its outline
  int32_t fontSize = 40;                       // in design pixels

  void SetData(const EffectTextItemData& data, Engine::GameObject* anchor);
  void Initialize();
  void SetText(const std::string& text);
  // The rise animation ended (its end event): back to the layer.
  void OnAnimationEnd(const std::string& name);
  void Recycle();
  const EffectTextItemData& GetData() const { return mEffectTextItemData; }
  bool HasData() const { return mHasData; }

  void Awake() override;
  void OnDestroy() override;
  std::string TypeName() const override { return "EffectTextItemView"; }

private:
  EffectTextItemData mEffectTextItemData;              // what it shows
  Engine::Handle<Engine::GameObject> mTargetTransform; // where it appeared
  bool mHasData = false;
  uint64_t mListener = 0;      // the animator's end listener
  uint64_t mAlphaListener = 0; // the animator's fade, passed to the drawn text
};
