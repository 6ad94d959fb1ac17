/*
 * Holds the fixed table of actor animation clips and the lookups and names built on it. A facing
 * number becomes a drawn view plus a mirror flag, and that view together with a state gives a clip
 * name, so two facings that mirror each other share one clip. The table's order also decides the
 * order of the states returned for a set of actor kinds.
 */
#include "app/tools/artgen/core/Clips.h"

#include <algorithm>

namespace ArtGen {

const char* ViewName(View view) {
  switch (view) {
  case View::Up: return "Up";
  case View::UpRight: return "UpRight";
  case View::Right: return "Right";
  case View::DownRight: return "DownRight";
  case View::Down: return "Down";
  }
  return "Down";
}

FacingView ViewForFacing(int direction) {
  switch (direction) {
  case 0: return {View::Up, false};
  case 1: return {View::UpRight, false};
  case 2: return {View::Right, false};
  case 3: return {View::DownRight, false};
  case 5: return {View::DownRight, true};
  case 6: return {View::Right, true};
  case 7: return {View::UpRight, true};
  // Takes 4 and 8, and any number outside the range as well, so every input yields a view.
  default: return {View::Down, false};
  }
}

const std::vector<StateClip>& AllStateClips() {
  // Timings: an attack lands a third of a second in and takes half a second in
  // all, so the fastest attack intervals still see the whole swing; a cast
  // releases on its fifth frame; a hit is a short flinch.
  static const std::vector<StateClip> clips = {
      {"Attack", 6, 12, false, {{3, "frame", "Attack"}, {6, "end", "AttackEnd"}}},
      {"Die", 6, 10, false, {{6, "end", "DieEnd"}}},
      {"Hit", 3, 12, false, {{3, "end", "HitEnd"}}},
      {"Idle", 4, 6, true, {{4, "complete", "IdleEnd"}}},
      {"Move", 6, 12, true, {{6, "complete", "MoveEnd"}}},
      {"Skill", 6, 10, false, {{4, "frame", "Skill"}, {6, "end", "SkillEnd"}}},
  };
  return clips;
}

const StateClip* FindStateClip(const std::string& state) {
  // The result points into the static table and stays valid until the program ends; an unknown
  // name gives null.
  for (const auto& clip : AllStateClips())
    if (clip.state == state)
      return &clip;
  return nullptr;
}

std::vector<std::string> StatesForKinds(const std::set<ActorKind>& kinds) {
  std::set<std::string> wanted;
  for (ActorKind kind : kinds) {
    switch (kind) {
    case ActorKind::Hero: wanted.insert({"Attack", "Die", "Idle", "Move", "Skill"}); break;
    case ActorKind::Monster: wanted.insert({"Attack", "Die", "Hit", "Idle", "Move"}); break;
    case ActorKind::Minion: wanted.insert({"Attack", "Die", "Idle", "Move"}); break;
    case ActorKind::Guard: wanted.insert({"Attack", "Idle"}); break;
    case ActorKind::Npc: wanted.insert("Idle"); break;
    }
  }
  // The set drops states that several kinds share but sorts them as text, so the list is rebuilt
  // in table order.
  std::vector<std::string> states;
  for (const auto& clip : AllStateClips())
    if (wanted.count(clip.state))
      states.push_back(clip.state);
  return states;
}

std::string StateName(const std::string& state, int facing) {
  return state + std::to_string(facing);
}

std::string ClipName(const std::string& state, View view) {
  return state + "_" + ViewName(view);
}

} // namespace ArtGen
