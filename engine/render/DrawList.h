#pragma once

#include "engine/render/DrawItem.h"

#include <cstddef>
#include <vector>

namespace Engine {

// The frame's quads. Collected in any order, then sorted by
// (layer, order, depth far to near, height on screen top to bottom, texture, submission),
// so equal keys that share a texture sit together and draw in one batch.
class DrawList {
public:
  // A run of sorted items that share one texture and one clip rectangle.
  struct Batch {
    size_t first = 0;
    size_t count = 0;
  };

  void Clear();
  void Add(DrawItem item);
  // Adds with a given last sort key (a sprite renderer's creation number), so equal items keep
  // the same order from frame to frame whatever order they were collected in.
  void Add(DrawItem item, uint32_t sequence);
  void Sort();
  // The runs of the sorted list (call after Sort).
  std::vector<Batch> Batches() const;

  const std::vector<DrawItem>& Items() const { return mItems; }
  size_t Size() const { return mItems.size(); }
  bool Empty() const { return mItems.empty(); }

  // Whether a is drawn before b.
  static bool DrawsBefore(const DrawItem& a, const DrawItem& b);

private:
  std::vector<DrawItem> mItems;
  uint32_t mNextSequence = 0;
};

} // namespace Engine
