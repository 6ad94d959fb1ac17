#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/LoopListView.h"

#include <string>

class BattleModuleData;

// The battle log: a recycling list of "LogItem" rows over the module's log, newest last.
class ScrollLogView : public Engine::Component {
public:
  static constexpr const char* LogItemTemplateName = "LogItem";

  Engine::Handle<Engine::LoopListView> loopListView;

  void SetData(BattleModuleData* battleModuleData) { mBattleModuleData = battleModuleData; }
  // A list with no rows whose provider fills a row from the log line of its index.
  void Initialize();
  // Row count to the log's length, rows filled again, and scrolled so the newest line shows.
  void UpdateView();

  std::string TypeName() const override { return "ScrollLogView"; }

private:
  Engine::LoopListViewItem* ProvideItem(Engine::LoopListView& view, int index);
  BattleModuleData* mBattleModuleData = nullptr; // the module's, which outlives its screen
};
