/*
 * Checks how an asset path turns into a file below the resources folder, and which paths are
 * refused. The fixture points the application at a temporary folder for each test and puts the
 * earlier path back afterwards. Tests write small files there, load them by asset path, and read
 * the logged errors through a capture.
 */
#include "engine/assets/Resources.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

using Engine::Application;
using Engine::Resources;

namespace {

class ResourcesTest : public ::testing::Test {
protected:
  void SetUp() override {
    // The resources path is shared by the whole process, so the old one is kept for TearDown.
    mPrevious = Application::ResourcesPath();
    mRoot = std::filesystem::temp_directory_path() / ("tarn-resources-" + std::to_string(::getpid()));
    // Write creates no folders, so the one used by the tests is made here.
    std::filesystem::create_directories(mRoot / "Document" / "txt");
    Application::SetResourcesPath(mRoot);
  }
  void TearDown() override {
    Application::SetResourcesPath(mPrevious);
    std::filesystem::remove_all(mRoot);
  }
  void Write(const std::string& relative, const std::string& content) {
    // Binary mode keeps the bytes as given, and the temporary stream closes at the end of the
    // statement, so the file is complete before it is read.
    std::ofstream(mRoot / relative, std::ios::binary) << content;
  }

  std::filesystem::path mRoot;
  std::filesystem::path mPrevious;
};

} // namespace

TEST_F(ResourcesTest, PathWithoutExtensionFindsTheFirstOfTxtJsonBytesThenBare) {
  struct Case {
    std::vector<std::pair<std::string, std::string>> files;
    std::string asset;
    std::string expected;
  };
  // Each file's content names its kind, which shows which candidate won. Files of earlier cases
  // stay in place, so every case needs its own asset name.
  const Case cases[] = {
      {{{"Document/txt/Item.txt", "txt"}, {"Document/txt/Item.json", "json"}}, "Document/txt/Item", "txt"},
      {{{"Map.json", "json"}, {"Map.bytes", "bytes"}}, "Map", "json"},
      {{{"Blob.bytes", "bytes"}, {"Blob", "bare"}}, "Blob", "bytes"},
      {{{"Plain", "bare"}}, "Plain", "bare"},
      {{{"Named.png", "png"}}, "Named.png", "png"}, // a path that carries its extension
  };
  for (const Case& c : cases) {
    for (const auto& [file, content] : c.files) {
      Write(file, content);
    }
    EXPECT_EQ(Resources::LoadText(c.asset), c.expected) << c.asset;
  }
}

TEST_F(ResourcesTest, BytesKeepEveryByte) {
  // The explicit length keeps the leading zero byte, where a string built from the bare literal
  // would end at once.
  Write("Atlas.bytes", std::string("\x00\xff\r\n\x1a", 5));
  EXPECT_EQ(Resources::LoadBytes("Atlas"), (std::vector<unsigned char>{0x00, 0xff, '\r', '\n', 0x1a}));
}

TEST_F(ResourcesTest, MissingResourceLogsItsPathAndGivesNothing) {
  // The folder exists, so the load below fails because of what it is and not because nothing is
  // there.
  std::filesystem::create_directories(mRoot / "Folder");
  Engine::Log::Capture capture;
  EXPECT_FALSE(Resources::LoadText("Document/txt/Nothing").has_value());
  EXPECT_FALSE(Resources::LoadBytes("Folder").has_value()) << "a folder is not a resource";
  EXPECT_FALSE(Resources::LoadText("").has_value());
  EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "\"Document/txt/Nothing\""));
  EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, mRoot.string()));
  EXPECT_FALSE(Resources::Exists("Document/txt/Nothing"));
  // One error for each of the three failed loads and none for Exists.
  EXPECT_EQ(capture.Count(Engine::LogLevel::Error), 3U) << "Exists probes quietly";
}

TEST_F(ResourcesTest, PathsThatLeaveTheFolderAndFilesBeyondTheLimitAreRefused) {
  // A file beside the resources folder, which a path with ".." or a root would reach.
  const std::filesystem::path outside = mRoot.parent_path() / ("tarn-outside-" + std::to_string(::getpid()));
  // Carries the extension that is tried first, so a path that got through would really find this
  // file.
  std::ofstream(outside.string() + ".txt") << "secret";
  const std::string name = outside.filename().string();
  Write("Document/txt/Small.txt", "0123456789");
  Engine::Log::Capture capture;
  // Climbs out directly, climbs out by way of an existing folder, and names the file by its
  // absolute path.
  for (const std::string& path : {"../" + name, "Document/../../" + name, outside.string()}) {
    EXPECT_FALSE(Resources::LoadText(path).has_value()) << path;
    EXPECT_FALSE(Resources::Exists(path)) << path;
  }
  // This path would end up inside the folder again, yet it is refused for containing "..".
  EXPECT_EQ(Resources::LoadText("Document/../Document/txt/Small"), std::nullopt) << "no \"..\" at all";
  EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "an asset path must stay inside"));
  EXPECT_EQ(Resources::LoadText("Document/txt/Small", 10), "0123456789") << "up to the limit";
  // The file holds 10 bytes, so a limit of 10 still admits it and 9 does not.
  EXPECT_FALSE(Resources::LoadText("Document/txt/Small", 9).has_value());
  EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "10 bytes, more than the 9 allowed"));
  std::filesystem::remove(outside.string() + ".txt");
}
