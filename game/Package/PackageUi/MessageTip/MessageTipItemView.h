#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <string>

namespace Engine {
class GameObject;
class Text;
} // namespace Engine
class MessageTipView;

// One floating tip: shows its text for `lifeTime` seconds, moves up when newer tips arrive
// (each move 0.5 s, easing out), then hides and goes back to its view's recycler.
class MessageTipItemView : public Engine::Component {
public:
  static constexpr float MoveDuration = 0.5F; // seconds of each upward move

  float lifeTime = 3.0F;                          // seconds a tip stays ("lifeTime")
  float padding = 18.0F;                          // above and below the text, design units ("padding")
  Engine::Handle<Engine::GameObject> contentRect; // the backing that fits the text ("content")
  Engine::Handle<Engine::Text> contentText;       // the tip's text ("contentText")
  Engine::Handle<MessageTipView> owner;           // the view that made it

  // Writes the text and fits the content's height to it.
  void SetText(const std::string& text);
  // Back to a new tip: age 0, showing, at (0, 0) of its parent with no move, active.
  void ResetState();
  // Starts a move from where it is to its end height + d (the current height when not showing).
  void MoveUp(float distance);
  // Stops showing, stops its move and hides.
  void Vanish();

  float ContentHeight() const;
  bool IsShowing() const { return mShowing; }
  float Age() const { return mAge; }
  float EndY() const { return mEndY; }

  std::string TypeName() const override { return "MessageTipItemView"; }

protected:
  void Update() override;

private:
  void SetY(float y);
  float CurrentY() const;

  float mAge = 0.0F;
  bool mShowing = false;
  float mEndY = 0.0F;        // where the current move ends
  float mMoveFromY = 0.0F;   // where it started
  float mMoveElapsed = 0.0F; // seconds into the move
  bool mMoving = false;
};
