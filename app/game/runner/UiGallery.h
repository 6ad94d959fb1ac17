#pragma once

#include "game/Package/PackageUi/Framework/ViewId.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

struct SDL_Rect;
struct SDL_Surface;

namespace Engine {
class MainLoop;
class OffscreenTarget;
} // namespace Engine

// The picture of every view the game has (`game --gallery FILE`): once the game is entered, each
// view whose template ships gets a tile of one sheet: its name (drawn on a frame of its own, so it
// hides nothing of the view) above the view opened over the running game as the game opens it
// (ViewShowcase) and left to settle. Then the view is closed and the next one has its turn. The
// last tile shows the floating tips, which are not views, as the game's shortages raise them. The
// last tile shows the floating tips, which are not views, as the game's shortages raise them.
class UiGallery {
public:
  static constexpr int Columns = 3;
  static constexpr int TileWidth = 640; // a third of the design size
  static constexpr int TileHeight = 360;
  static constexpr int LabelHeight = 40;  // the name's strip above each picture
  static constexpr int WarmUpFrames = 60; // the world's first second
  static constexpr int SettleFrames = 45; // each view's, so its own motions have run

  explicit UiGallery(Engine::OffscreenTarget& target);
  ~UiGallery();
  UiGallery(const UiGallery&) = delete;
  UiGallery& operator=(const UiGallery&) = delete;

  // Hooks its steps into the loop; `entered` tells whether the game has been entered.
  void Attach(Engine::MainLoop& loop, std::function<bool()> entered);
  // The most frames the whole sheet can take.
  int FrameBudget() const;
  bool IsDone() const { return mStarted && mPhase == Phase::Label && mNext >= TurnCount(); }
  // Writes the sheet; false (logged) when it cannot be written.
  bool Save(const std::filesystem::path& file) const;
  // The names of the views drawn, in order, and of those that did not open.
  const std::vector<std::string>& Drawn() const { return mDrawn; }
  const std::vector<std::string>& Failed() const { return mFailed; }

private:
  enum class Phase { WarmUp, Label, Open, Settle };

  void Step();
  void Capture();
  void DrawLabel(const std::string& name) const;
  SDL_Rect TileRect(int index, int top, int height) const;

  Engine::OffscreenTarget& mTarget;
  std::function<bool()> mEntered;
  // Opens the view of the turn (or raises the tips of the last tile); false when nothing opened.
  bool OpenTurn(size_t turn);
  std::string TurnName(size_t turn) const;
  size_t TurnCount() const { return mViews.size() + 1; }

  std::vector<ViewId> mViews;     // the views with a template, in view-table order
  size_t mNext = 0;               // the view whose turn is next
  ViewId mCurrent = ViewId::None; // the view being drawn
  bool mWasOpen = false;          // the game had it open before its turn
  Phase mPhase = Phase::WarmUp;
  int mFramesLeft = WarmUpFrames; // of the warm-up or of the view's settling
  bool mStarted = false;
  SDL_Surface* mSheet = nullptr;
  std::vector<std::string> mDrawn;
  std::vector<std::string> mFailed;
};
