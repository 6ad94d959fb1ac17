#pragma once

#include "engine/core/Component.h"

#include <functional>
#include <string>
#include <string_view>

// Fills the Text beside it with the text of `id` when it wakes. The start-up screens speak
// before the game tables exist, so the texts come from whatever source the game installs
// (the package texts); without one the template's own text stays.
class PackageText : public Engine::Component {
public:
  using TextSource = std::function<std::string(std::string_view id)>;

  std::string id; // the text id, set on the template

  // Where texts come from; empty restores "no source".
  static void SetTextSource(TextSource source);
  // The text of the id, or empty when there is no source or no such text.
  static std::string Lookup(std::string_view id);

  // Sets the Text again (after the tables were reloaded, say).
  void Refresh();

  std::string TypeName() const override { return "PackageText"; }

protected:
  void Awake() override { Refresh(); }
};
