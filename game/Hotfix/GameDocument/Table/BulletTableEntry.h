#pragma once

#include "game/Package/DataTable/DataTableEntry.h"

#include <cstddef>
#include <cstdint>
#include <string>

// The columns of the Bullet document, by number.
enum class BulletTableHeader : size_t {
  Id = 0,
  PathFileName = 1,
  TrackType = 2,
  Speed = 3,
  LifeTime = 4,
  FireSoundId = 5,
  BurstEffectId = 6,
};

// One row of the Bullet document.
class BulletTableEntry : public DataTableEntry {
public:
  int32_t id = 0;            // bullet id
  std::string pathFileName;  // asset path of the bullet's model
  int32_t trackType = 0;     // flight path kind
  float speed = 0;           // cells per second
  float lifeTime = 0;        // seconds
  std::string fireSoundId;   // Sound key played on firing
  std::string burstEffectId; // Effect key shown on arrival

  void ParseEntry(const DataTableRow& row) override;
  bool operator==(const BulletTableEntry&) const = default;
};
