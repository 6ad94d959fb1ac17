#include "app/game/runner/UiGallery.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/loop/MainLoop.h"
#include "engine/render/Color.h"
#include "engine/render/Graphics.h"
#include "engine/render/OffscreenTarget.h"
#include "game/Hotfix/GameUi/GameUiRoot/ViewShowcase.h"
#include "game/Package/PackageUi/Framework/GameUi.h"
#include "game/Package/PackageUi/Framework/UiConfigManger.h"
#include "game/Package/PackageUi/Framework/ViewIdName.h"

#include <SDL.h>
#include <SDL_image.h>

UiGallery::UiGallery(Engine::OffscreenTarget& target) : mTarget(target) {
  for (const ViewId id : AllViewIds()) {
    const auto config = UiConfigManger::GetConfig(id);
    if (config != nullptr && Engine::Resources::Exists(config->pathFilename)) {
      mViews.push_back(id);
    }
  }
  const int rows = std::max(1, static_cast<int>((mViews.size() + Columns - 1) / Columns));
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
  return WarmUpFrames + static_cast<int>(mViews.size()) * (SettleFrames + 3) + 10;
}

// One frame of the turn: the name's frame, then the view's opening, its settling frames, and
// the capture at the end of the last one.
void UiGallery::Step() {
  if (!mEntered || !mEntered()) {
    return;
  }
  mStarted = true;
  switch (mPhase) {
  case Phase::WarmUp:
    if (--mFramesLeft > 0) {
      return;
    }
    mPhase = Phase::Label;
    [[fallthrough]];
  case Phase::Label:
    if (mNext < mViews.size()) {
      DrawLabel(std::string(ViewIdName(mViews[mNext])));
    }
    return;
  case Phase::Open: {
    const ViewId id = mViews[mNext++];
    GameUi* gameUi = GameUi::Instance();
    mWasOpen =
        gameUi != nullptr && gameUi->GetView(id) != nullptr && gameUi->GetView(id)->gameObject().ActiveSelf();
    if (OpenViewShowcase(id) == nullptr) {
      mFailed.emplace_back(ViewIdName(id));
      mPhase = Phase::Label;
      return;
    }
    mCurrent = id;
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
  const auto index = static_cast<int>(mDrawn.size() + mFailed.size());
  if (mPhase == Phase::Label && mNext < mViews.size()) {
    // The name's box, shrunk as the picture is.
    SDL_Rect source{0, 0, frame->w, LabelHeight * frame->h / TileHeight};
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
  mDrawn.emplace_back(ViewIdName(mCurrent));
  // A view the game itself had open (the battle screen) stays for the views after it.
  if (GameUi* gameUi = GameUi::Instance(); gameUi != nullptr && !mWasOpen) {
    gameUi->RemoveView(mCurrent);
  }
  mCurrent = ViewId::None;
  mPhase = Phase::Label;
}

SDL_Rect UiGallery::TileRect(int index, int top, int height) const {
  return {(index % Columns) * TileWidth, (index / Columns) * (LabelHeight + TileHeight) + top, TileWidth,
          height};
}

void UiGallery::DrawLabel(const std::string& name) const {
  // A frame of its own: the name at three times the size it reads at in the sheet.
  const float stripHeight = static_cast<float>(LabelHeight * 3);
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
