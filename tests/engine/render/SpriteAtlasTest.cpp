/*
 * Checks how sprite atlases are read from JSON and PNG: what a good atlas yields, which faults
 * cost a single frame and which refuse the whole atlas. Each test takes its own scratch folder,
 * then either loads from disk with Load or hands JSON text to Parse, with the folder as the place
 * to find the image. Faults are judged by two results together: the returned atlas and the error
 * lines held by a Log::Capture, which must exist before the call it observes. The null backend
 * serves where pixels do not matter, an offscreen target where a real texture is needed.
 */
#include "engine/render/SpriteAtlas.h"

#include "TestAtlas.h"
#include "engine/core/Log.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/OffscreenTarget.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <string>
#include <vector>

using Engine::Log;
using Engine::LogLevel;
using Engine::NullRenderBackend;
using Engine::SpriteAtlas;

// The expected numbers follow from the written atlas: "arrow" starts at x 48 and is 16 pixels
// wide, so at 20 pixels per unit its world width is 16 / 20 = 0.8.
TEST(SpriteAtlas, LoadsNamedFramesWithRectsPivotsAndOneSharedTexture) {
  const auto folder = RenderTest::ScratchFolder("atlas-load");
  const auto json = RenderTest::WriteTestAtlas(folder);
  Engine::OffscreenTarget target(32, 32);
  auto atlas = SpriteAtlas::Load(json, *target.Backend());
  ASSERT_TRUE(atlas);
  EXPECT_EQ(atlas->SpriteNames(), (std::vector<std::string>{"white", "red", "ring", "arrow"}));
  auto arrow = atlas->GetSprite("arrow");
  ASSERT_TRUE(arrow.has_value());
  EXPECT_EQ(arrow->x, 48);
  EXPECT_EQ(arrow->width, 16);
  EXPECT_FLOAT_EQ(arrow->pivot.x, 0.0F);
  EXPECT_FLOAT_EQ(arrow->WorldSize().x, 0.8F);
  // Compares pointers, so the frames must share one texture object, not hold equal copies.
  EXPECT_EQ(arrow->texture, atlas->GetSprite("white")->texture);
  EXPECT_NE(arrow->texture->Native(), nullptr);
  // "white" has no pivot in the JSON, so this 0.5 is the default.
  EXPECT_FLOAT_EQ(atlas->GetSprite("white")->pivot.y, 0.5F);
  EXPECT_FALSE(atlas->GetSprite("missing").has_value());

  // The same atlas on the null backend: sizes from the PNG header, no pixels.
  NullRenderBackend null;
  // The path has no extension here, while the call above passes the full .json path; Load has to
  // accept both.
  auto headless = SpriteAtlas::Load(folder / "test", null);
  ASSERT_TRUE(headless);
  EXPECT_EQ(headless->GetTexture()->Width(), 64);
  EXPECT_EQ(headless->GetTexture()->Height(), 16);
  EXPECT_EQ(headless->GetTexture()->Native(), nullptr);
  EXPECT_EQ(headless->SpriteCount(), 4U);
}

TEST(SpriteAtlas, BadFramesAreLoggedWithTheirPlaceAndSkipped) {
  const auto folder = RenderTest::ScratchFolder("atlas-bad");
  RenderTest::WriteTestAtlas(folder, "img");
  NullRenderBackend null;
  struct Case {
    const char* frame;
    const char* logged;
  };
  // Each frame here follows a good frame "a" in the JSON, so its index counted from zero is 1, and
  // the duplicate-name case has a name to collide with. In the fourth case x and w are fine alone,
  // but 60 + 8 = 68 passes the image width of 64.
  const std::vector<Case> cases = {
      {R"({ "x": 0, "y": 0, "w": 4, "h": 4 })", "frame 1: expected an object with a \"name\""},
      {R"({ "name": "b", "x": 0, "y": 0, "w": 4 })", "frame 1: \"h\" must be a whole number"},
      {R"({ "name": "b", "x": 1.5, "y": 0, "w": 4, "h": 4 })", "frame 1: \"x\" must be a whole number"},
      {R"({ "name": "b", "x": 60, "y": 0, "w": 8, "h": 8 })", "is not inside the 64 x 16 image"},
      {R"({ "name": "b", "x": 0, "y": 0, "w": 0, "h": 8 })", "is not inside"},
      {R"({ "name": "a", "x": 0, "y": 0, "w": 4, "h": 4 })", "the name \"a\" is already used"},
      // Sums of outside numbers must not overflow before they are compared with the image.
      {R"({ "name": "b", "x": 2147483647, "y": 0, "w": 1, "h": 1 })",
       "frame 1: \"x\" must be a whole number of pixels from 0 to 4096"},
      {R"({ "name": "b", "x": 0, "y": 0, "w": 4, "h": 99999999999 })",
       "frame 1: \"h\" must be a whole number"},
      {R"({ "name": "b", "x": 0, "y": 0, "w": 4, "h": 4, "pivotX": 1e300 })",
       "frame 1 \"b\": \"pivotX\" and \"pivotY\" must be numbers from -10 to 10"},
      {R"({ "name": "b", "x": 0, "y": 0, "w": 4, "h": 4, "pivotY": "top" })", "\"pivotY\" must be numbers"},
  };
  for (const Case& c : cases) {
    Log::Capture capture;
    const std::string json = std::string(R"({ "image": "img.png", "frames": [)") +
                             R"({ "name": "a", "x": 0, "y": 0, "w": 4, "h": 4 }, )" + c.frame + "] }";
    auto atlas = SpriteAtlas::Parse(json, "Atlas/bad.json", folder, null);
    ASSERT_TRUE(atlas) << c.frame;
    // One sprite left means the bad frame was dropped without taking the good one with it.
    EXPECT_EQ(atlas->SpriteCount(), 1U) << c.frame;
    EXPECT_TRUE(atlas->HasSprite("a"));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, c.logged)) << c.frame;
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "Atlas/bad.json")) << c.frame;
  }
}

TEST(SpriteAtlas, UnreadableAtlasesAreRefusedWithTheReason) {
  const auto folder = RenderTest::ScratchFolder("atlas-refused");
  NullRenderBackend null;
  struct Case {
    const char* json;
    const char* logged;
  };
  // No image is written to this folder. The second case names one anyway, so its "frames" message
  // must be logged although the image is absent.
  const std::vector<Case> cases = {
      {"not json", "is not a JSON object"},
      {R"({ "image": "img.png" })", "\"frames\" must be an array"},
      {R"({ "image": "none.png", "frames": [] })", "its image \"none.png\" cannot be loaded"},
      {R"({ "pixelsPerUnit": 0, "frames": [] })", "\"pixelsPerUnit\" must be above 0"},
      {R"({ "pixelsPerUnit": 1e300, "frames": [] })", "\"pixelsPerUnit\" must be above 0 and at most 100000"},
      {R"({ "image": "../../../etc/img.png", "frames": [] })",
       "\"image\" \"../../../etc/img.png\" must name a file beside the atlas"},
      {R"({ "image": "/etc/img.png", "frames": [] })", "must name a file beside the atlas"},
  };
  for (const Case& c : cases) {
    Log::Capture capture;
    EXPECT_FALSE(SpriteAtlas::Parse(c.json, "Atlas/x.json", folder, null)) << c.json;
    EXPECT_TRUE(capture.Contains(LogLevel::Error, c.logged)) << c.json;
  }
  Log::Capture capture;
  EXPECT_FALSE(SpriteAtlas::Load(folder / "absent", null));
  // The logged name shows that Load added ".json" to the path it was given.
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "absent.json\" not found"));
}

TEST(SpriteAtlas, AtlasesAndImagesBeyondTheLimitsAreRefusedWithoutReadingThem) {
  const auto folder = RenderTest::ScratchFolder("atlas-limits");
  RenderTest::WriteTestAtlas(folder, "img");
  NullRenderBackend null;
  {
    // More frames than an atlas may have: refused before any frame is read.
    std::string frames;
    // The <= goes one past the limit: i from 0 to 16384 gives 16385 objects.
    for (size_t i = 0; i <= SpriteAtlas::MaxFrames; ++i) {
      frames += std::string(i == 0 ? "" : ",") + "{}";
    }
    Log::Capture capture;
    EXPECT_FALSE(SpriteAtlas::Parse(R"({ "image": "img.png", "frames": [)" + frames + "] }",
                                    "Atlas/many.json", folder, null));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "at most 16384 frames"));
    // A "{}" frame has no name and would log its own error if it were read, so a single error
    // shows that the count was checked first.
    EXPECT_EQ(capture.Count(LogLevel::Error), 1U) << "no frame was looked at";
  }
  // An image whose header claims a size no phone could hold: refused from its header, by both
  // backends, before the decoder would ask for gigabytes.
  std::string header("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\x01\x86\xa0\0\x01\x86\xa0\x08\x06\0\0\0", 29);
  // The explicit length of 29 keeps the zero bytes, the first of which would otherwise end the
  // string. Width and height are both the bytes 00 01 86 a0, which is 100000 in big-endian order.
  // No pixel data follows, so the size in the error can only come from the header.
  std::ofstream(folder / "huge.png", std::ios::binary) << header;
  Engine::OffscreenTarget target(8, 8);
  const std::vector<Engine::RenderBackend*> backends{&null, target.Backend()};
  for (Engine::RenderBackend* backend : backends) {
    Log::Capture capture;
    EXPECT_FALSE(
        SpriteAtlas::Parse(R"({ "image": "huge.png", "frames": [] })", "Atlas/huge.json", folder, *backend));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "an image of 100000 x 100000 pixels; expected 1 to 4096"));
  }
  // A FIFO where the atlas or its image should be: refused at once, not waited on.
  ASSERT_EQ(::mkfifo((folder / "fifo.json").c_str(), 0644), 0);
  // mkfifo fails if the path exists, so a repeated run depends on ScratchFolder having emptied the
  // folder.
  ASSERT_EQ(::mkfifo((folder / "fifo.png").c_str(), 0644), 0);
  Log::Capture capture;
  // Opening a FIFO for reading normally blocks until a writer opens it. Nothing writes here, so a
  // loader that opened the file before checking its type would hang the test.
  EXPECT_FALSE(SpriteAtlas::Load(folder / "fifo", null));
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "fifo.json\" not found (or not a regular file)"));
  EXPECT_FALSE(
      SpriteAtlas::Parse(R"({ "image": "fifo.png", "frames": [] })", "Atlas/fifo.json", folder, null));
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "fifo.png\" cannot be read: not a regular file"));
}
