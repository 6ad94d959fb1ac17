/*
 * Writes the actor's name on the plate when the target is set; clearing the target leaves the last
 * name standing.
 */
#include "game/Hotfix/GameUi/StatusBarUi/NameBarItemView.h"

#include "game/Hotfix/GamePlay/ActorData/ActorData.h"

void NameBarItemView::SetTargetActor(Actor* actor) {
  StatusBarItemView::SetTargetActor(actor);
  if (const auto data = TargetActorData()) {
    SetName(data->Name());
  }
}

void NameBarItemView::SetName(const std::string& name) {
  if (Engine::Text* text = nameText.Get()) {
    text->SetText(name);
  }
}
