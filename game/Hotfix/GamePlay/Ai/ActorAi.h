#pragma once

// Puts the AI components into the actors: each kind's factory adds its AI first in its list.
class ActorAi {
public:
  ActorAi() = delete;
  // Installs the hero, monster, minion and guard AIs (idempotent).
  static void Install();
  // Actors made afterwards get no AI (tests of the bare actors).
  static void Uninstall();
};
