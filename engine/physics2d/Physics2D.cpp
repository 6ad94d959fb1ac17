/*
 * Answers which boxes lie under a world point, from one shared state with two kinds of entry:
 * handles to registered colliders, whose box is asked for again at each query, and standalone
 * boxes kept by value under an id. RaycastAll gathers hits from both, sorts them together and then
 * drops the sorting keys; Raycast takes the first hit of that list. Both kinds draw their sequence
 * from the same counter, so a tie between a collider and a standalone box goes to the newer one.
 */
#include "engine/physics2d/Physics2D.h"

#include "engine/physics2d/BoxCollider2D.h"

#include <algorithm>
#include <map>

namespace Engine {

namespace {

struct Standalone {
  OrientedBox box;
  float depth = 0.0F;
  uint64_t sequence = 0;
};

struct Registered {
  Handle<BoxCollider2D> collider;
  uint64_t sequence = 0; // when it was enabled: later ones win ties
};

struct State {
  std::vector<Registered> colliders;
  std::map<uint64_t, Standalone> boxes;
  uint64_t nextId = 1;
  uint64_t nextSequence = 1;
};

State& S() {
  static State state;
  return state;
}

struct Candidate {
  RaycastHit2D hit;
  float y = 0.0F; // the box centre's height: lower is in front
  uint64_t sequence = 0;
};

} // namespace

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vector2 worldPoint) {
  State& s = S();
  std::vector<Candidate> found;
  for (const Registered& entry : s.colliders) {
    const BoxCollider2D* collider = entry.collider.Get();
    if (collider == nullptr || !collider->IsActiveAndEnabled()) {
      continue;
    }
    const OrientedBox box = collider->WorldBox();
    if (box.Contains(worldPoint)) {
      RaycastHit2D hit;
      hit.collider = entry.collider;
      hit.point = worldPoint;
      hit.depth = collider->Depth();
      found.push_back({hit, box.center.y, entry.sequence});
    }
  }
  for (const auto& [id, standalone] : s.boxes) {
    if (standalone.box.Contains(worldPoint)) {
      RaycastHit2D hit;
      hit.boxId = id;
      hit.point = worldPoint;
      hit.depth = standalone.depth;
      found.push_back({hit, standalone.box.center.y, standalone.sequence});
    }
  }
  // At equal depth, a centre at y 1 comes before one at y 3; with y equal too, sequence 7 comes
  // before 4. No two entries share a sequence, so full ties do not arise.
  std::sort(found.begin(), found.end(), [](const Candidate& a, const Candidate& b) {
    if (a.hit.depth != b.hit.depth) {
      return a.hit.depth < b.hit.depth;
    }
    if (a.y != b.y) {
      return a.y < b.y;
    }
    return a.sequence > b.sequence;
  });
  std::vector<RaycastHit2D> hits;
  hits.reserve(found.size());
  for (Candidate& candidate : found) {
    hits.push_back(std::move(candidate.hit));
  }
  return hits;
}

bool Physics2D::Raycast(Vector2 worldPoint, RaycastHit2D& hit) {
  auto hits = RaycastAll(worldPoint);
  if (hits.empty()) {
    return false;
  }
  hit = hits.front();
  return true;
}

uint64_t Physics2D::AddBox(const OrientedBox& box, float depth) {
  State& s = S();
  // Ids start at 1, which leaves 0 free to mean "not a standalone box" in a hit.
  const uint64_t id = s.nextId++;
  s.boxes[id] = {box, depth, s.nextSequence++};
  return id;
}

void Physics2D::MoveBox(uint64_t id, const OrientedBox& box, float depth) {
  // An unknown id is ignored. A known box keeps its sequence, so moving it does not make it newer
  // in a tie.
  if (auto it = S().boxes.find(id); it != S().boxes.end()) {
    it->second.box = box;
    it->second.depth = depth;
  }
}

void Physics2D::RemoveBox(uint64_t id) {
  S().boxes.erase(id);
}

void Physics2D::Reset() {
  S() = State{};
}

void Physics2D::Register(BoxCollider2D& collider) {
  State& s = S();
  s.colliders.push_back({Handle<BoxCollider2D>(&collider), s.nextSequence++});
}

void Physics2D::Unregister(BoxCollider2D& collider) {
  // Entries whose handle tests empty are swept out on the same pass.
  std::erase_if(S().colliders,
                [&](const Registered& r) { return r.collider.Get() == &collider || !r.collider; });
}

} // namespace Engine
