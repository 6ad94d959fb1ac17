/*
 * Logs each pointer event; a completed click also calls OnClickEvent when one is set.
 */
#include "game/Hotfix/GamePlay/Model/ModelEventListener.h"

#include "engine/core/Log.h"

void ModelEventListener::OnMouseDown() {
  Engine::Log::Info("OnMouseDown");
}

void ModelEventListener::OnMouseUp() {
  Engine::Log::Info("OnMouseUp");
}

void ModelEventListener::OnMouseUpAsButton() {
  Engine::Log::Info("OnMouseUpAsButton");
  if (OnClickEvent) {
    OnClickEvent();
  }
}
