#include "engine/core/Object.h"

namespace Engine {

Object::Object() : mToken(std::make_shared<LifeToken>(LifeToken{this})) {}

// Whatever way an object goes, its handles read null afterwards.
Object::~Object() {
  mToken->object = nullptr;
}

} // namespace Engine
