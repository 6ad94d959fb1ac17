#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/Package/Pool/VexListItemCache.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class GameObject;
class Prefab;
} // namespace Engine
class MessageTipItemView;

// The floating tips of the interface: not a view of the view manager but one object of the
// interface root, reached through `instance`. A new tip appears in the middle of its container;
// once it is laid out (at the end of the frame) every older tip moves up to make room.
class MessageTipView : public Engine::Component {
public:
  static Engine::Handle<MessageTipView> instance; // set when the object wakes

  Engine::Handle<Engine::GameObject> container;       // where tips are placed ("container")
  std::shared_ptr<const Engine::Prefab> itemTemplate; // one tip ("itemTemplate": tree or prefab)
  float spacing = 10.0F;                              // between tips, design units ("spacing")

  // Shows a tip; nothing without a template or a container (the text goes to the log).
  void ShowTipMessage(const std::string& text);
  // A tip that lived its time: out of the list, back to the recycler.
  void OnTipVanished(MessageTipItemView& item);

  // The tips shown, oldest first.
  std::vector<MessageTipItemView*> ShownTips() const;
  size_t RecycledCount() const { return mCache.Count(); }

  std::string TypeName() const override { return "MessageTipView"; }

protected:
  void Awake() override;
  void OnDestroy() override;

private:
  MessageTipItemView* TakeItem();
  void PlaceAfterLayout(const Engine::Handle<MessageTipItemView>& item);

  VexListItemCache<Engine::Handle<MessageTipItemView>> mCache; // hidden tips, reused first
  std::vector<Engine::Handle<MessageTipItemView>> mShown;      // oldest first
};

// Registers "MessageTipView" and "MessageTipItemView" with the prefab registry.
void RegisterMessageTipComponents();
