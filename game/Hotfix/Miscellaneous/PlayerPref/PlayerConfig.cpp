/*
 * Keeps the player's settings in PlayerPrefs under fixed keys, with the automatic fight and
 * continuous attack states held per user. The named settings go through the general accessors or
 * straight to PlayerPrefs, so both reach the same values. No setter calls Save; the caller chooses
 * when to do that.
 */
#include "game/Hotfix/Miscellaneous/PlayerPref/PlayerConfig.h"

#include "engine/prefs/PlayerPrefs.h"

using Engine::PlayerPrefs;

std::string PlayerConfig::UserKey(std::string_view userId, std::string_view key) {
  // Without a user id the bare key is used, so such callers share one value. Otherwise user "7"
  // and key "k" give "7_k".
  if (userId.empty()) {
    return std::string(key);
  }
  std::string result(userId);
  result += '_';
  result += key;
  return result;
}

void PlayerConfig::SetUserAgreement(bool agreed) {
  SetBool(UserAgreementId, agreed);
}
bool PlayerConfig::GetUserAgreement() const {
  return GetBool(UserAgreementId);
}

void PlayerConfig::SetMusicValue(float musicValue) {
  PlayerPrefs::SetFloat(MusicValue, musicValue);
}
float PlayerConfig::GetMusicValue() const {
  // Reads as 1 until a value has been stored; the audio value does the same.
  return PlayerPrefs::GetFloat(MusicValue, 1.0F);
}

void PlayerConfig::SetAudioValue(float audioValue) {
  PlayerPrefs::SetFloat(AudioValue, audioValue);
}
float PlayerConfig::GetAudioValue() const {
  return PlayerPrefs::GetFloat(AudioValue, 1.0F);
}

bool PlayerConfig::HasLastServerId() const {
  // Ask this first when a stored id must be told from none, as GetLastServerId returns a plain
  // number either way.
  return HasKey(LastServerId);
}
void PlayerConfig::SetLastServerId(int32_t serverId) {
  SetInt(LastServerId, serverId);
}
int32_t PlayerConfig::GetLastServerId() const {
  return GetInt(LastServerId);
}

void PlayerConfig::SetAccountInfo(std::string_view accountInfo) {
  SetString(AccountInfoKey0, accountInfo);
}
std::string PlayerConfig::GetAccountInfo() const {
  return GetString(AccountInfoKey0);
}
bool PlayerConfig::HasAccountInfo() const {
  return HasKey(AccountInfoKey0);
}

void PlayerConfig::SetAutoFightState(std::string_view userId, bool state) {
  // Setter and getter must build the key with the same UserKey call, or the stored state is not
  // found again.
  SetBool(UserKey(userId, AutoFight), state);
}
bool PlayerConfig::GetAutoFightState(std::string_view userId) const {
  return GetBool(UserKey(userId, AutoFight));
}

void PlayerConfig::SetContinuousAttackState(std::string_view userId, bool state) {
  SetBool(UserKey(userId, ContinuousAttack), state);
}
bool PlayerConfig::GetContinuousAttackState(std::string_view userId) const {
  return GetBool(UserKey(userId, ContinuousAttack));
}

void PlayerConfig::SetInt(std::string_view key, int32_t value) {
  PlayerPrefs::SetInt(key, value);
}
int32_t PlayerConfig::GetInt(std::string_view key) const {
  return PlayerPrefs::GetInt(key);
}
void PlayerConfig::SetFloat(std::string_view key, float value) {
  PlayerPrefs::SetFloat(key, value);
}
float PlayerConfig::GetFloat(std::string_view key) const {
  return PlayerPrefs::GetFloat(key);
}
void PlayerConfig::SetString(std::string_view key, std::string_view value) {
  PlayerPrefs::SetString(key, value);
}
std::string PlayerConfig::GetString(std::string_view key) const {
  return PlayerPrefs::GetString(key);
}
void PlayerConfig::SetBool(std::string_view key, bool boolValue) {
  PlayerPrefs::SetInt(key, boolValue ? 1 : 0);
}
bool PlayerConfig::GetBool(std::string_view key) const {
  // Flags are stored as integers, and only 1 reads as true; a 2 written through SetInt under the
  // same key reads as false.
  return PlayerPrefs::GetInt(key) == 1;
}
bool PlayerConfig::HasKey(std::string_view key) const {
  return PlayerPrefs::HasKey(key);
}
void PlayerConfig::DeleteKey(std::string_view key) {
  PlayerPrefs::DeleteKey(key);
}
void PlayerConfig::DeleteAll() {
  // Clears the whole store: the settings of all users, and also the values CustomPlayerPref has
  // put in PlayerPrefs.
  PlayerPrefs::DeleteAll();
}
bool PlayerConfig::Save() {
  return PlayerPrefs::Save();
}
