/*
 * Checks the key index on its own and then through a table's dictionary view. The index is given
 * positions, and it reads the keys through a callback into the caller's list, so that list must
 * hold a key before its position is inserted.
 */
#include "game/Package/DataTable/DataTableIndex.h"

#include "tests/game/Package/DataTable/WeaponTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(DataTableIndexTest, FindsEveryKeyThroughGrowthAndRefusesRepeats) {
  std::vector<std::string> keys;
  DataTableIndex index;
  // Looks the key up afresh at each call, because a growing vector moves its strings and an older
  // view would dangle.
  auto keyAt = [&keys](size_t position) { return std::string_view(keys[position]); };
  EXPECT_EQ(index.Find("1", keyAt), DataTableIndex::NotFound);
  for (int i = 0; i < 5000; ++i) {
    keys.push_back(std::to_string(i * 7));
    // NotFound from Insert means the key was new and has been added.
    ASSERT_EQ(index.Insert(keys.back(), keys.size() - 1, keyAt), DataTableIndex::NotFound) << i;
  }
  EXPECT_EQ(index.Size(), 5000u);
  for (size_t i = 0; i < keys.size(); ++i) {
    ASSERT_EQ(index.Find(keys[i], keyAt), i) << keys[i];
  }
  EXPECT_EQ(index.Find("8", keyAt), DataTableIndex::NotFound);
  // Keys are compared as text: 10 * 7 puts "70" at position 10, but "070" is a different key.
  EXPECT_EQ(index.Find("070", keyAt), DataTableIndex::NotFound);
  EXPECT_EQ(index.Insert("70", 99999, keyAt), 10u); // already there: its position, nothing changes
  EXPECT_EQ(index.Size(), 5000u);
  index.Clear();
  EXPECT_EQ(index.Find("70", keyAt), DataTableIndex::NotFound);
}

TEST(DataTableIndexTest, TheDictionaryViewWalksTheRowsInFileOrder) {
  WeaponTable table;
  // The order 30, 4, 100 is neither numeric nor alphabetical, so a sorted walk would fail the last
  // check.
  table.Load("Weapon", "[\"30\",\"A\",\"1\",\"\"]\n[\"4\",\"B\",\"1\",\"\"]\n[\"100\",\"C\",\"1\",\"\"]");
  const auto dictionary = table.GetEntryDictionary();
  EXPECT_EQ(dictionary.size(), 3u);
  EXPECT_TRUE(dictionary.contains("4"));
  EXPECT_FALSE(dictionary.contains("5"));
  EXPECT_EQ(dictionary.find("100")->name, "C");
  std::vector<std::string> walked;
  for (const auto& item : dictionary) {
    walked.push_back(item.key + "=" + item.entry->name);
  }
  EXPECT_EQ(walked, (std::vector<std::string>{"30=A", "4=B", "100=C"}));
}

} // namespace
