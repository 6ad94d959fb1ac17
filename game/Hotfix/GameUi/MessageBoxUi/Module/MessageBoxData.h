#pragma once

#include <functional>
#include <string>

class MessageBoxView;

enum class MessageBoxButtonStyle { One = 0, Two = 1 };

// What one message box says and does. Each callback is given the box; none removes it by
// itself except the close button without a callback, so callers call RemoveSelf on it.
struct MessageBoxData {
  using Action = std::function<void(MessageBoxView* view)>;

  std::string content;
  MessageBoxButtonStyle messageBoxButtonStyle = MessageBoxButtonStyle::One;
  std::string leftButtonText;
  std::string rightButtonText;
  Action OnClickLeftButtonEvent;  // the no button (style Two only)
  Action OnClickRightButtonEvent; // the yes / confirm button
  Action OnClickCloseButtonEvent; // the close button; absent: the box closes
};
