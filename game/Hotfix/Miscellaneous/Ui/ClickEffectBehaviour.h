#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector.h"

#include <cstdint>
#include <string>
#include <string_view>

enum class ClickEffectType : int32_t { HuaBan = 0, DianJi = 1, ZhanDou = 2 };

// Feedback for every tap or click anywhere on the screen: an effect where the pointer came up
// and the sound "ClickScreen". On a phone it watches the first finger, elsewhere the left mouse
// button. One instance, made by the interface root.
class ClickEffectBehaviour : public Engine::Component {
public:
  static Engine::Handle<ClickEffectBehaviour> instance; // set when created

  void SetClickEffectType(ClickEffectType type) { mClickEffectType = type; }
  ClickEffectType GetClickEffectType() const { return mClickEffectType; }
  // The Effect table row of a type ("HuaBanDianJi_UI", …), empty for other values.
  static std::string_view EffectIdOf(ClickEffectType type);
  // Where an effect at this screen point stands in the world: through the interface camera when
  // it draws, otherwise through the scene camera that shows the world there.
  static Engine::Vector3 ScreenToEffectPoint(Engine::Vector2 screenPoint);

  std::string TypeName() const override { return "ClickEffectBehaviour"; }

protected:
  void Awake() override { instance = this; }
  void Update() override;
  void OnDestroy() override;

private:
  ClickEffectType mClickEffectType = ClickEffectType::HuaBan;
};
