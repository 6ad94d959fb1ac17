#pragma once

#include "engine/core/Handle.h"
#include "game/Package/PackageUi/Framework/UiView.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class LogoItemView;
namespace Engine {
class Text;
}

// The logo screen: its items play one after another, each for its own time; when the last one
// has finished the sequence ends and the view tells whoever listens (the logo module, which
// hands over to the login screen).
class LogoView : public UiView {
public:
  std::vector<Engine::Handle<LogoItemView>> logoItemViewArray; // in play order, from the template
  bool autoPlay = true;                                        // plays on the first frame by itself
  std::function<void()> onSequenceFinished;                    // set by the logo module
  Engine::Handle<Engine::Text> messageText; // a line for what went wrong, from the template

  // Activates the current item and plays it (nothing once the sequence is over).
  void Play();
  // Shows the text on the message line (when the template has one).
  void ShowMessage(const std::string& text);
  bool IsActive() const { return mActive; }
  int32_t CurrentLogoIndex() const { return mCurrentLogoIndex; }

  std::string TypeName() const override { return "LogoView"; }

protected:
  void OnLoad() override;
  void Start() override;
  void Update() override;

private:
  LogoItemView* Item(int32_t index) const;

  bool mActive = true;
  int32_t mCurrentLogoIndex = 0;
};
