#pragma once

#include "engine/core/Vector.h"
#include "game/Hotfix/GamePlay/SceneConfig/Direction.h"
#include "game/Hotfix/GamePlay/SceneConfig/Vector2Int.h"

#include <cstdint>
#include <functional>

// Grid-to-world conversion and the distance and direction helpers every actor uses.
class MapTools {
public:
  // Depth of characters in the world (GameDefine.characterOffsetZ).
  static constexpr float CharacterOffsetZ = 0.0F;

  // The centre of the cell: (x + 0.5, y + 0.5, CharacterOffsetZ).
  static Engine::Vector3 CalculateWorldPosition(int32_t x, int32_t y);
  static Engine::Vector3 CalculateWorldPosition(Vector2Int gridPosition);
  // Chebyshev distance: max(|dx|, |dy|).
  static int32_t CalculateDistance(Vector2Int start, Vector2Int end);
  // (|dx|, |dy|).
  static Vector2Int CalculateGridDistance(Vector2Int start, Vector2Int end);
  // The direction from start towards end; Same when they are equal.
  static Direction GetLookAtDirection(Vector2Int start, Vector2Int end);
  // As above, but startDirection when they are equal.
  static Direction GetLookAtDirection(Direction startDirection, Vector2Int start, Vector2Int end);
  // Up for a negative value, else its low three bits.
  static Direction ClampDirection(int32_t direction);
  // The low three bits.
  static Direction ValidateDirection(int32_t direction);
  static Direction GetInverseDirection(Direction direction);
  // The step of one cell in the direction; (0, 0) for Same.
  static Vector2Int GetDirectionStep(Direction direction);

  // A uniform integer in [min, maxExclusive); min itself when maxExclusive <= min. Random points of
  // areas come from here: the engine's shared generator (seeded for repeatable runs), unless a
  // caller sets another source.
  static int32_t RandomRange(int32_t min, int32_t maxExclusive);
  using RandomRangeFunc = std::function<int32_t(int32_t min, int32_t maxExclusive)>;
  // An empty function restores the engine's generator.
  static void SetRandomRange(RandomRangeFunc func);
};
