#pragma once

#include "app/tools/artgen/core/Tables.h"

#include <set>
#include <string>
#include <vector>

namespace ArtGen {

// The five views that are drawn; the left-hand facings mirror the right-hand ones.
enum class View { Up, UpRight, Right, DownRight, Down };

const char* ViewName(View view);

struct FacingView {
  View view;
  bool flipX;
};

// Facing (Direction 0 … 8, Same = 8) to the drawn view: UpLeft/Left/DownLeft
// mirror UpRight/Right/DownRight; Same looks like Down.
FacingView ViewForFacing(int direction);

// An event on a clip frame: "frame" events fire when the frame starts; an
// event at frame == the frame count fires at the clip's end.
struct ClipEvent {
  int frame = 0;
  std::string channel; // "frame", "complete" or "end"
  std::string parameter;
};

// One actor state's clip: how many frames, how fast, whether it loops and the
// events the game listens for.
struct StateClip {
  std::string state; // "Attack", "Die", "Hit", "Idle", "Move", "Skill"
  int frames = 1;
  double frameRate = 10;
  bool loop = false;
  std::vector<ClipEvent> events;
};

// Every state base name, in actor-state order (Attack 0 … Skill 5).
const std::vector<StateClip>& AllStateClips();
const StateClip* FindStateClip(const std::string& state);

// The state base names the given kinds of actor play: the hero attacks, casts,
// walks, idles and dies (it never plays a hit); monsters also play hits but cast
// nothing; minions attack, walk, idle and die; guards only idle and attack;
// characters only idle.
std::vector<std::string> StatesForKinds(const std::set<ActorKind>& kinds);

// "Attack2" for state "Attack" and facing 2.
std::string StateName(const std::string& state, int facing);
// The clip that state and view use: "Attack_Right".
std::string ClipName(const std::string& state, View view);

} // namespace ArtGen
