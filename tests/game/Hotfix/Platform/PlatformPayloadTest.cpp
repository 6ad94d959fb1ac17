/*
 * Pins the exact JSON text that the payload records produce, since this text is the single
 * argument passed to the activity. Whole strings are compared, so field order, spacing and the
 * values of unset fields are all part of the expectation.
 */
#include "game/Hotfix/Platform/BeginPayData.h"
#include "game/Hotfix/Platform/EndPayData.h"
#include "game/Hotfix/Platform/LoadVideoData.h"
#include "game/Hotfix/Platform/LoginEventData.h"
#include "game/Hotfix/Platform/ShowVideoData.h"
#include "game/Hotfix/Platform/TrackEventData.h"
#include "game/Hotfix/Platform/UserData.h"
#include "game/Hotfix/Platform/UserEventData.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

TEST(PlatformPayloadTest, RecordsAreJsonObjectsOfTheirFieldsInOrderWithEmptyTextForUnsetText) {
  // Each record is built inside a function, so records of different types can share one table.
  const std::vector<std::pair<std::function<std::string()>, std::string>> cases = {
      {[] { return UserData{}.ToJson(); }, R"({"userId":""})"},
      {[] { return UserData{"77_3"}.ToJson(); }, R"({"userId":"77_3"})"},
      {[] {
         return BeginPayData{"o1", "gem60", 2}.ToJson();
       },
       R"({"orderId":"o1","productId":"gem60","count":2})"},
      {[] {
         return EndPayData{"o1", true, ""}.ToJson();
       },
       R"({"orderId":"o1","isDelivery":true,"errorMessage":""})"},
      {[] {
         // The quotes inside the message have to come out escaped, or they would end the JSON
         // string early.
         return EndPayData{"o2", false, "\"timeout\""}.ToJson();
       },
       R"({"orderId":"o2","isDelivery":false,"errorMessage":"\"timeout\""})"},
      {[] {
         // Only three fields are filled; the reward fields keep their defaults and are still
         // written, as 0, "" and 0.
         LoadVideoData data;
         data.userId = "77_3";
         data.viewWidth = 2340;
         data.viewHeight = 1080;
         return data.ToJson();
       },
       R"({"userId":"77_3","viewWidth":2340,"viewHeight":1080,"rewardType":0,"rewardName":"","rewardCount":0})"},
      {[] { return ShowVideoData{30}.ToJson(); }, R"({"rewardType":30})"},
      {[] {
         return TrackEventData{7, "level_up"}.ToJson();
       },
       R"({"channelId":7,"eventId":"level_up"})"},
      {[] {
         UserEventData data;
         data.channelId = 7;
         data.eventId = "login";
         data.userId = "u";
         return data.ToJson();
       },
       R"({"channelId":7,"eventId":"login","userId":"u"})"},
      {[] {
         return LoginEventData{"id", "Pixel", "我的手机"}.ToJson();
       },
       R"({"deviceId":"id","deviceModel":"Pixel","deviceName":"我的手机"})"},
  };
  for (const auto& [make, expected] : cases) {
    EXPECT_EQ(make(), expected);
  }
}

TEST(PlatformPayloadTest, TextThatIsNotUtf8IsStillSent) {
  // The byte FF cannot occur in valid UTF-8, so it stands for text that a strict JSON writer would
  // refuse.
  const EndPayData data{"o", false, "bad \xFF byte"};
  // The three bytes are U+FFFD in UTF-8. They sit in an ordinary literal because a raw string
  // would not interpret the escapes.
  const std::string expected = std::string(R"({"orderId":"o","isDelivery":false,"errorMessage":"bad )") +
                               "\xEF\xBF\xBD" + R"( byte"})";
  EXPECT_EQ(data.ToJson(), expected) << "the broken byte becomes a replacement character";
}

} // namespace
