/*
 * Checks how the JSON answers to downloading and uploading game data are parsed. Parse returns an
 * optional and reports through an error string, and the download cases require the two to agree: a
 * value with no error, or no value and an error naming the class.
 */
#include "game/Hotfix/Protocol/GetGameDataResponse.h"
#include "game/Hotfix/Protocol/SetGameDataResponse.h"

#include <gtest/gtest.h>

namespace {

TEST(GameDataResponseTest, AnswersAreReadStrictly) {
  struct Case {
    std::string text;
    bool valid;
    int32_t result;
    std::string errorMsg;
    std::string gameEntity;
  };
  // The result must be a whole number within int32: 2147483647 is read, 2147483648 is refused. The
  // gameEntity is JSON carried as text, so its escapes are undone but it is not parsed further,
  // and a real object in its place is refused.
  const std::vector<Case> cases = {
      {R"({"result":0,"errorMsg":"","gameEntity":"{\"a\":1}","userId":"u"})", true, 0, "", R"({"a":1})"},
      {R"({"result":-1,"errorMsg":"x"})", true, -1, "x", ""},
      {R"({"result":null,"extra":[1,2]})", true, 0, "", ""}, // null and unknown members change nothing
      {R"({})", true, 0, "", ""},
      {R"({"result":2147483647})", true, 2147483647, "", ""},
      {R"({"result":-2147483648})", true, -2147483648, "", ""},
      {R"({"result":2147483648})", false, 0, "", ""},
      {R"({"result":"0"})", false, 0, "", ""},
      {R"({"result":0.5})", false, 0, "", ""},
      {R"({"result":0,"errorMsg":7})", false, 0, "", ""},
      {R"({"result":0,"gameEntity":{"a":1}})", false, 0, "", ""},
      {R"([{"result":0}])", false, 0, "", ""},
      {R"({"result":0,"gameEntity":"{\"a\")", false, 0, "", ""},
      {"", false, 0, "", ""},
      {"\xff\xfe", false, 0, "", ""},
  };
  for (const Case& c : cases) {
    // Fresh for each case, so an error from the case before cannot be mistaken for this one's.
    std::string error;
    const auto download = GetGameDataResponse::Parse(c.text, error);
    ASSERT_EQ(download.has_value(), c.valid) << c.text << ": " << error;
    EXPECT_EQ(error.empty(), c.valid) << c.text;
    if (download) {
      EXPECT_EQ(download->result, c.result) << c.text;
      EXPECT_EQ(download->errorMsg, c.errorMsg) << c.text;
      EXPECT_EQ(download->gameEntity, c.gameEntity) << c.text;
    } else {
      EXPECT_NE(error.find("GetGameDataResponse"), std::string::npos) << error;
    }
  }
}

TEST(GameDataResponseTest, AnUploadAnswerCarriesTheIssuedSecret) {
  std::string error;
  const auto first = SetGameDataResponse::Parse(R"({"result":0,"errorMsg":"","secret":"abc"})", error);
  ASSERT_TRUE(first) << error;
  EXPECT_EQ(first->secret, "abc");
  // A secret of the wrong type fails the whole answer, even with a good result, and the error
  // names the member.
  EXPECT_FALSE(SetGameDataResponse::Parse(R"({"result":0,"secret":12})", error));
  EXPECT_NE(error.find("secret"), std::string::npos) << error;
}

} // namespace
