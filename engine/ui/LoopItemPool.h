#pragma once

#include "engine/core/Handle.h"
#include "engine/prefab/Prefab.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class GameObject;
class LoopListViewItem;

// The cell templates of a recycling view and the cells waiting for reuse, per template name.
// A cell is made once from its template and then recycled: hidden when it scrolls out and
// handed out again for the next index that scrolls in.
class LoopItemPool {
public:
  // Makes a cell under the parent (the template prefab, or a builder for code-made cells).
  using Builder = std::function<GameObject*(GameObject& parent)>;

  void AddTemplate(const std::string& name, std::shared_ptr<const Prefab> prefab);
  void AddTemplate(const std::string& name, Builder builder);
  bool HasTemplate(const std::string& name) const { return mTemplates.contains(name); }

  // A waiting cell of that template, or a new one; null (logged) for an unknown template.
  LoopListViewItem* Take(const std::string& name, GameObject& parent);
  // Hides the cell and keeps it for reuse.
  void Give(LoopListViewItem& item);
  // Cells made so far (shown and waiting).
  size_t CreatedCount() const { return mCreated; }
  size_t WaitingCount(const std::string& name) const;

private:
  std::map<std::string, Builder> mTemplates;
  std::map<std::string, std::vector<Handle<LoopListViewItem>>> mWaiting;
  size_t mCreated = 0;
};

} // namespace Engine
