#pragma once

#include "game/Package/DataTable/DataTableBase.h"
#include "game/Package/DataTable/DataTableEntry.h"
#include "game/Package/DataTable/DataTableException.h"

#include <fmt/format.h>

#include <charconv>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// A table of typed entries E keyed by text, filled from one document; T is
// the concrete table (one object per type, instance()). Every table is keyed
// by text whatever its id column holds: GetEntry(7) looks up "7".
//
// Entries are shared: a reader that keeps one keeps it alive across a reload
// of the table, which replaces every entry with a new one.
template <class T, class E> class DataTable : public DataTableBase {
public:
  struct KeyHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
  };
  using EntryDictionary = std::unordered_map<std::string, std::shared_ptr<const E>, KeyHash, std::equal_to<>>;

  // The one table object of this type, made the first time the type is used.
  static T& instance() {
    static T table;
    return table;
  }

  // The entry under the number's decimal text (no leading zeros), or null.
  std::shared_ptr<const E> GetEntry(int id) const {
    char text[16];
    const auto result = std::to_chars(text, text + sizeof(text), id);
    return GetEntry(std::string_view(text, static_cast<size_t>(result.ptr - text)));
  }
  // The entry under the key, or null (also for an empty key).
  std::shared_ptr<const E> GetEntry(std::string_view id) const {
    if (id.empty()) {
      return nullptr;
    }
    auto found = mEntryDictionary.find(id);
    return found == mEntryDictionary.end() ? nullptr : found->second;
  }
  std::shared_ptr<const E> GetEntry(const char* id) const {
    return id == nullptr ? nullptr : GetEntry(std::string_view(id));
  }
  std::shared_ptr<const E> GetEntry(const std::string& id) const { return GetEntry(std::string_view(id)); }

  // Every entry in file order.
  std::vector<std::shared_ptr<const E>> GetEntryList() const {
    std::vector<std::shared_ptr<const E>> list;
    list.reserve(mIndexList.size());
    for (const std::string& key : mIndexList) {
      list.push_back(mEntryDictionary.find(key)->second);
    }
    return list;
  }
  const EntryDictionary& GetEntryDictionary() const { return mEntryDictionary; }
  int32_t GetEntryCount() const override { return static_cast<int32_t>(mEntryDictionary.size()); }
  // The keys in file order.
  const std::vector<std::string>& GetIndexList() const { return mIndexList; }

protected:
  DataTable() = default;

  void AddEntry(std::string_view key, const DataTableRow& row) override {
    auto entry = std::make_shared<E>();
    entry->ParseEntry(row);
    auto [where, added] = mEntryDictionary.try_emplace(std::string(key), std::move(entry));
    if (!added) {
      DataTableException error(fmt::format("expected a key used once, found \"{}\" again", key));
      error.SetColumn(0);
      throw error;
    }
    mIndexList.push_back(where->first);
  }

  void ReserveEntries(size_t count) override {
    mEntryDictionary.reserve(count);
    mIndexList.reserve(count);
  }

  void ClearEntries() override {
    mEntryDictionary.clear();
    mIndexList.clear();
  }

private:
  EntryDictionary mEntryDictionary;    // the rows by key
  std::vector<std::string> mIndexList; // the keys in file order
};
