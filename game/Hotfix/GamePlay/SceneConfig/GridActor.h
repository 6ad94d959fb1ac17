#pragma once

#include "game/Hotfix/GamePlay/SceneConfig/Vector2Int.h"

#include <memory>

// What the scene grid needs to know of an actor standing on its cells. The actors implement it;
// cells never own actors and keep GridActorHandle references, which read null once the actor is
// destroyed.
class GridActor {
public:
  GridActor();
  // A copy is another actor: it gets a life token of its own.
  GridActor(const GridActor&);
  GridActor& operator=(const GridActor&) { return *this; }
  virtual ~GridActor();

  // True while the actor has its actor data (an actor without data occupies nothing).
  virtual bool GridHasData() const = 0;
  // True when the actor is dead (state Die).
  virtual bool GridIsDead() const = 0;
  // The actor data's occupation test of the cell (x, y).
  virtual bool GridOccupies(int32_t x, int32_t y) const = 0;
  // The lower-left cell of the actor's footprint.
  virtual Vector2Int GridPosition() const = 0;
  // The footprint's size in cells (1 × 1 unless the actor's data says otherwise).
  virtual Vector2Int GridSize() const = 0;

private:
  friend class GridActorHandle;
  struct LifeToken {
    GridActor* actor = nullptr; // null once the actor is gone
  };
  std::shared_ptr<LifeToken> mToken;
};

// A weak reference to a GridActor. Two handles are equal when they were made from the same actor,
// even after it is gone.
class GridActorHandle {
public:
  GridActorHandle() = default;
  GridActorHandle(GridActor* actor) {
    if (actor != nullptr) {
      mToken = actor->mToken;
    }
  }

  GridActor* Get() const { return mToken ? mToken->actor : nullptr; }
  // The actor as the derived class the caller knows it to be, or null once it is gone.
  template <class T> T* As() const { return static_cast<T*>(Get()); }
  explicit operator bool() const { return Get() != nullptr; }

  bool operator==(const GridActorHandle& o) const { return mToken == o.mToken; }
  bool RefersTo(const GridActor* actor) const { return actor != nullptr && mToken == actor->mToken; }

private:
  std::shared_ptr<GridActor::LifeToken> mToken;
};
