/*
 * Checks the functions that turn the text of a table cell into numbers, pairs, records, lists and
 * times. Simple readers are tested first, then the compound parsers, which split a cell into
 * groups and the groups into pieces. The tests separate three outcomes: a text of the wrong shape
 * usually gives nullopt or is left out of its list, a bad number in a strict parser throws, and a
 * bad number in a lenient array is logged and becomes 0.
 */
#include "game/Package/DataTable/TableTools.h"

#include "engine/core/Log.h"
#include "game/Package/DataTable/DataTableException.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

using Engine::Log;
using Engine::LogLevel;

// The number of pieces is one more than the number of separators, so an empty text still gives one
// empty piece.
TEST(TableToolsTest, SplitKeepsEmptyPieces) {
  EXPECT_EQ(TableTools::Split("1,,2", ','), (std::vector<std::string_view>{"1", "", "2"}));
  EXPECT_EQ(TableTools::Split("", ','), (std::vector<std::string_view>{""}));
  EXPECT_EQ(TableTools::Split(",", ','), (std::vector<std::string_view>{"", ""}));
}

TEST(TableToolsTest, NumberReadersAcceptPlainDecimalTextOnly) {
  struct Case {
    std::string_view text;
    bool isInt;
    int32_t intValue;
    bool isFloat;
    float floatValue;
  };
  // Spaces around the number and a single sign are accepted, but trailing letters are not.
  // 2147483648 is one more than the largest 32-bit integer, so it fails as an int and still reads
  // as a float.
  const Case cases[] = {
      {"12", true, 12, true, 12.0f},     {"-7", true, -7, true, -7.0f},
      {" 5 ", true, 5, true, 5.0f},      {"+3", true, 3, true, 3.0f},
      {"2.5", false, 0, true, 2.5f},     {"", false, 0, false, 0},
      {"a", false, 0, false, 0},         {"1a", false, 0, false, 0},
      {"+-1", false, 0, false, 0},       {"2147483648", false, 0, true, 2147483648.0f},
      {"0.125", false, 0, true, 0.125f},
  };
  for (const Case& c : cases) {
    int32_t i = 0;
    float f = 0;
    EXPECT_EQ(TableTools::TryParseInt(c.text, i), c.isInt) << c.text;
    // The value is compared only after a success. For a refused text the table's number is just a
    // filler.
    if (c.isInt) {
      EXPECT_EQ(i, c.intValue) << c.text;
    }
    EXPECT_EQ(TableTools::TryParseFloat(c.text, f), c.isFloat) << c.text;
    if (c.isFloat) {
      EXPECT_FLOAT_EQ(f, c.floatValue) << c.text;
    }
  }
  EXPECT_EQ(TableTools::ReadLong("9000000000"), 9000000000LL);
  EXPECT_EQ(TableTools::ReadByte("255"), 255);
  // 256 and -1 lie just outside the range of a byte and must throw instead of wrapping round to 0
  // and 255.
  EXPECT_THROW(TableTools::ReadByte("256"), DataTableException);
  EXPECT_THROW(TableTools::ReadByte("-1"), DataTableException);
  EXPECT_TRUE(TableTools::ReadBool("tRuE"));
  EXPECT_FALSE(TableTools::ReadBool("False"));
  // Only the words count, in any mix of upper and lower case; a numeric flag is refused.
  EXPECT_THROW(TableTools::ReadBool("1"), DataTableException);
}

TEST(TableToolsTest, StrictReaderNamesWhatWasExpected) {
  try {
    TableTools::ReadInt("2.5");
    FAIL() << "2.5 is not an int";
  } catch (const DataTableException& error) {
    EXPECT_EQ(error.GetExpected(), "expected a 32-bit integer, found \"2.5\"");
  }
}

TEST(TableToolsTest, TypeItemDataNeedsExactlyThreePieces) {
  EXPECT_EQ(TableTools::ParseTypeItemData("3,101,5"), (TypeItemData{3, 101, 5}));
  EXPECT_EQ(TableTools::ParseTypeItemData("3,101"), std::nullopt);
  EXPECT_EQ(TableTools::ParseTypeItemData("3,101,5,9"), std::nullopt);
  EXPECT_EQ(TableTools::ParseTypeItemData(""), std::nullopt);
  // The count is 64 bits wide, as 9000000000 would not fit into an int32_t.
  EXPECT_EQ(TableTools::ParseTypeItemData("1,2,9000000000")->count, 9000000000LL);
  // The shape fits but a piece is not a number: the load that reads it must stop.
  EXPECT_THROW(TableTools::ParseTypeItemData("3,x,5"), DataTableException);
}

TEST(TableToolsTest, CompoundListsLeaveOutGroupsOfTheWrongShape) {
  const auto two = TableTools::ParseTypeItemDataList("3,101,5|3,102,1", '|');
  ASSERT_TRUE(two.has_value());
  EXPECT_EQ(*two, (std::vector<TypeItemData>{{3, 101, 5}, {3, 102, 1}}));
  EXPECT_EQ(TableTools::ParseTypeItemDataList("3,101,5|x|3,102,1", '|'), two);
  EXPECT_EQ(TableTools::ParseTypeItemDataList("", '|'), std::nullopt);
  // A text that is present but has no usable group gives an empty list, while an empty text gives
  // no list.
  EXPECT_EQ(TableTools::ParseTypeItemDataList("x", '|'), std::vector<TypeItemData>{});

  // Each group needs four pieces, so "1,2" in the middle is dropped and the other two close up.
  const auto drops = TableTools::ParseRandomItemDataList("0.5,0,1,10|1,2|1,3,101,2", '|');
  ASSERT_TRUE(drops.has_value());
  EXPECT_EQ(*drops, (std::vector<RandomItemData>{{0.5f, 0, 1, 10}, {1.0f, 3, 101, 2}}));
}

TEST(TableToolsTest, LenientArraysLogBadPiecesAndKeepZero) {
  Log::Capture capture;
  // The 0 holds the place of the bad piece, so the 3 stays at index 2.
  EXPECT_EQ(TableTools::ParseIntArray("1,a,3", ','), (std::vector<int32_t>{1, 0, 3}));
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "ParseIntArray error at index: 1"));
  // An empty piece counts as a bad number too, and is logged like one.
  EXPECT_EQ(TableTools::ParseFloatArray("0.5,,2", ','), (std::vector<float>{0.5f, 0.0f, 2.0f}));
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "ParseFloatArray error at index: 1"));
  EXPECT_EQ(capture.Count(LogLevel::Error), 2u);
  EXPECT_EQ(TableTools::ParseIntArray("", ','), std::nullopt);
}

// The strict counterpart of the arrays above: "1,a" throws here, where the lenient parser would
// return 1 and 0.
TEST(TableToolsTest, StrictListsThrowOnABadPiece) {
  EXPECT_EQ(TableTools::ParseIntList("1001,2001", ','), (std::vector<int32_t>{1001, 2001}));
  EXPECT_EQ(TableTools::ParseFloatList("1.5,2", ','), (std::vector<float>{1.5f, 2.0f}));
  EXPECT_THROW(TableTools::ParseIntList("1,a", ','), DataTableException);
  EXPECT_THROW(TableTools::ParseFloatList("1,,2", ','), DataTableException);
  EXPECT_EQ(TableTools::ParseIntList("", ','), std::nullopt);
}

// The shape is tested before the numbers. "7" has too few pieces and gives nullopt, "7,b" has
// enough and throws, and the 9 of "7,2,9" is never used.
TEST(TableToolsTest, PairsNeedTwoPiecesAndIgnoreTheRest) {
  EXPECT_EQ(TableTools::ParseIntIntPair("7,2,9"), (DataPair<int32_t, int32_t>{7, 2}));
  EXPECT_EQ(TableTools::ParseIntIntPair("7"), std::nullopt);
  EXPECT_THROW(TableTools::ParseIntIntPair("7,b"), DataTableException);
  EXPECT_EQ(TableTools::ParseIntFloatPair("51,0.25"), (DataPair<int32_t, float>{51, 0.25f}));
  EXPECT_EQ(TableTools::ParseIntLongPair("1,9000000000"), (DataPair<int32_t, int64_t>{1, 9000000000LL}));
  EXPECT_EQ(TableTools::ParseFloatIntPair("0.5,3"), (DataPair<float, int32_t>{0.5f, 3}));
  EXPECT_EQ(TableTools::ParseStringStringPair("a,b,c"), (DataPair<std::string, std::string>{"a", "b"}));
  // The comma makes a second, empty piece, which is a valid string value.
  EXPECT_EQ(TableTools::ParseIntStringPair("4,"), (DataPair<int32_t, std::string>{4, ""}));

  EXPECT_EQ(TableTools::ParseIntIntPairList("1,2|3|4,5", '|'),
            (std::vector<DataPair<int32_t, int32_t>>{{1, 2}, {4, 5}}));
  // The int-string list keeps an empty slot where a group forms no pair.
  const auto withHole = TableTools::ParseIntStringPairList("1,a|x|2,b", '|');
  ASSERT_TRUE(withHole.has_value());
  ASSERT_EQ(withHole->size(), 3u);
  EXPECT_FALSE((*withHole)[1].has_value());
  EXPECT_EQ((*withHole)[2]->value, "b");
  // The int-float array keeps one slot per group.
  const auto slots = TableTools::ParseIntFloatPairArray("10,100|x|50,12", '|');
  ASSERT_TRUE(slots.has_value());
  ASSERT_EQ(slots->size(), 3u);
  EXPECT_FALSE((*slots)[1].has_value());
  EXPECT_EQ((*slots)[2], (DataPair<int32_t, float>{50, 12.0f}));
  EXPECT_EQ(TableTools::ParseIntFloatPairArray("", '|'), std::nullopt);
}

TEST(TableToolsTest, IntArrayListLeavesOutEmptyGroups) {
  // An empty group forms no array, so the result has two arrays and not an empty one between them.
  EXPECT_EQ(TableTools::ParseIntArrayList("1,2||3", '|'), (std::vector<std::vector<int32_t>>{{1, 2}, {3}}));
}

TEST(TableToolsTest, WeightedRecordsAndTheirIndexes) {
  // The id is the third of the four pieces.
  EXPECT_EQ(TableTools::ParseWeightTypeItemData("5,3,101,2")->id, 101);
  EXPECT_EQ(TableTools::ParseWeightTypeItemData("5,3,101"), std::nullopt);
  const auto list = TableTools::ParseWeightItemDataList("1,100,1|bad|3,101,2", '|');
  ASSERT_TRUE(list.has_value());
  ASSERT_EQ(list->size(), 2u);
  EXPECT_EQ((*list)[0].index, 0);
  // The dropped group "bad" still uses up number 1, so positions in the cell and in the list
  // differ from there on.
  EXPECT_EQ((*list)[1].index, 2); // the position of its group, not of the element
  EXPECT_EQ((*list)[1].count, 2);
}

TEST(TableToolsTest, DateTimesAndTimeQuanta) {
  using namespace std::chrono;
  // 2024 is a leap year, so 29 February is accepted here and refused for 2023 below.
  const auto newYear = TableTools::ParseDateTime("2024,2,29,13,5,9");
  EXPECT_EQ(newYear, sys_days{year{2024} / 2 / 29} + hours{13} + minutes{5} + seconds{9});
  // Covers a day that does not exist, five pieces instead of six, hour 24, a letter and an empty
  // text. Each one gives ZeroDateTime and does not throw, so a caller has to compare with that
  // value to notice a bad date.
  for (std::string_view invalid : {"2023,2,29,0,0,0", "2024,1,1,0,0", "2024,1,1,24,0,0", "a,1,1,0,0,0", ""}) {
    EXPECT_EQ(TableTools::ParseDateTime(invalid), TimeQuantum::ZeroDateTime) << invalid;
  }
  const auto quantum = TableTools::ParseTimeQuantum("3:2024,1,1,0,0,0-2024,1,2,0,0,0");
  ASSERT_TRUE(quantum.has_value());
  EXPECT_EQ(quantum->id, 3);
  EXPECT_EQ(quantum->endDateTime - quantum->startDateTime, hours{24});
  // The id ends at the colon and the range is split at the dash. Without a dash the record is kept
  // with zero dates; without a colon there is no record.
  const auto noRange = TableTools::ParseTimeQuantum("4:2024,1,1,0,0,0");
  ASSERT_TRUE(noRange.has_value());
  EXPECT_EQ(noRange->startDateTime, TimeQuantum::ZeroDateTime);
  EXPECT_EQ(TableTools::ParseTimeQuantum("4"), std::nullopt);
  // Groups 1 and 3 have a colon and count although their dates are unreadable; only the group "2"
  // is left out.
  EXPECT_EQ(TableTools::ParseTimeQuantumList("1:a-b|2|3:x-y").size(), 2u);
  EXPECT_TRUE(TableTools::ParseTimeQuantumList("").empty());
}

TEST(TableToolsTest, MergeAddsToAPresentKeyAndAppendsANewOne) {
  std::vector<DataPair<int32_t, int32_t>> bag{{0, 10}, {1, 5}};
  // Key 1 is present, so 5 + 3 gives 8 in its old place, while key 2 is new and goes to the end.
  TableTools::MergeDataPairList(bag, DataPair<int32_t, int32_t>{1, 3});
  TableTools::MergeDataPairList(bag, DataPair<int32_t, int32_t>{2, 7});
  EXPECT_EQ(bag, (std::vector<DataPair<int32_t, int32_t>>{{0, 10}, {1, 8}, {2, 7}}));

  // Source and target are the same vector. Each key is already present, so the merge only adds,
  // and each value has to be added once.
  TableTools::MergeDataPairList(bag, bag); // merging a list into itself doubles it
  EXPECT_EQ(bag, (std::vector<DataPair<int32_t, int32_t>>{{0, 20}, {1, 16}, {2, 14}}));

  std::vector<DataPair<int32_t, float>> properties{{51, 0.25f}};
  TableTools::MergeDataPairList(properties, std::vector<DataPair<int32_t, float>>{{51, 0.5f}, {50, 12.0f}});
  // 0.25, 0.5 and 0.75 are exact in binary, so comparing them for equality is sound.
  EXPECT_EQ(properties, (std::vector<DataPair<int32_t, float>>{{51, 0.75f}, {50, 12.0f}}));

  std::vector<DataPair<int32_t, int64_t>> counts{{3, 1}};
  TableTools::MergeDataPairList(counts, std::vector<DataPair<int32_t, int64_t>>{{3, 9000000000LL}});
  EXPECT_EQ(counts[0].value, 9000000001LL);

  EXPECT_EQ(TableTools::GetDataPair(bag, 2)->value, 14);
  EXPECT_EQ(TableTools::GetDataPair(bag, 9), nullptr);
  // FindDataPair gives access to the element inside the list, so the change shows in the list
  // itself.
  TableTools::FindDataPair(bag, 0)->SetValue(1);
  EXPECT_EQ(bag[0].Value(), 1);
}

} // namespace
