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
  mSheet =
      SDL_CreateRGBSurfaceWithFormat(0, Columns * TileWidth, rows * TileHeight, 32, SDL_PIXELFORMAT_RGBA32);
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
  return WarmUpFrames + static_cast<int>(mViews.size()) * (SettleFrames + 2) + 10;
}

void UiGallery::Step() {
  if (!mEntered || !mEntered()) {
    return;
  }
  mStarted = true;
  if (mCurrent != ViewId::None) {
    DrawLabel(std::string(ViewIdName(mCurrent)));
    return;
  }
  if (mFramesLeft > 0 || mNext >= mViews.size()) {
    return;
  }
  const ViewId id = mViews[mNext++];
  if (OpenViewShowcase(id) == nullptr) {
    mFailed.emplace_back(ViewIdName(id));
    return;
  }
  mCurrent = id;
  mFramesLeft = SettleFrames;
  DrawLabel(std::string(ViewIdName(id)));
}

void UiGallery::Capture() {
  if (!mStarted || mFramesLeft-- > 1 || mCurrent == ViewId::None) {
    return;
  }
  const auto index = static_cast<int>(mDrawn.size());
  SDL_Rect tile{(index % Columns) * TileWidth, (index / Columns) * TileHeight, TileWidth, TileHeight};
  if (mSheet != nullptr && mTarget.Surface() != nullptr) {
    SDL_BlitScaled(mTarget.Surface(), nullptr, mSheet, &tile);
  }
  mDrawn.emplace_back(ViewIdName(mCurrent));
  if (GameUi* gameUi = GameUi::Instance()) {
    gameUi->RemoveView(mCurrent);
  }
  mCurrent = ViewId::None;
  mFramesLeft = 2; // one quiet frame between views
}

void UiGallery::DrawLabel(const std::string& name) const {
  // Drawn over everything at three times the size it reads at in the sheet.
  const float width = 60.0F + 40.0F * static_cast<float>(name.size());
  Engine::Graphics::DrawRect({0.0F, 0.0F, width, 110.0F}, Engine::Color{0.0F, 0.0F, 0.0F, 0.75F},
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
