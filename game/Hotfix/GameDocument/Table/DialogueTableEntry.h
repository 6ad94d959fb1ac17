#pragma once

#include "game/Package/DataTable/DataTableEntry.h"

#include <cstddef>
#include <cstdint>
#include <string>

// The columns of the Dialogue document, by number.
enum class DialogueTableHeader : size_t {
  Id = 0,
  NamePosition = 1,
  Name = 2,
  Portrait = 3,
  Content = 4,
};

// One row of the Dialogue document.
class DialogueTableEntry : public DataTableEntry {
public:
  int32_t id = 0;           // line id; a conversation is a block of IdStep ids
  int32_t namePosition = 0; // where the speaker's name shows
  std::string name;         // speaker's name
  std::string portrait;     // speaker's portrait
  std::string content;      // what is said

  void ParseEntry(const DataTableRow& row) override;
  bool operator==(const DialogueTableEntry&) const = default;
};
