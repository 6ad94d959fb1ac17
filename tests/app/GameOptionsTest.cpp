/*
 * Checks how a list of arguments becomes a GameOptions: Parse either returns the filled options,
 * or returns nothing and leaves the reason in the error string. One test reads a full list and an
 * empty one, the other walks a table of refused lists.
 */
#include "app/game/runner/GameOptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(GameOptions, ReadsEveryOption) {
  std::string error;
  std::optional<GameOptions> options =
      GameOptions::Parse({"--headless", "--seconds", "2.5", "--seed", "42", "--autoplay", "--data-root",
                          "/tmp/d", "--persistent", "/tmp/p", "--screenshot", "/tmp/s.png", "--view",
                          "MessageBoxUi", "--platform", "android", "--asset-source", "bundles"},
                         error);
  // A refusal must end the test here, because the lines below dereference the optional.
  ASSERT_TRUE(options.has_value()) << error;
  EXPECT_TRUE(options->headless);
  EXPECT_EQ(options->seconds, 2.5);
  EXPECT_EQ(options->seed, 42U);
  EXPECT_TRUE(options->autoplay);
  EXPECT_EQ(options->dataRoot, "/tmp/d");
  EXPECT_EQ(options->persistentDir, "/tmp/p");
  EXPECT_EQ(options->screenshot, "/tmp/s.png");
  EXPECT_EQ(options->view, "MessageBoxUi");
  EXPECT_EQ(options->platform, GameOptions::Platform::Android);
  EXPECT_EQ(options->assetSource, AssetSource::assetBundle);

  // An empty list is valid. The new result replaces the whole earlier one, so no value read above
  // can pass for a default.
  options = GameOptions::Parse({}, error);
  ASSERT_TRUE(options.has_value());
  EXPECT_FALSE(options->headless);
  EXPECT_FALSE(options->seconds.has_value());
  EXPECT_EQ(options->platform, GameOptions::Platform::Linux);
  EXPECT_FALSE(options->assetSource.has_value()) << "GameConfig.txt decides";
}

TEST(GameOptions, RefusesBadArgumentsNamingTheProblem) {
  // Each row pairs arguments with a fragment of the expected message, so the rest of the wording
  // may change. The seed 99999999999 exceeds 4294967295, the largest unsigned 32-bit value.
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
      {{"--seconds"}, "--seconds needs a value"},
      {{"--seconds", "abc"}, "positive number"},
      {{"--platform"}, "--platform needs a value"},
      {{"--platform", "ios"}, "linux or android, not \"ios\""},
      {{"--seconds", "-1"}, "positive number"},
      {{"--seconds", "0"}, "positive number"},
      {{"--seconds", "inf"}, "positive number"},
      {{"--seed", "-3"}, "--seed"},
      {{"--seed", "99999999999"}, "--seed"},
      {{"--data-root"}, "needs a value"},
      {{"--screenshot"}, "needs a value"},
      {{"--fast"}, "unknown option \"--fast\""},
      {{"--view"}, "needs a value"},
      {{"--view", "Bag"}, "view name of the view table"},
      {{"--view", "None"}, "not \"None\""},
      {{"--asset-source", "disk"}, "package or bundles, not \"disk\""},
      {{"--asset-source"}, "--asset-source needs a value"},
  };
  for (const auto& [arguments, expected] : cases) {
    // Fresh for each row, so a message left by the row before cannot satisfy this one.
    std::string error;
    EXPECT_FALSE(GameOptions::Parse(arguments, error).has_value()) << arguments.front();
    EXPECT_NE(error.find(expected), std::string::npos) << error;
  }
}

} // namespace
