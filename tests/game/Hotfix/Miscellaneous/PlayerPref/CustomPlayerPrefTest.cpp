/*
 * Checks the preference singleton's three kinds of storage: a list of key and value items,
 * pass-through access to the engine's PlayerPrefs, and plain files in the persistent folder. The
 * singleton outlives a test, so the fixture points the engine at a temporary folder, reloads the
 * store and empties the item list before and after.
 */
#include "game/Hotfix/Miscellaneous/PlayerPref/CustomPlayerPref.h"

#include "engine/core/Application.h"
#include "engine/prefs/PlayerPrefs.h"
#include "tests/engine/prefs/TempFolder.h"

#include <gtest/gtest.h>

namespace {

class CustomPlayerPrefTest : public testing::Test {
protected:
  void SetUp() override {
    // The path has to be set before Reload, so that the store is read from this test's folder.
    Engine::Application::SetPersistentDataPath(mFolder.Path());
    Engine::PlayerPrefs::Reload();
    Pref().DeleteAll();
  }
  void TearDown() override {
    Pref().DeleteAll();
    Engine::PlayerPrefs::Reload();
  }

  static CustomPlayerPref& Pref() { return CustomPlayerPref::Instance(); }

  TempFolder mFolder;
};

} // namespace

TEST_F(CustomPlayerPrefTest, ItemListFindsTheFirstAndDeletesTheLast) {
  Pref().SetPlayerDataItemValue("a", "1");
  Pref().SetPlayerDataItemValue("b", "2");
  Pref().SetPlayerDataItemValue("a", "3"); // updates the first "a"
  ASSERT_EQ(Pref().GetPlayerDataObject().playerDataItemList.size(), 2U);
  EXPECT_EQ(Pref().GetPlayerDataItem("a")->value, "3");
  EXPECT_EQ(Pref().GetPlayerDataItem("c"), nullptr);

  // A list that came in with a repeated key: the last one goes first.
  auto& list = const_cast<PlayerDataObject&>(Pref().GetPlayerDataObject()).playerDataItemList;
  // Pushed straight into the list, because the setter updates an existing key and would not add a
  // second one. The list is now a=3, b=2, a=4, and the delete takes a=4, so the lookup still finds
  // 3.
  list.push_back({"a", "4"});
  Pref().DeletePlayerDataItem("a");
  ASSERT_EQ(list.size(), 2U);
  EXPECT_EQ(Pref().GetPlayerDataItem("a")->value, "3");
  Pref().DeletePlayerDataItem("missing");
  EXPECT_EQ(list.size(), 2U);
}

TEST_F(CustomPlayerPrefTest, DeleteAllEmptiesOnlyTheList) {
  Pref().SetInt("kept", 5);
  Pref().SetPlayerDataItemValue("a", "1");
  Pref().DeleteAll();
  EXPECT_TRUE(Pref().GetPlayerDataObject().playerDataItemList.empty());
  // The value in the engine store survives, because DeleteAll here concerns the item list alone.
  EXPECT_EQ(Pref().GetInt("kept"), 5);
}

TEST_F(CustomPlayerPrefTest, StoreAccessPassesThroughAndDestroyWritesIt) {
  Pref().SetFloat("f", 0.5F);
  Pref().SetString("s", "文本");
  EXPECT_TRUE(Pref().HasKey("f"));
  Pref().OnDestroy();
  // Reload replaces the values in memory with those on disk, so the reads below prove that
  // OnDestroy wrote them.
  Engine::PlayerPrefs::Reload();
  EXPECT_EQ(Pref().GetFloat("f"), 0.5F);
  EXPECT_EQ(Pref().GetString("s"), "文本");
  Pref().DeleteKey("s");
  EXPECT_FALSE(Pref().HasKey("s"));
}

TEST_F(CustomPlayerPrefTest, FileContentInThePersistentFolder) {
  EXPECT_EQ(CustomPlayerPref::GetDataFilePathFilename("notes.txt"), mFolder.Path() / "notes.txt");
  // A file that does not exist reads as empty text.
  EXPECT_EQ(CustomPlayerPref::LoadFileContent("notes.txt"), "");
  ASSERT_TRUE(CustomPlayerPref::SaveFileContent("notes.txt", "第一"));
  // The second save replaces the content; appending would give both texts.
  ASSERT_TRUE(CustomPlayerPref::SaveFileContent("notes.txt", "second"));
  EXPECT_EQ(CustomPlayerPref::LoadFileContent("notes.txt"), "second");
  EXPECT_EQ(TempFolder::ReadText(mFolder.Path() / "notes.txt"), "second");
}
