/*
 * Keeps one text source for the whole program and copies what it returns for an id into the Text
 * on the same object; an empty result, with or without a source, leaves that Text as it was.
 */
#include "game/Package/PackageUi/Common/PackageText.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"

namespace {

PackageText::TextSource& InstalledTextSource() {
  // Built on first use, so a source can be installed before this file's own statics would have
  // been set up.
  static PackageText::TextSource source;
  return source;
}

} // namespace

void PackageText::SetTextSource(TextSource source) {
  InstalledTextSource() = std::move(source);
}

std::string PackageText::Lookup(std::string_view id) {
  const TextSource& source = InstalledTextSource();
  return source ? source(id) : std::string();
}

void PackageText::Refresh() {
  if (id.empty()) {
    return;
  }
  Engine::Text* text = gameObject().GetComponent<Engine::Text>();
  if (text == nullptr) {
    Engine::Log::WarningF("PackageText \"{}\" on \"{}\": no Text beside it", id, gameObject().Name());
    return;
  }
  std::string found = Lookup(id);
  if (found.empty()) {
    Engine::Log::WarningF("PackageText: no text \"{}\" for \"{}\"", id, gameObject().Name());
    return;
  }
  text->SetText(std::move(found));
}
