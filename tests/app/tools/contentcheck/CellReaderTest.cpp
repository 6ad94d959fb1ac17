/*
 * Pins down which table cells the content checker accepts and how its list readers split a cell
 * into values. The first test runs a table of cells through the check for their kind; the second
 * reads well-formed lists and compares the parsed fields.
 */
#include "app/tools/contentcheck/core/CellReader.h"

#include <gtest/gtest.h>

using ContentCheck::CellKind;
using ContentCheck::CellReader;

namespace {

struct CellCase {
  CellKind kind;
  const char* cell;
  bool reads; // the checker accepts it
};

} // namespace

TEST(CellReader, AcceptsWhatTheGameReadsAndFlagsWhatItWouldDropOrRefuse) {
  // The number rows sit on the edges: 2147483648 is one more than a 32-bit int holds, and 256 one
  // more than a byte. An empty cell is refused as an Int but is a valid IntArray with no elements.
  const CellCase cases[] = {
      {CellKind::Int, "-12", true},
      {CellKind::Int, "07", true},
      {CellKind::Int, "1.0", false},
      {CellKind::Int, "2147483648", false},
      {CellKind::Int, "", false},
      {CellKind::Byte, "255", true},
      {CellKind::Byte, "256", false},
      {CellKind::Float, "0.5", true},
      {CellKind::Float, "-3", true},
      {CellKind::Float, "1e3", false},
      {CellKind::Bool, "tRuE", true},
      {CellKind::Bool, "1", false},
      {CellKind::IntFromText, "2.5", false},
      {CellKind::IntArray, "", true},
      {CellKind::IntArray, "1,a,3", false}, // the game would read 0 in the middle
      {CellKind::IntIntPair, "0,10", true},
      {CellKind::IntIntPair, "0,10,5", false},
      {CellKind::TypeItem, "3,101,5", true},
      {CellKind::TypeItem, "3,101", false},
      {CellKind::TypeItemList, "3,101,5|3,102,1", true},
      {CellKind::TypeItemList, "3,101,5|x|3,102,1", false}, // the game would leave out the middle group
      {CellKind::TypeItemList, "3,101,5,9", false},
      {CellKind::RandomItemList, "0.25,0,3,2", true},
      {CellKind::RandomItemList, "0,3,2", false},
      {CellKind::IntFloatPairList, "10,300|50,4.8", true},
      {CellKind::IntFloatPairList, "10,300|", false},
      {CellKind::Json, "{\"targetCamp\":1}", true},
      {CellKind::Json, "{targetCamp:1}", false},
  };
  for (const CellCase& c : cases) {
    // Check returns a value only when it objects to the cell, so an empty result means the cell
    // was accepted.
    EXPECT_EQ(!CellReader::Check(c.kind, c.cell).has_value(), c.reads) << "cell \"" << c.cell << "\"";
  }
}

TEST(CellReader, SplitKeepsEmptyPiecesAndListsReadTheirGroups) {
  // The pieces are "1", "" and "2"; dropping the empty one would shift the later values of a list
  // to the wrong places.
  EXPECT_EQ(CellReader::Split("1,,2", ',').size(), 3u);
  const auto items = CellReader::TypeItems("0,2,16|2,100,1");
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[1].type, 2);
  EXPECT_EQ(items[1].id, 100);
  EXPECT_EQ(items[1].count, 1);
  // The chance comes first and the usual type, id and count follow it, so 100 is the item's id.
  const auto drops = CellReader::RandomItems("0.08,2,100,1");
  ASSERT_EQ(drops.size(), 1u);
  EXPECT_DOUBLE_EQ(drops[0].posibility, 0.08);
  EXPECT_EQ(drops[0].item.id, 100);
  const auto pairs = CellReader::IdValues("51,-1.6|61,1");
  ASSERT_EQ(pairs.size(), 2u);
  EXPECT_EQ(pairs[0].id, 51);
  EXPECT_DOUBLE_EQ(pairs[0].value, -1.6);
}
