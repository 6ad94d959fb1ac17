/*
 * Opens the debug view through its module, types into its field with an injected text event and
 * closes it with its button, checking that the module and the interface root both let go of it.
 */
#include "game/Hotfix/GameUi/DebugUi/View/DebugView.h"

#include "engine/input/Input.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/Hotfix/Core/GameModuleManager.h"
#include "game/Hotfix/GameUi/DebugUi/Module/DebugModule.h"
#include "game/Hotfix/Miscellaneous/Localization/Localization.h"
#include "tests/game/Hotfix/GameUi/Support/ViewFixture.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace debug_view_test {

using DebugViewTest = view_test::ViewFixture;

// The order matters: the tap on the field comes before the text event, which carries no target of
// its own and so depends on the field having been chosen.
TEST_F(DebugViewTest, TheFieldTakesTypingAfterATapAndTheCloseButtonClosesTheView) {
  std::vector<std::string> sounds;
  Game::GetPresenters().playSound = [&](std::string_view id) { sounds.emplace_back(id); };
  auto& module = *GameModuleManager::Instance().GetOpenModule<DebugModule>();
  DebugView* view = module.ShowDebugView();
  ASSERT_NE(view, nullptr);
  Frames(1);
  EXPECT_EQ(view->SortingOrder(), 800);
  EXPECT_EQ(FindComponent<Engine::Text>(view, "Content/Panel/Input/Placeholder")->text(),
            Localization::GetText("DebugUi_Placeholder"));
  Tap(view, "Content/Panel/Input");
  SDL_Event typed{};
  typed.type = SDL_TEXTINPUT;
  // SDL keeps the text in a fixed array inside the event, so the copy is bounded by its size and
  // always ends in a zero.
  std::snprintf(typed.text.text, sizeof(typed.text.text), "%s", "additem 0 100");
  Engine::Input::InjectEvent(typed); // the keyboard
  Frames(1);
  EXPECT_EQ(view->inputField->text(), "additem 0 100");
  Tap(view, "Content/Panel/Close");
  Frames(1);
  EXPECT_EQ(module.GetDebugView(), nullptr);
  EXPECT_FALSE(gameUi->HasView(ViewId::DebugUi));
  EXPECT_NE(std::find(sounds.begin(), sounds.end(), "Close"), sounds.end());
}

} // namespace debug_view_test
