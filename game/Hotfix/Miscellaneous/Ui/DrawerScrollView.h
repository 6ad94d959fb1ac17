#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/ScrollRect.h"
#include "game/Hotfix/Miscellaneous/Ui/SwitchButtonView0.h"

#include <string>
#include <vector>

// A scroll area that folds: open, it is as long as its active items (plus the spaces between
// the items and an offset for its frame, within minSize … maxSize); closed, it is minSize long.
// Its switch button shows the state and, when it carries a Button, toggles it.
class DrawerScrollView : public Engine::Component {
public:
  Engine::Handle<Engine::GameObject> rect;       // the rectangle resized (its own object when not set)
  Engine::Handle<Engine::ScrollRect> scrollRect; // scrolled back to the start on each change
  std::vector<Engine::Handle<Engine::GameObject>> itemRectArray; // the items, in order
  float itemSpace = 0.0F;                                        // between two items
  float offset = 65.0F;                                          // added for the frame around the items
  float minSize = 160.0F;                                        // the closed size, and the least open size
  float maxSize = 1200.0F;                                       // the most open size
  bool isVertical = true; // the main axis: height when vertical, width when horizontal
  Engine::Handle<SwitchButtonView0> switchButton;
  bool openState = true; // applied on the first frame

  void SetOpenState(bool open);
  bool IsOpen() const { return openState; }
  // The main-axis size the drawer takes in a state.
  float SizeFor(bool open) const;

  std::string TypeName() const override { return "DrawerScrollView"; }

protected:
  void Start() override;
  void OnDestroy() override;

private:
  uint64_t mToggleListener = 0; // on the switch button's Button
  Engine::Handle<Engine::GameObject> mToggleObject;
};
