/*
 * Ties an actor to a shared token that its destructor clears.
 */
#include "game/Hotfix/GamePlay/SceneConfig/GridActor.h"

GridActor::GridActor() : mToken(std::make_shared<LifeToken>(LifeToken{this})) {}

GridActor::GridActor(const GridActor&) : GridActor() {}

GridActor::~GridActor() {
  mToken->actor = nullptr;
}
