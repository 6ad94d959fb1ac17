#pragma once

#include "game/Hotfix/Core/GameModule.h"
#include "game/Hotfix/GameUi/MessageBoxUi/Module/MessageBoxData.h"
#include "game/Package/PackageUi/Framework/ModuleViewSlot.h"

#include <memory>
#include <string>

class MessageBoxView;

// The one message box of the game (view MessageBoxUi). Showing a box while one is open gives
// the open box the new data and texts.
class MessageBoxModule : public GameModule {
public:
  using Action = MessageBoxData::Action;

  void OnClose() override { RemoveMessageBoxView(); }

  // Shows the box with the data; null data shows nothing. Returns the box, or null.
  MessageBoxView* ShowMessageBox(std::shared_ptr<MessageBoxData> messageBoxData);
  // One button: the right one, captioned `buttonText`, runs `onConfirmAction`.
  MessageBoxView* ShowOneButtonMessageBox(const std::string& content, const std::string& buttonText,
                                          Action onConfirmAction, Action onCloseAction);
  // One button captioned with the package text "Confirm".
  MessageBoxView* ShowConfirmButtonMessageBox(const std::string& content, Action onConfirmAction,
                                              Action onCloseAction);
  MessageBoxView* ShowTwoButtonMessageBox(const std::string& content, const std::string& leftButtonText,
                                          const std::string& rightButtonText, Action onLeftAction,
                                          Action onRightAction, Action onCloseAction);
  // Two buttons captioned with the package texts "No" (left) and "Yes" (right).
  MessageBoxView* ShowNoYesMessageBox(const std::string& content, Action onLeftAction, Action onRightAction,
                                      Action onCloseAction);
  void RemoveMessageBoxView() { mView.Remove(); }

  MessageBoxView* GetView() const { return mView.Get(); }
  const std::shared_ptr<MessageBoxData>& GetMessageBoxData() const { return mMessageBoxData; }

private:
  ModuleViewSlot<MessageBoxView> mView{ViewId::MessageBoxUi};
  std::shared_ptr<MessageBoxData> mMessageBoxData; // what the open box shows
};
