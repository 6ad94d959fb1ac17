// The table document reader: one JSON array per line, read into typed columns.

#include "fuzz/FuzzInput.h"
#include "game/Package/DataTable/DataTable.h"
#include "game/Package/DataTable/DataTableEntry.h"
#include "game/Package/DataTable/DataTableException.h"

namespace {

// A row of every column kind the game's tables read.
class FuzzTableEntry : public DataTableEntry {
public:
  void ParseEntry(const DataTableRow& row) override {
    id = row.ReadInt(0);
    name = row.ReadText(1);
    power = row.ReadFloat(2);
    cost = row.ReadTypeItemDataList(3);
    big = row.ReadLong(4);
    flag = row.ReadBool(5);
    ids = row.ReadIntArray(6);
    pair = row.ReadIntIntPair(7);
    random = row.ReadRandomItemDataList(8);
    weights = row.ReadIntFloatPairList(9);
    words = row.ReadStringArray(10);
  }

  int32_t id = 0;
  std::string name;
  float power = 0;
  std::optional<std::vector<TypeItemData>> cost;
  int64_t big = 0;
  bool flag = false;
  std::optional<std::vector<int32_t>> ids;
  std::optional<DataPair<int32_t, int32_t>> pair;
  std::optional<std::vector<RandomItemData>> random;
  std::optional<std::vector<DataPair<int32_t, float>>> weights;
  std::optional<std::vector<std::string>> words;
};

class FuzzTable : public DataTable<FuzzTable, FuzzTableEntry> {};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzInput::QuietLog();
  FuzzTable table;
  try {
    table.Load("Fuzz", FuzzInput::Text(data, size));
  } catch (const DataTableException&) {
    return 0; // a refused document: the loader reports it with its place
  }
  for (const auto& entry : table.GetEntryList()) {
    (void)table.GetEntry(entry->id);
  }
  return 0;
}
