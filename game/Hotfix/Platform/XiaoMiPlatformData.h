#pragma once

#include <string>
#include <string_view>

// Reads the XiaoMi game platform's login answer: "&"-separated items, one of them holding the
// account as "uid=<account>".
class XiaoMiPlatformData {
public:
  XiaoMiPlatformData() = delete;

  // The part after "=" of the first item that contains "uid", when that item splits at "=" into
  // exactly two parts; empty text otherwise and for empty text.
  static std::string GetAccount(std::string_view parameter);
};
