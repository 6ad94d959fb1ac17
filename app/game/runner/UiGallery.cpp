/*
 * Draws the views one after another into a single sheet, as a small state machine spread over two
 * hooks of the loop. Step, in the late update, prepares what the frame will show; Capture, at the
 * end of that frame, copies the target's picture into the sheet and moves the phase on. A turn
 * goes through Label, Open and Settle, and mNext together with the drawn and failed lists tells
 * where the sheet stands. Save is meant for after IsDone, since it writes the sheet as it is.
 */
#include "app/game/runner/UiGallery.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/loop/MainLoop.h"
#include "engine/render/Color.h"
#include "engine/render/Graphics.h"
#include "engine/render/OffscreenTarget.h"
#include "game/Hotfix/GameUi/GameUiRoot/ViewShowcase.h"
#include "game/Hotfix/Miscellaneous/Game.h"
#include "game/Hotfix/Miscellaneous/GameDefine.h"
#include "game/Package/PackageUi/Framework/GameUi.h"
#include "game/Package/PackageUi/Framework/UiConfigManger.h"
#include "game/Package/PackageUi/Framework/UiView.h"
#include "game/Package/PackageUi/Framework/ViewIdName.h"

#include <SDL.h>
#include <SDL_image.h>

UiGallery::UiGallery(Engine::OffscreenTarget& target) : mTarget(target) {
  for (const ViewId id : AllViewIds()) {
    const auto config = UiConfigManger::GetConfig(id);
    // Views without a template on disk get no turn, so they appear in neither list.
    if (config != nullptr && Engine::Resources::Exists(config->pathFilename)) {
      mViews.push_back(id);
    }
  }
  // Rounds up: 10 views and the tips make 11 turns, (11 + 2) / 3 = 4 rows, a sheet of 1920 × 1600.
  const int rows = static_cast<int>((TurnCount() + Columns - 1) / Columns);
  mSheet = SDL_CreateRGBSurfaceWithFormat(0, Columns * TileWidth, rows * (LabelHeight + TileHeight), 32,
                                          SDL_PIXELFORMAT_RGBA32);
  if (mSheet != nullptr) {
    SDL_FillRect(mSheet, nullptr, SDL_MapRGBA(mSheet->format, 24, 24, 28, 255));
  }
}

UiGallery::~UiGallery() {
  if (mSheet != nullptr) {
    SDL_FreeSurface(mSheet);
  }
}

void UiGallery::Attach(Engine::MainLoop& loop, std::function<bool()> entered) {
  mEntered = std::move(entered);
  loop.AddHook(
      Engine::Phase::LateUpdate, [this] { Step(); }, 100);
  loop.AddHook(Engine::Phase::EndOfFrame, [this] { Capture(); });
}

int UiGallery::FrameBudget() const {
  // A turn takes one frame for the name, one for opening and 45 to settle, 47 of the 48 counted
  // here. Eleven turns give 60 + 528 + 10 = 598, not counting the wait for the game to be entered.
  return WarmUpFrames + static_cast<int>(TurnCount()) * (SettleFrames + 3) + 10;
}

// One frame of the turn: the name's frame, then the view's opening, its settling frames, and
// the capture at the end of the last one.
void UiGallery::Step() {
  if (!mEntered || !mEntered()) {
    return;
  }
  // Until this is set, Capture copies nothing and IsDone stays false.
  mStarted = true;
  switch (mPhase) {
  case Phase::WarmUp:
    if (--mFramesLeft > 0) {
      return;
    }
    mPhase = Phase::Label;
    [[fallthrough]];
  // The phase does not change here: Capture moves it to Open once the name has been copied.
  case Phase::Label:
    if (mNext < TurnCount()) {
      DrawLabel(TurnName(mNext));
    }
    return;
  case Phase::Open: {
    // Advanced before the view is drawn, which is why Capture names the turn by mNext - 1.
    const size_t turn = mNext++;
    if (!OpenTurn(turn)) {
      mFailed.push_back(TurnName(turn));
      mPhase = Phase::Label;
      return;
    }
    mFramesLeft = SettleFrames;
    mPhase = Phase::Settle;
    return;
  }
  case Phase::Settle: --mFramesLeft; return;
  }
}

void UiGallery::Capture() {
  SDL_Surface* frame = mTarget.Surface();
  if (!mStarted || mSheet == nullptr || frame == nullptr) {
    return;
  }
  // Finished turns, drawn or failed, so each view keeps its own place in the sheet.
  const auto index = static_cast<int>(mDrawn.size() + mFailed.size());
  if (mPhase == Phase::Label && mNext < TurnCount()) {
    // The name's box, shrunk as the picture is.
    SDL_Rect source{0, 0, frame->w, LabelHeight * frame->h / TileHeight};
    // On a 1080-pixel frame the source is 40 × 1080 / 360 = 120 high, the strip that DrawLabel
    // fills.
    SDL_Rect strip = TileRect(index, 0, LabelHeight);
    SDL_BlitScaled(frame, &source, mSheet, &strip);
    mPhase = Phase::Open;
    return;
  }
  if (mPhase != Phase::Settle || mFramesLeft > 0) {
    return;
  }
  SDL_Rect tile = TileRect(index, LabelHeight, TileHeight);
  SDL_BlitScaled(frame, nullptr, mSheet, &tile);
  mDrawn.push_back(TurnName(mNext - 1));
  // A view the game itself had open (the battle screen) stays for the views after it.
  if (GameUi* gameUi = GameUi::Instance(); gameUi != nullptr && !mWasOpen && mCurrent != ViewId::None) {
    gameUi->RemoveView(mCurrent);
  }
  mCurrent = ViewId::None;
  mPhase = Phase::Label;
}

bool UiGallery::OpenTurn(size_t turn) {
  mCurrent = ViewId::None;
  if (turn >= mViews.size()) {
    // What a player short of stamina, gold and diamonds reads, newest at the bottom.
    for (const int32_t item : {GameDefine::powerId, GameDefine::goldCoinId, GameDefine::diamondId}) {
      Game::ShowLackOfItemError(item, 0);
    }
    return true;
  }
  const ViewId id = mViews[turn];
  GameUi* gameUi = GameUi::Instance();
  const UiView* open = gameUi != nullptr ? gameUi->GetView(id) : nullptr;
  // Read before the showcase opens the view, after which it would look open in any case.
  mWasOpen = open != nullptr && open->gameObject().ActiveSelf();
  if (OpenViewShowcase(id) == nullptr) {
    return false;
  }
  mCurrent = id;
  return true;
}

std::string UiGallery::TurnName(size_t turn) const {
  return turn < mViews.size() ? std::string(ViewIdName(mViews[turn])) : std::string("MessageTipUi");
}

SDL_Rect UiGallery::TileRect(int index, int top, int height) const {
  // Index 4 is column 1 of row 1: its name starts at (640, 400) and its picture at (640, 440).
  return {(index % Columns) * TileWidth, (index / Columns) * (LabelHeight + TileHeight) + top, TileWidth,
          height};
}

void UiGallery::DrawLabel(const std::string& name) const {
  // A frame of its own: the name at three times the size it reads at in the sheet.
  const float stripHeight = static_cast<float>(LabelHeight * 3);
  // The text goes one order above the box within the same layer. Its size 72 comes out as 24 in
  // the sheet.
  Engine::Graphics::DrawRect({0.0F, 0.0F, 1920.0F, stripHeight}, Engine::Color{0.09F, 0.09F, 0.11F, 1.0F},
                             Engine::Graphics::OverlayLayer + 10, 0);
  Engine::Graphics::DrawText(name, {30.0F, 18.0F}, 72, Engine::Color{1.0F, 0.85F, 0.3F, 1.0F},
                             Engine::Graphics::OverlayLayer + 10, 1);
}

bool UiGallery::Save(const std::filesystem::path& file) const {
  if (mSheet == nullptr) {
    Engine::Log::ErrorF("Gallery: no sheet to write to {}", file.string());
    return false;
  }
  std::error_code ignored;
  if (file.has_parent_path()) {
    std::filesystem::create_directories(file.parent_path(), ignored);
  }
  if (IMG_SavePNG(mSheet, file.string().c_str()) != 0) {
    Engine::Log::ErrorF("Gallery: cannot write {}: {}", file.string(), IMG_GetError());
    return false;
  }
  return true;
}
