/*
 * Fills one weighted bonus from comma-separated text; fewer than three pieces leave the fields as
 * they were, and a non-numeric piece throws.
 */
#include "game/Package/DataTable/WeightProperty.h"

#include "game/Package/DataTable/TableTools.h"

void WeightProperty::Initialize(std::string_view text) {
  const auto pieces = TableTools::Split(text, TableTools::CommaSeparator);
  if (pieces.size() < 3) {
    return;
  }
  weight = TableTools::ReadInt(pieces[0]);
  property.SetKey(TableTools::ReadInt(pieces[1]));
  property.SetValue(TableTools::ReadFloat(pieces[2]));
}
