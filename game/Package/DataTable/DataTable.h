#pragma once

#include "game/Package/DataTable/DataTableBase.h"
#include "game/Package/DataTable/DataTableEntry.h"
#include "game/Package/DataTable/DataTableException.h"
#include "game/Package/DataTable/DataTableIndex.h"

#include <fmt/format.h>

#include <charconv>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// A table of typed entries E keyed by text, filled from one document; T is
// the concrete table (one object per type, instance()). Every table is keyed
// by text whatever its id column holds: GetEntry(7) looks up "7".
//
// Entries are shared: a reader that keeps one keeps it alive across a reload
// of the table, which replaces every entry with a new one.
template <class T, class E> class DataTable : public DataTableBase {
public:
  // The rows by key: a read-only view of the live table (lookups and a walk in file order).
  class EntryDictionary {
  public:
    explicit EntryDictionary(const DataTable& table) : mTable(table) {}
    size_t size() const { return mTable.mEntryList.size(); }
    bool empty() const { return mTable.mEntryList.empty(); }
    bool contains(std::string_view key) const { return mTable.GetEntry(key) != nullptr; }
    // The entry under the key, or null.
    std::shared_ptr<const E> find(std::string_view key) const { return mTable.GetEntry(key); }

    struct Item {
      const std::string& key;
      const std::shared_ptr<const E>& entry;
    };
    class Iterator {
    public:
      Iterator(const DataTable& table, size_t position) : mTable(&table), mPosition(position) {}
      Item operator*() const { return Item{mTable->mIndexList[mPosition], mTable->mEntryList[mPosition]}; }
      Iterator& operator++() {
        ++mPosition;
        return *this;
      }
      bool operator==(const Iterator& other) const { return mPosition == other.mPosition; }

    private:
      const DataTable* mTable;
      size_t mPosition;
    };
    Iterator begin() const { return Iterator(mTable, 0); }
    Iterator end() const { return Iterator(mTable, mTable.mEntryList.size()); }

  private:
    const DataTable& mTable;
  };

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
    const size_t position = mIndex.Find(id, Keys());
    return position == DataTableIndex::NotFound ? nullptr : mEntryList[position];
  }
  std::shared_ptr<const E> GetEntry(const char* id) const {
    return id == nullptr ? nullptr : GetEntry(std::string_view(id));
  }
  std::shared_ptr<const E> GetEntry(const std::string& id) const { return GetEntry(std::string_view(id)); }

  // Every entry in file order.
  std::vector<std::shared_ptr<const E>> GetEntryList() const { return mEntryList; }
  EntryDictionary GetEntryDictionary() const { return EntryDictionary(*this); }
  int32_t GetEntryCount() const override { return static_cast<int32_t>(mEntryList.size()); }
  // The keys in file order.
  const std::vector<std::string>& GetIndexList() const { return mIndexList; }

protected:
  DataTable() = default;

  void AddEntry(std::string_view key, const DataTableRow& row) override {
    E* entry = mStore->Next();
    entry->ParseEntry(row);
    if (mIndex.Insert(key, mIndexList.size(), Keys()) != DataTableIndex::NotFound) {
      DataTableException error(fmt::format("expected a key used once, found \"{}\" again", key));
      error.SetColumn(0);
      throw error;
    }
    mIndexList.emplace_back(key);
    mEntryList.push_back(std::shared_ptr<const E>(mStore, entry));
  }

  void ReserveEntries(size_t count) override {
    mStore->Reserve(count);
    mIndex.Reserve(count);
    mIndexList.reserve(count);
    mEntryList.reserve(count);
  }

  void ClearEntries() override {
    mStore = std::make_shared<EntryStore>();
    mIndex.Clear();
    mIndexList.clear();
    mEntryList.clear();
  }

private:
  // The entries of one document, made in a few large blocks rather than one
  // allocation per row. Every entry handed out shares the store, so a reader
  // that keeps an entry keeps its document's block alive.
  class EntryStore {
  public:
    void Reserve(size_t count) { mNextBlockSize = count; }
    E* Next() {
      if (mUsed == mCapacity) {
        mCapacity = mNextBlockSize > 0 ? mNextBlockSize : 64;
        mNextBlockSize = mCapacity;
        mBlocks.push_back(std::make_unique<E[]>(mCapacity));
        mUsed = 0;
      }
      return &mBlocks.back()[mUsed++];
    }

  private:
    std::vector<std::unique_ptr<E[]>> mBlocks;
    size_t mUsed = 0;          // entries taken from the last block
    size_t mCapacity = 0;      // entries in the last block
    size_t mNextBlockSize = 0; // size of the next block
  };

  struct KeyAt {
    const DataTable* table;
    std::string_view operator()(size_t position) const { return table->mIndexList[position]; }
  };
  KeyAt Keys() const { return KeyAt{this}; }

  std::shared_ptr<EntryStore> mStore = std::make_shared<EntryStore>(); // the current document's entries
  DataTableIndex mIndex;                                               // key -> position in file order
  std::vector<std::string> mIndexList;                                 // the keys in file order
  std::vector<std::shared_ptr<const E>> mEntryList;                    // the entries in file order
};
