/*
 * Shows a message box's data and turns its button clicks into the callbacks held in that data. The
 * prefab reader fills the handles, OnCreate attaches the listeners and remembers where the
 * template put the right button, and SetData stores new data and redraws from it. The listeners
 * are attached once and look up the current data at each click, so replacing the data is enough to
 * change what the buttons do.
 */
#include "game/Hotfix/GameUi/MessageBoxUi/View/MessageBoxView.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/prefab/PrefabFields.h"
#include "engine/prefab/PrefabRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Hotfix/Miscellaneous/Game.h"

namespace {

template <class T>
void BindMessageBoxPath(Engine::Handle<T>& field, Engine::PrefabContext& context, const std::string& path) {
  // T is taken from the field's handle type, so one helper serves both buttons and texts.
  if (!path.empty()) {
    field = context.FindComponent<T>(path);
  }
}

} // namespace

void MessageBoxView::OnCreate() {
  UiView::OnCreate();
  if (Engine::Button* button = closeButton.Get()) {
    button->onClick.AddListener([this] { OnClickCloseButton(); });
  }
  if (Engine::Button* button = leftButton.Get()) {
    button->onClick.AddListener([this] { OnClickLeftButton(); });
  }
  if (Engine::Button* button = rightButton.Get()) {
    button->onClick.AddListener([this] { OnClickRightButton(); });
    if (const Engine::RectTransform* rect = button->gameObject().GetRectTransform()) {
      // The template's position is remembered before UpdateView can move the button. Placement is
      // worked out from this value, not from the current position, so switching between one and
      // two buttons does not lose the original place.
      mRightButtonPosition = rect->AnchoredPosition();
    }
  }
}

// Names just the three buttons; the content and caption texts are left out because the view works
// without them.
std::string MessageBoxView::MissingFields() const {
  return MissingFieldNames({{"leftButton", leftButton.Get() != nullptr},
                            {"rightButton", rightButton.Get() != nullptr},
                            {"closeButton", closeButton.Get() != nullptr}});
}

void MessageBoxView::SetData(std::shared_ptr<MessageBoxData> messageBoxData) {
  mMessageBoxData = std::move(messageBoxData);
  UpdateView();
}

void MessageBoxView::UpdateView() {
  if (mMessageBoxData == nullptr) {
    return;
  }
  const MessageBoxData& data = *mMessageBoxData;
  if (Engine::Text* text = contentText.Get()) {
    text->SetText(data.content);
  }
  const bool two = data.messageBoxButtonStyle == MessageBoxButtonStyle::Two;
  if (Engine::Button* button = leftButton.Get()) {
    button->gameObject().SetActive(two);
  }
  if (Engine::Button* button = rightButton.Get()) {
    button->gameObject().SetActive(true);
    if (Engine::RectTransform* rect = button->gameObject().GetRectTransform()) {
      // A single button is centred horizontally and keeps its height. If the template has it at
      // (160, -90), style One places it at (0, -90) and style Two puts it back at (160, -90).
      rect->SetAnchoredPosition(two ? mRightButtonPosition : Engine::Vector2{0.0F, mRightButtonPosition.y});
    }
  }
  if (Engine::Text* text = leftButtonText.Get()) {
    text->SetText(data.leftButtonText);
  }
  if (Engine::Text* text = rightButtonText.Get()) {
    text->SetText(data.rightButtonText);
  }
}

// Each handler holds the data while its callback runs: the callback may show another box,
// which replaces the data.
void MessageBoxView::OnClickCloseButton() {
  const std::shared_ptr<MessageBoxData> data = mMessageBoxData;
  Game::PlaySound("Close");
  if (data != nullptr && data->OnClickCloseButtonEvent) {
    // The callback may remove this box, so nothing of the view is touched after it returns; the
    // same holds for the other two handlers.
    data->OnClickCloseButtonEvent(this);
  } else {
    RemoveSelf();
  }
}

void MessageBoxView::OnClickLeftButton() {
  const std::shared_ptr<MessageBoxData> data = mMessageBoxData;
  Game::PlaySound("Close");
  // Without a callback the click only plays the sound and the box stays open, unlike the close
  // button.
  if (data != nullptr && data->OnClickLeftButtonEvent) {
    data->OnClickLeftButtonEvent(this);
  }
}

void MessageBoxView::OnClickRightButton() {
  const std::shared_ptr<MessageBoxData> data = mMessageBoxData;
  // No sound is played here, and without a callback the click does nothing.
  if (data != nullptr && data->OnClickRightButtonEvent) {
    data->OnClickRightButtonEvent(this);
  }
}

void RegisterMessageBoxUiComponents() {
  Engine::PrefabRegistry::RegisterType<MessageBoxView>(
      "MessageBoxView",
      [](MessageBoxView& view, const nlohmann::json& fields, Engine::PrefabContext& context) {
        ReadUiViewFields(view, fields, context);
        namespace F = Engine::PrefabFields;
        const std::string content = F::Text(fields, "contentText");
        const std::string left = F::Text(fields, "leftButton");
        const std::string right = F::Text(fields, "rightButton");
        const std::string close = F::Text(fields, "closeButton");
        const std::string leftText = F::Text(fields, "leftButtonText");
        const std::string rightText = F::Text(fields, "rightButtonText");
        // An absent path leaves the field empty (a missing button refuses the box; a missing
        // text only skips its write) rather than naming the view object itself.
        context.Defer([&view, &context, content, left, right, close, leftText, rightText] {
          // Generic because the fields are handles of different types. The strings are captured by
          // value above, since the reader's locals are gone when the deferred step runs.
          const auto bind = [&context](auto& field, const std::string& path) {
            BindMessageBoxPath(field, context, path);
          };
          bind(view.contentText, content);
          bind(view.leftButton, left);
          bind(view.rightButton, right);
          bind(view.closeButton, close);
          bind(view.leftButtonText, leftText);
          bind(view.rightButtonText, rightText);
        });
      });
}
