#include "game/Hotfix/Miscellaneous/ParticleAdapter/ParticleOrderAdapter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/loop/MainLoop.h"

void ParticleOrderAdapter::Start() {
  Engine::MainLoop* loop = Engine::MainLoop::Current();
  if (loop == nullptr) {
    ApplyOrder();
    return;
  }
  Engine::Handle<ParticleOrderAdapter> self = this;
  loop->CallAtEndOfFrame([self] {
    if (ParticleOrderAdapter* adapter = self.Get()) {
      adapter->ApplyOrder();
    }
  });
}

bool ParticleOrderAdapter::ApplyOrder() {
  if (!parentCanvas) {
    if (Engine::GameObject* parent = gameObject().Parent()) {
      // The nearest canvas above is the view's own: every view's canvas sits under the one
      // interface root, whose order says nothing about the view.
      parentCanvas = parent->GetComponentInParent<Engine::Canvas>(true);
    }
  }
  Engine::Canvas* canvas = parentCanvas.Get();
  if (canvas == nullptr) {
    Engine::Log::Warning(gameObject().Name() + " need parent canvas!!");
    return false;
  }
  for (const auto& handle : controllers) {
    if (ParticleOrderController* controller = handle.Get()) {
      controller->SetBaseOrder(canvas->sortingOrder);
    }
  }
  return true;
}
