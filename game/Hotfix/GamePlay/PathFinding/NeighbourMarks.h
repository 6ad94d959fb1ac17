#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

// The path finder's view of a cell's eight neighbours: their offsets in listing order, and their
// marks (open, closed, refused, untouched) read and sorted all at once.
namespace AStarNeighbours {

// The neighbour offsets in the order the search lists them: x outer, y inner, centre skipped.
// Offset k and offset 7 − k point in opposite directions.
inline constexpr int32_t kOffsetX[8] = {-1, -1, -1, 0, 0, 1, 1, 1};
inline constexpr int32_t kOffsetY[8] = {-1, 0, 1, -1, 1, -1, 0, 1};
inline constexpr int32_t kStepIsDiagonal[8] = {1, 0, 1, 0, 0, 1, 0, 1};

// The neighbour tests read three rows of marks at once; the topmost row's read reaches one byte
// past the window's last cell.
inline constexpr size_t kMarkPadding = 4;

static_assert(std::endian::native == std::endian::little,
              "the neighbour marks are read several to a word, lowest address in the lowest byte");

// The eight neighbours' marks as one number, lowest byte first: the row below (x − 1, x, x + 1),
// the centre's own row without the centre (x − 1, x + 1), the row above (x − 1, x, x + 1).
inline uint64_t GatherMarks(const uint8_t* center, int64_t width) {
  uint32_t below = 0;
  uint32_t middle = 0;
  uint32_t above = 0;
  std::memcpy(&below, center - width - 1, sizeof below);
  std::memcpy(&middle, center - 1, sizeof middle);
  std::memcpy(&above, center + width - 1, sizeof above);
  uint64_t sides = (middle & 0xFFU) | ((middle >> 8U) & 0xFF00U);
  return (below & 0xFFFFFFU) | (sides << 24U) | (static_cast<uint64_t>(above & 0xFFFFFFU) << 40U);
}

// Gathered byte i is listed as neighbour kRowToListing[i].
inline constexpr int kListingOfRowByte[8] = {0, 3, 5, 1, 6, 2, 4, 7};
inline constexpr auto kRowToListing = [] {
  std::array<uint8_t, 256> table{};
  for (unsigned bits = 0; bits < 256; ++bits) {
    for (int i = 0; i < 8; ++i) {
      table[bits] = static_cast<uint8_t>(table[bits] | (((bits >> i) & 1U) << kListingOfRowByte[i]));
    }
  }
  return table;
}();

inline constexpr uint64_t kEveryByte = 0x0101010101010101ULL;
inline constexpr uint64_t kLow7 = 0x7F7F7F7F7F7F7F7FULL;
inline constexpr uint64_t kHigh = 0x8080808080808080ULL;

// One bit per byte whose top bit is set, byte i to bit i.
inline unsigned TopBits(uint64_t bytes) {
  return static_cast<unsigned>((((bytes >> 7U) & kEveryByte) * 0x0102040810204080ULL) >> 56U);
}

struct NeighbourKinds {
  unsigned open;      // bit k: neighbour k is in the open list
  unsigned untouched; // bit k: neighbour k is neither listed nor refused yet
};

// Sorts the gathered marks into kinds, all eight bytes at once: the mark minus the search's base
// is 0 for open, 1 closed, 2 refused and above that (wrapping) for marks of earlier searches.
inline NeighbourKinds Classify(uint64_t marks, uint8_t open) {
  uint64_t base = kEveryByte * open;
  uint64_t relative = ((marks | kHigh) - (base & kLow7)) ^ ((marks ^ ~base) & kHigh);
  uint64_t isZero = ~(((relative & kLow7) + kLow7) | relative | kLow7);
  uint64_t atLeastThree = (((relative & kLow7) + kEveryByte * 0x7DU) | relative) & kHigh;
  return {kRowToListing[TopBits(isZero)], kRowToListing[TopBits(atLeastThree)]};
}

} // namespace AStarNeighbours
