#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "game/Hotfix/GameUi/ScrollMessageUi/Module/ScrollMessageModuleData.h"
#include "game/Hotfix/Miscellaneous/Ui/LinearTween.h"

#include <string>

class ScrollMessageView;

// One notice running across the line, right to left, `count` times (at least once). Its
// rectangle is anchored and pivoted at the line's left middle, so its x is its left edge.
class ScrollMessageItemView : public Engine::Component {
public:
  Engine::Handle<Engine::Text> messageText; // the notice's text (its width is the message width)

  // Runs the notice from the right edge of a line `lineWidth` wide.
  void Begin(ScrollMessageView& owner, ScrollMessageItemData data, float lineWidth);
  // Stops where it is, hides and reports itself done.
  void StopMessage();

  const ScrollMessageItemData& GetData() const { return mData; }
  int32_t RunsDone() const { return mCount; }
  bool IsRunning() const { return mRun.IsRunning(); }
  float MessageWidth() const;
  float X() const;

  std::string TypeName() const override { return "ScrollMessageItemView"; }

protected:
  void Update() override;

private:
  void StartRun();
  void Finish();
  void SetX(float x);

  Engine::Handle<ScrollMessageView> mOwner;
  ScrollMessageItemData mData;
  float mStartX = 0.0F;   // the line's width: just past its right edge
  LinearTween mRun;       // x, to minus the message width: just past the line's left edge
  int32_t mCount = 0;     // runs done
  bool mMeasured = false; // the text has been laid out (the run starts after the first frame)
};
