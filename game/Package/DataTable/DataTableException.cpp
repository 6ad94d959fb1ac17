/*
 * Builds the text of a table read error: each setter stores one more detail and composes the whole
 * message again, so what() is current whatever order the details arrive in.
 */
#include "game/Package/DataTable/DataTableException.h"

#include <fmt/format.h>

DataTableException::DataTableException(std::string expected) : mExpected(std::move(expected)) {
  Compose();
}

void DataTableException::SetColumn(int column) {
  mColumn = column;
  Compose();
}

void DataTableException::SetCharacter(int character) {
  mCharacter = character;
  Compose();
}

void DataTableException::SetLocation(std::string document, int line) {
  mDocument = std::move(document);
  mLine = line;
  Compose();
}

void DataTableException::Compose() {
  mMessage.clear();
  if (!mDocument.empty()) {
    mMessage += fmt::format("document \"{}\"", mDocument);
  }
  if (mLine > 0) {
    mMessage += fmt::format("{}line {}", mMessage.empty() ? "" : ", ", mLine);
  }
  if (mColumn >= 0) {
    mMessage += fmt::format("{}column {}", mMessage.empty() ? "" : ", ", mColumn);
  }
  if (mColumn < 0 && mCharacter > 0) {
    mMessage += fmt::format("{}character {}", mMessage.empty() ? "" : ", ", mCharacter);
  }
  mMessage += mMessage.empty() ? mExpected : ": " + mExpected;
}
