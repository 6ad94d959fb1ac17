/*
 * Steps through the logo items one at a time. Play starts the current item; Update waits for it to
 * finish, hides it and starts the next, and when no item is left it turns itself off and calls the
 * listener. The index of the current item only moves forward, so a finished sequence is not
 * replayed.
 */
#include "game/Package/PackageUi/LogoUi/LogoView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "game/Package/PackageUi/LogoUi/LogoItemView.h"

LogoItemView* LogoView::Item(int32_t index) const {
  if (index < 0 || static_cast<size_t>(index) >= logoItemViewArray.size()) {
    return nullptr;
  }
  return logoItemViewArray[static_cast<size_t>(index)].Get();
}

void LogoView::OnLoad() {
  UiView::OnLoad();
  // Only the current item shows; the others wait their turn.
  for (size_t i = 0; i < logoItemViewArray.size(); ++i) {
    if (LogoItemView* item = logoItemViewArray[i].Get()) {
      item->gameObject().SetActive(i == 0);
    }
  }
  if (logoItemViewArray.empty()) {
    Engine::Log::Error("LogoView: the template names no logo item; the sequence ends at once");
  }
}

void LogoView::Start() {
  if (autoPlay) {
    Play();
  }
}

void LogoView::Play() {
  LogoItemView* item = Item(mCurrentLogoIndex);
  if (item == nullptr || item->Started() || item->Finished()) {
    return; // over, or already playing (the first frame and GameMain both ask)
  }
  item->gameObject().SetActive(true);
  item->Play();
}

void LogoView::ShowMessage(const std::string& text) {
  if (Engine::Text* control = messageText.Get()) {
    control->SetText(text);
    control->gameObject().SetActive(true);
  }
}

void LogoView::Update() {
  if (!mActive) {
    return;
  }
  LogoItemView* current = Item(mCurrentLogoIndex);
  // An item that was never played is not finished either, so with autoPlay off the sequence waits
  // here until Play is called.
  if (current != nullptr && !current->Finished()) {
    return;
  }
  if (current != nullptr) {
    current->gameObject().SetActive(false);
  }
  ++mCurrentLogoIndex;
  if (LogoItemView* next = Item(mCurrentLogoIndex)) {
    next->Reset();
    next->gameObject().SetActive(true);
    next->Play();
    return;
  }
  // Cleared before the call, so the listener is told once and sees an inactive view.
  mActive = false;
  if (onSequenceFinished) {
    onSequenceFinished();
  }
}
