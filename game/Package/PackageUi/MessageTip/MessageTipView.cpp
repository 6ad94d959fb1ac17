/*
 * Takes a tip from the recycler or builds one from the template, shows it, and makes room for it
 * at the end of the frame, when its height can be measured. Until then it is active but not in the
 * shown list, so other tips do not push it. Placing it moves the listed tips up and appends it as
 * the newest. A tip whose time is up comes back through OnTipVanished, which moves it from the
 * shown list to the recycler. Both lists hold handles that can go empty, so dead entries are
 * dropped or skipped.
 */
#include "game/Package/PackageUi/MessageTip/MessageTipView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/loop/MainLoop.h"
#include "engine/prefab/Instantiate.h"
#include "engine/prefab/Prefab.h"
#include "engine/prefab/PrefabFields.h"
#include "engine/prefab/PrefabRegistry.h"
#include "engine/ui/Text.h"
#include "game/Package/PackageUi/MessageTip/MessageTipItemView.h"

#include <algorithm>
#include <nlohmann/json.hpp>

Engine::Handle<MessageTipView> MessageTipView::instance;

void MessageTipView::Awake() {
  instance = this;
}

void MessageTipView::OnDestroy() {
  // A newer view may have taken the slot; only the current holder clears it.
  if (instance.Get() == this) {
    instance.Reset();
  }
}

void MessageTipView::ShowTipMessage(const std::string& text) {
  MessageTipItemView* item = TakeItem();
  if (item == nullptr) {
    Engine::Log::WarningF("Tip not shown (no tip template or container): {}", text);
    return;
  }
  item->gameObject().SetAsLastSibling(); // drawn above the older tips
  // A reused tip still carries its old age and position and is hidden, so it is reset before it
  // gets its text.
  item->ResetState();
  item->SetText(text);
  Engine::Handle<MessageTipItemView> handle = item;
  if (Engine::MainLoop* loop = Engine::MainLoop::Current()) {
    // The new tip's height is known once the frame has laid it out.
    Engine::Handle<MessageTipView> self = this;
    // The callback holds handles, not pointers, since the view or the tip may be destroyed before
    // the frame ends.
    loop->CallAtEndOfFrame([self, handle] {
      if (MessageTipView* view = self.Get()) {
        view->PlaceAfterLayout(handle);
      }
    });
  } else {
    PlaceAfterLayout(handle);
  }
}

void MessageTipView::PlaceAfterLayout(const Engine::Handle<MessageTipItemView>& handle) {
  MessageTipItemView* item = handle.Get();
  if (item == nullptr || !item->IsShowing()) {
    return;
  }
  // Writing the same text again measures it after layout and refits the backing before its height
  // is used.
  item->SetText(item->contentText ? item->contentText->text() : std::string());
  // Must come before the lines below, which follow the handles without a check.
  std::erase_if(mShown, [](const Engine::Handle<MessageTipItemView>& shown) { return !shown; });
  const float newHeight = item->ContentHeight();
  const float newestHalf = mShown.empty() ? 0.0F : mShown.back()->ContentHeight() / 2.0F;
  for (const auto& shown : mShown) {
    // Half of each neighbour plus the gap: a new tip 60 high, a newest one 40 high and spacing 10
    // give 30 + 20 + 10 = 60, the same for every older tip.
    shown->MoveUp(newHeight / 2.0F + newestHalf + spacing);
  }
  mShown.push_back(handle);
}

void MessageTipView::OnTipVanished(MessageTipItemView& item) {
  std::erase_if(mShown, [&item](const Engine::Handle<MessageTipItemView>& shown) {
    return !shown || shown.Get() == &item;
  });
  mCache.RecycleItem(Engine::Handle<MessageTipItemView>(&item));
}

MessageTipItemView* MessageTipView::TakeItem() {
  while (mCache.Count() > 0) {
    // Recycled entries whose object is gone are passed over until a live one turns up or the cache
    // is empty.
    if (MessageTipItemView* reused = mCache.GetItem().Get()) {
      return reused;
    }
  }
  Engine::GameObject* parent = container.Get();
  if (itemTemplate == nullptr || parent == nullptr) {
    return nullptr;
  }
  Engine::GameObject* object = Engine::Instantiate(*itemTemplate, parent);
  auto* item = object != nullptr ? object->GetComponent<MessageTipItemView>() : nullptr;
  if (item == nullptr) {
    Engine::Log::Error("The tip template has no MessageTipItemView: no tip is shown");
    // The copy was already made under the container and would otherwise stay there.
    if (object != nullptr) {
      Engine::GameObject::Destroy(object);
    }
    return nullptr;
  }
  item->owner = this;
  return item;
}

std::vector<MessageTipItemView*> MessageTipView::ShownTips() const {
  std::vector<MessageTipItemView*> tips;
  for (const auto& shown : mShown) {
    if (MessageTipItemView* item = shown.Get()) {
      tips.push_back(item);
    }
  }
  return tips;
}

void RegisterMessageTipComponents() {
  namespace F = Engine::PrefabFields;
  Engine::PrefabRegistry::RegisterType<MessageTipView>(
      "MessageTipView",
      [](MessageTipView& view, const nlohmann::json& fields, Engine::PrefabContext& context) {
        view.spacing = F::Float(fields, "spacing", view.spacing);
        // "itemTemplate": { "tree": { …a prefab object… } } or { "prefab": "<asset path>" }.
        if (fields.is_object() && fields.contains("itemTemplate") && fields["itemTemplate"].is_object()) {
          const nlohmann::json& entry = fields["itemTemplate"];
          if (entry.contains("tree") && entry["tree"].is_object()) {
            view.itemTemplate =
                Engine::Prefab::Parse(entry["tree"].dump(), context.PrefabName() + "#itemTemplate");
          } else {
            view.itemTemplate = Engine::Prefab::Load(F::Text(entry, "prefab"));
          }
        }
        // Covers a missing entry as well as a tree or prefab that yielded nothing.
        if (view.itemTemplate == nullptr) {
          Engine::Log::ErrorF("prefab {}: MessageTipView has no usable \"itemTemplate\"; no tips are shown",
                              context.PrefabName());
        }
        const std::string path = F::Text(fields, "container");
        context.Defer([&view, &context, path] { view.container = context.Find(path); });
      });
  Engine::PrefabRegistry::RegisterType<MessageTipItemView>(
      "MessageTipItemView",
      [](MessageTipItemView& item, const nlohmann::json& fields, Engine::PrefabContext& context) {
        item.lifeTime = F::Float(fields, "lifeTime", item.lifeTime);
        item.padding = F::Float(fields, "padding", item.padding);
        const std::string content = F::Text(fields, "content");
        const std::string text = F::Text(fields, "contentText");
        context.Defer([&item, &context, content, text] {
          item.contentRect = context.Find(content);
          item.contentText = context.FindComponent<Engine::Text>(text);
        });
      });
}
