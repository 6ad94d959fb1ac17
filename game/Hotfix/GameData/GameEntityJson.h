#pragma once

#include "game/Hotfix/GameData/Entity/GameEntity.h"

#include <string>
#include <string_view>

// The JSON text of a saved-game record: what the save file holds (scrambled) and what the
// cloud save sends and receives (plain).
//
// Written compact, the members of each object in a fixed order: gamePlayEntity (sceneId,
// life, magic), playerEntity (level), bagEntity (itemEntityList: uniqueId, type, id, count,
// and for equipment level and exp), skillEntity (skillItemEntityList: id, level, isUsing),
// upgradeEntity (upgradeLevel), storeEntity (storePageLimitEntityList: storePageId,
// storeItemLimitEntityList: storePageId, storeItemId, boughtCount).
//
// Read by name: other members are ignored, missing members and members set to null keep
// their defaults, and every bag element comes back as a plain ItemEntity. A member of the
// wrong kind (a text for a number, a fraction or an out-of-range number for an integer, a
// number for a list) makes the whole text invalid, with the member's path in the reason.
class GameEntityJson {
public:
  enum class Status {
    Ok,       // `entity` holds the record
    NoRecord, // the text holds no record at all (empty, blank or null)
    Invalid,  // not JSON, not UTF-8, or not the shape of a record; `error` tells where
  };

  struct ReadResult {
    Status status = Status::NoRecord;
    GameEntity entity;
    std::string error;
  };

  static std::string ToJson(const GameEntity& gameEntity);
  static ReadResult FromJson(std::string_view text);

  // The saved form: ToJson's text with one more member at its end, "digest", the SHA-256 of
  // the text without it (lowercase hex). Readers that do not know it ignore it.
  static constexpr const char* DigestMember = "digest";
  static std::string ToSignedJson(const GameEntity& gameEntity);
  // Reads a saved text and checks that it is whole. A text with a digest must match it to
  // the byte. One without (written before saves carried one) must hold every member the
  // writer always writes: a damaged member name would otherwise quietly reset that part of
  // the player's progress. Either failure is Invalid, with the reason in `error`.
  static ReadResult FromSavedJson(std::string_view text);
  // The digest of `text`, 64 lowercase hex digits.
  static std::string Digest(std::string_view text);
};
