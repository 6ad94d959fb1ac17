/*
 * Lets the first "&"-separated item that contains "uid" decide the result: "a=1&uid=42" gives
 * "42", while a malformed "uid" item ends the search with empty text.
 */
#include "game/Hotfix/Platform/XiaoMiPlatformData.h"

#include <algorithm>

std::string XiaoMiPlatformData::GetAccount(std::string_view parameter) {
  if (parameter.empty()) {
    return {};
  }
  size_t start = 0;
  while (start <= parameter.size()) {
    // After the last "&" find gives npos; min turns it into the text's end, so start then passes
    // size() and the loop stops.
    const size_t end = std::min(parameter.find('&', start), parameter.size());
    const std::string_view item = parameter.substr(start, end - start);
    if (item.find("uid") != std::string_view::npos) {
      const size_t equals = item.find('=');
      if (equals == std::string_view::npos || item.find('=', equals + 1) != std::string_view::npos) {
        return {};
      }
      return std::string(item.substr(equals + 1));
    }
    start = end + 1;
  }
  return {};
}
