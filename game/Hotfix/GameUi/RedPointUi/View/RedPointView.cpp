/*
 * Lights a marker by asking the red-point counters afresh each time, so no lit flag is stored
 * here. Awake subscribes to the change event; Start, OnEnable, SetWatch and each change then lead
 * to the virtual Refresh, which toggles the content by IsLit. The number marker extends both
 * Refresh and the change handler to write a count as well.
 */
#include "game/Hotfix/GameUi/RedPointUi/View/RedPointView.h"

#include "game/Hotfix/Core/GameModuleManager.h"
#include "game/Hotfix/GameUi/RedPointUi/Module/RedPointModule.h"
#include "game/Hotfix/Miscellaneous/Event/GameEvent.h"

#include <algorithm>

RedPointView::RedPointView()
    : mChangedHandler(EventHandler<RedPointModuleData*, RedPointItemData*, const std::string&>::Owned(
          this, [this](RedPointModuleData* data, RedPointItemData* item, const std::string& changed) {
            OnRedPointStateChanged(data, item, changed);
          })) {}

void RedPointView::Awake() {
  GameEvent::OnRedPointStateChangedEvent.Add(mChangedHandler);
}

// The handler calls back into this object, so it has to leave the static event before the object
// goes.
void RedPointView::OnDestroy() {
  GameEvent::OnRedPointStateChangedEvent.Remove(mChangedHandler);
}

void RedPointView::Start() {
  Refresh();
}

void RedPointView::OnEnable() {
  Refresh();
}

void RedPointView::SetWatch(std::vector<std::string> ids, std::string subKey) {
  idArray = std::move(ids);
  parameter = std::move(subKey);
  Refresh();
}

bool RedPointView::IsLit() const {
  // The red-point module opens on the first marker that asks.
  const RedPointModule* module = GameModuleManager::Instance().GetOpenModule<RedPointModule>();
  return module != nullptr && module->redPointModuleData.IsRedPointActive(idArray, parameter);
}

void RedPointView::Refresh() {
  if (Engine::GameObject* shown = content.Get()) {
    shown->SetActive(IsLit());
  }
}

void RedPointView::OnRedPointStateChanged(RedPointModuleData* /*data*/, RedPointItemData* /*item*/,
                                          const std::string& /*changed*/) {
  Refresh();
}

void NumberRedPointView::Refresh() {
  RedPointView::Refresh();
  const RedPointModule* module = GameModuleManager::Instance().GetOpenModule<RedPointModule>();
  Engine::Text* text = countText.Get();
  if (module == nullptr || text == nullptr) {
    return;
  }
  // Keys are tried in the order of idArray and the first count above 0 wins; with none, the text
  // stays as it was.
  for (const std::string& id : idArray) {
    for (const RedPointItemData* item : module->redPointModuleData.GetRedPointItemDataList(id, parameter)) {
      if (item->count > 0) {
        text->SetText(std::to_string(item->count));
        return;
      }
    }
  }
}

// The base call reaches the overridden Refresh, which writes the first count above 0, so the
// changed count must be written after it. With keys A at 2 and B changing to 5, the text is set to
// 2 and then to 5.
void NumberRedPointView::OnRedPointStateChanged(RedPointModuleData* data, RedPointItemData* item,
                                                const std::string& changed) {
  RedPointView::OnRedPointStateChanged(data, item, changed);
  if (item == nullptr || item->count <= 0 ||
      std::find(idArray.begin(), idArray.end(), item->id) == idArray.end() ||
      (!parameter.empty() && item->parameter != parameter)) {
    return;
  }
  if (Engine::Text* text = countText.Get()) {
    text->SetText(std::to_string(item->count));
  }
}
