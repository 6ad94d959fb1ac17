/*
 * Gets an automatic run from launch into the game by tapping the buttons of the start-up screens.
 * Each Step first moves the finger, then, once it is free, looks at the screens from the one that
 * blocks the rest down to the login screen and queues at most one tap. Nothing is remembered about
 * screens already passed: the modules are asked afresh every time.
 */
#include "app/game/runner/StartupAutoplay.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiSystem.h"
#include "game/Hotfix/Core/GameModuleManager.h"
#include "game/Hotfix/GameUi/LoginUi/Module/AgeNoticeModule.h"
#include "game/Hotfix/GameUi/LoginUi/Module/AgreementModule.h"
#include "game/Hotfix/GameUi/LoginUi/Module/LoginModule.h"
#include "game/Hotfix/GameUi/LoginUi/Module/NoticeModule.h"

namespace {

template <class Control> Engine::GameObject* ObjectOf(const Engine::Handle<Control>& control) {
  Control* found = control.Get();
  return found != nullptr ? &found->gameObject() : nullptr;
}

} // namespace

bool StartupAutoplay::TapIfDrawn(Engine::GameObject* object) {
  // A busy finger refuses the tap; the caller's later steps try again.
  if (object == nullptr || !mHand.IsIdle() || !object->ActiveInHierarchy() ||
      !Engine::UiSystem::ScreenRectOf(*object).has_value()) {
    return false;
  }
  mHand.Tap(object);
  return true;
}

void StartupAutoplay::Step() {
  mHand.Step();
  if (mQuit || !mHand.IsIdle()) {
    return;
  }
  const GameModuleManager& modules = GameModuleManager::Instance();
  if (const AgreementModule* agreement = modules.GetModule<AgreementModule>()) {
    if (const AgreementView* view = agreement->GetAgreementView()) {
      TapIfDrawn(ObjectOf(view->agreeButton));
      // Returns even when no tap was queued: while the agreement is up, nothing beneath it may be
      // pressed. The notices below differ, letting the step go on when their button is not drawn.
      return;
    }
  }
  if (const NoticeModule* notice = modules.GetModule<NoticeModule>()) {
    if (const NoticeView* view = notice->GetNoticeView();
        view != nullptr && TapIfDrawn(ObjectOf(view->closeButton))) {
      return;
    }
  }
  if (const AgeNoticeModule* ageNotice = modules.GetModule<AgeNoticeModule>()) {
    if (const AgeNoticeView* view = ageNotice->GetNoticeView();
        view != nullptr && TapIfDrawn(ObjectOf(view->closeButton))) {
      return;
    }
  }
  const LoginModule* login = modules.GetModule<LoginModule>();
  const LoginView* view = login != nullptr ? login->GetLoginView() : nullptr;
  if (view == nullptr || !view->IsNormalState()) {
    return;
  }
  // Tested before the enter button, which would otherwise be pressed again after each failed load.
  if (view->MessageId() == "Login_EnterFailed") {
    Engine::Log::Error("Autoplay: the saved game does not load; the player cannot go on");
    // Keeps later steps from logging and quitting a second time.
    mQuit = true;
    Engine::Application::Quit(1);
    return;
  }
  TapIfDrawn(ObjectOf(view->enterButton));
}
