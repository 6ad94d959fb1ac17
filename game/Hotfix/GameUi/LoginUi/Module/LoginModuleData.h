#pragma once

#include <string>

class LoginModuleData {
public:
  static inline std::string
      defaultPlayerName; // the localized "DefaultPlayerName", read when the module opens

  bool gameStarted = false; // the loading of this login pass has finished
  bool isLogined = false;   // the SDK login has succeeded

  void Initialize();
};
