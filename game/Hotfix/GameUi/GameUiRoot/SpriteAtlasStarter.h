#pragma once

#include "engine/core/Component.h"

// Beside the atlas loader: loads every atlas of the SpriteSheet table on the first frame the
// table has rows (whoever loaded the tables), then switches itself off.
class SpriteAtlasStarter : public Engine::Component {
public:
  std::string TypeName() const override { return "SpriteAtlasStarter"; }

protected:
  void Update() override;
};
