/*
 * Keeps one opener per view id and uses it to open a view, falling back to the view manager when
 * there is none.
 */
#include "game/Hotfix/GameUi/GameUiRoot/ViewShowcase.h"

#include "game/Package/PackageUi/Framework/GameUi.h"

#include <map>

namespace {

std::map<ViewId, ViewShowcaseOpener>& Openers() {
  // Created on first use, so the map exists however early a registration comes.
  static std::map<ViewId, ViewShowcaseOpener> openers;
  return openers;
}

} // namespace

void RegisterViewShowcase(ViewId viewId, ViewShowcaseOpener opener) {
  // A later registration for the same id replaces the earlier one.
  Openers()[viewId] = std::move(opener);
}

UiView* OpenViewShowcase(ViewId viewId) {
  // An opener registered empty counts as none; calling it would throw std::bad_function_call.
  if (auto found = Openers().find(viewId); found != Openers().end() && found->second) {
    return found->second();
  }
  GameUi* gameUi = GameUi::Instance();
  return gameUi != nullptr ? gameUi->ShowView(viewId) : nullptr;
}
