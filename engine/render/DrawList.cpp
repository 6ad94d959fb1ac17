/*
 * Gathers a frame's quads, sorts them into drawing order and cuts the list into runs sharing
 * texture and clip. Batches refer to items by index, so take them after Sort and before the list
 * changes again.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <utility>

namespace Engine {

void DrawList::Clear() {
  mItems.clear();
  mNextSequence = 0;
}

void DrawList::Add(DrawItem item) {
  item.sequence = mNextSequence++;
  mItems.push_back(std::move(item));
}

void DrawList::Add(DrawItem item, uint32_t sequence) {
  item.sequence = sequence;
  mItems.push_back(std::move(item));
}

bool DrawList::DrawsBefore(const DrawItem& a, const DrawItem& b) {
  if (a.layer != b.layer) {
    return a.layer < b.layer;
  }
  if (a.order != b.order) {
    return a.order < b.order;
  }
  if (a.depth != b.depth) {
    return a.depth > b.depth;
  }
  if (a.screenY != b.screenY) {
    return a.screenY < b.screenY;
  }
  // Texture is compared before submission order, so items otherwise tied sit together and make
  // longer batches.
  const uint32_t ta = a.texture ? a.texture->Id() : 0;
  const uint32_t tb = b.texture ? b.texture->Id() : 0;
  if (ta != tb) {
    return ta < tb;
  }
  // std::sort is not stable; the sequence settles the remaining ties.
  return a.sequence < b.sequence;
}

void DrawList::Sort() {
  std::sort(mItems.begin(), mItems.end(), DrawsBefore);
}

std::vector<DrawList::Batch> DrawList::Batches() const {
  std::vector<Batch> batches;
  for (size_t i = 0; i < mItems.size(); ++i) {
    const DrawItem& runStart = batches.empty() ? mItems[i] : mItems[batches.back().first];
    // Only neighbours join: with equal clips, textures A, A, B, A give three batches, starting at
    // 0, 2 and 3.
    if (batches.empty() || mItems[i].texture != runStart.texture || !mItems[i].SameClip(runStart)) {
      batches.push_back({i, 0});
    }
    ++batches.back().count;
  }
  return batches;
}

} // namespace Engine
