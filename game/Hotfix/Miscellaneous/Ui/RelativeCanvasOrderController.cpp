/*
 * Derives the order once per call, so a later change of the base needs another call; base 5 with
 * relativeOrder -1 gives 4.
 */
#include "game/Hotfix/Miscellaneous/Ui/RelativeCanvasOrderController.h"

void RelativeCanvasOrderController::UpdateCanvasOrder() {
  Engine::Canvas* base = baseCanvas.Get();
  Engine::Canvas* self = selfCanvas.Get();
  if (base == nullptr || self == nullptr) {
    return;
  }
  self->sortingLayerName = base->sortingLayerName;
  self->sortingOrder = base->sortingOrder + relativeOrder;
}
