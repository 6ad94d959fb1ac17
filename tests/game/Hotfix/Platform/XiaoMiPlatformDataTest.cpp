#include "game/Hotfix/Platform/XiaoMiPlatformData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(XiaoMiPlatformDataTest, TheAccountIsTheValueOfTheFirstItemNamingUid) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"a=1&uid=77&b=2", "77"},
      {"uid=77", "77"},
      {"code=0&uid=10001&channelId=3&session=1", "10001"},
      {"openuid=5&uid=6", "5"}, // the first item that contains "uid" counts
      {"a=1&b=2", ""},          // no uid
      {"a=1&uid&b=2", ""},      // uid without '='
      {"a=1&uid=7=8&b=2", ""},  // more than one '='
      {"uid=&x=1", ""},         // an empty account
      {"", ""},
      {"&&uid=9&", "9"},
  };
  for (const auto& [parameter, account] : cases) {
    EXPECT_EQ(XiaoMiPlatformData::GetAccount(parameter), account) << parameter;
  }
}

} // namespace
