/*
 * Puts the game's message box on screen with a given text, button captions and callbacks. The
 * convenience methods narrow down to one path: the captioned variants fill in package texts, the
 * one- and two-button methods build a MessageBoxData, and ShowMessageBox opens the view and hands
 * the data over. The module and the view then share the same data object.
 */
#include "game/Hotfix/GameUi/MessageBoxUi/Module/MessageBoxModule.h"

#include "game/Hotfix/Core/GameModuleManager.h"
#include "game/Hotfix/GameUi/MessageBoxUi/View/MessageBoxView.h"
#include "game/Hotfix/Miscellaneous/Localization/Localization.h"

REGISTER_GAME_MODULE(MessageBoxModule);

MessageBoxView* MessageBoxModule::ShowMessageBox(std::shared_ptr<MessageBoxData> messageBoxData) {
  if (messageBoxData == nullptr) {
    return nullptr;
  }
  MessageBoxView* view = mView.Show();
  if (view == nullptr) {
    return nullptr; // logged by the view manager; the caller's flow goes on without a box
  }
  // Stored only once there is a view, so a box that could not be opened leaves the previous data
  // in place. The view gets a copy of the pointer, not of the data.
  mMessageBoxData = std::move(messageBoxData);
  view->SetData(mMessageBoxData);
  return view;
}

// The single button is the right one, so its caption and action go into the right-hand fields; the
// left-hand ones stay empty. A null onCloseAction leaves the close button with its default of
// removing the box.
MessageBoxView* MessageBoxModule::ShowOneButtonMessageBox(const std::string& content,
                                                          const std::string& buttonText,
                                                          Action onConfirmAction, Action onCloseAction) {
  auto data = std::make_shared<MessageBoxData>();
  data->content = content;
  data->messageBoxButtonStyle = MessageBoxButtonStyle::One;
  data->rightButtonText = buttonText;
  data->OnClickRightButtonEvent = std::move(onConfirmAction);
  data->OnClickCloseButtonEvent = std::move(onCloseAction);
  return ShowMessageBox(std::move(data));
}

MessageBoxView* MessageBoxModule::ShowConfirmButtonMessageBox(const std::string& content,
                                                              Action onConfirmAction, Action onCloseAction) {
  return ShowOneButtonMessageBox(content, Localization::GetPackageText("Confirm"), std::move(onConfirmAction),
                                 std::move(onCloseAction));
}

// The caption and action on each side must be passed in matching order: left caption with left
// action, right caption with right action.
MessageBoxView* MessageBoxModule::ShowTwoButtonMessageBox(const std::string& content,
                                                          const std::string& leftButtonText,
                                                          const std::string& rightButtonText,
                                                          Action onLeftAction, Action onRightAction,
                                                          Action onCloseAction) {
  auto data = std::make_shared<MessageBoxData>();
  data->content = content;
  data->messageBoxButtonStyle = MessageBoxButtonStyle::Two;
  data->leftButtonText = leftButtonText;
  data->rightButtonText = rightButtonText;
  data->OnClickLeftButtonEvent = std::move(onLeftAction);
  data->OnClickRightButtonEvent = std::move(onRightAction);
  data->OnClickCloseButtonEvent = std::move(onCloseAction);
  return ShowMessageBox(std::move(data));
}

// The left action answers "No" and the right one "Yes", so the refusing action comes first in the
// argument list.
MessageBoxView* MessageBoxModule::ShowNoYesMessageBox(const std::string& content, Action onLeftAction,
                                                      Action onRightAction, Action onCloseAction) {
  return ShowTwoButtonMessageBox(content, Localization::GetPackageText("No"),
                                 Localization::GetPackageText("Yes"), std::move(onLeftAction),
                                 std::move(onRightAction), std::move(onCloseAction));
}
