#pragma once

#include "game/Package/Utility/Singleton.h"

#include <cstdint>
#include <string>
#include <string_view>

// The device's settings that are not part of a saved game, by name, over the engine's
// stored preferences: the user agreement, the music and effect volumes, and a few keys
// kept for later use. Flags are stored as integer 1 or 0 and read as true only for 1.
class PlayerConfig : public Singleton<PlayerConfig> {
public:
  static constexpr const char* UserAgreementId = "UserAgreement";     // int, 1 = accepted; 0 when absent
  static constexpr const char* MusicValue = "MusicValue";             // float, 0 to 1; 1.0 when absent
  static constexpr const char* AudioValue = "AudioValue";             // float, 0 to 1; 1.0 when absent
  static constexpr const char* LastServerId = "LastServerId";         // int; 0 when absent
  static constexpr const char* AccountInfoKey0 = "AccountInfo0";      // text; empty when absent
  static constexpr const char* AutoFight = "AutoFight";               // int, 1 = on; per user
  static constexpr const char* ContinuousAttack = "ContinuousAttack"; // int, 1 = on; per user

  PlayerConfig() = default;

  void SetUserAgreement(bool agreed);
  bool GetUserAgreement() const;
  void SetMusicValue(float musicValue);
  float GetMusicValue() const;
  void SetAudioValue(float audioValue);
  float GetAudioValue() const;
  bool HasLastServerId() const;
  void SetLastServerId(int32_t serverId);
  int32_t GetLastServerId() const;
  void SetAccountInfo(std::string_view accountInfo);
  std::string GetAccountInfo() const;
  bool HasAccountInfo() const;
  // Per-user switches under "<userId>_AutoFight" (the plain key for an empty user id).
  void SetAutoFightState(std::string_view userId, bool state);
  bool GetAutoFightState(std::string_view userId) const;
  void SetContinuousAttackState(std::string_view userId, bool state);
  bool GetContinuousAttackState(std::string_view userId) const;

  // Direct access to the store; absent keys read 0, 0.0 and empty text.
  void SetInt(std::string_view key, int32_t value);
  int32_t GetInt(std::string_view key) const;
  void SetFloat(std::string_view key, float value);
  float GetFloat(std::string_view key) const;
  void SetString(std::string_view key, std::string_view value);
  std::string GetString(std::string_view key) const;
  void SetBool(std::string_view key, bool boolValue);
  bool GetBool(std::string_view key) const;
  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();
  // Writes the store to disk now; false (with an error in the log) when that failed.
  bool Save();

  // The key of a per-user switch.
  static std::string UserKey(std::string_view userId, std::string_view key);
};
