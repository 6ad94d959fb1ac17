#include "game/Package/DataTable/DataTableBase.h"

#include "game/Package/AssetManager/Tarn.h"
#include "game/Package/DataTable/DataTableException.h"
#include "game/Package/Utility/Scramble.h"

#include <fmt/format.h>
#include <simdjson.h>

#include <charconv>
#include <cstring>
#include <deque>
#include <nlohmann/json.hpp>

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

size_t CountLines(const char* begin, const char* end) {
  size_t lines = 1;
  for (const char* at = begin;
       (at = static_cast<const char*>(std::memchr(at, '\n', static_cast<size_t>(end - at)))); ++at) {
    ++lines;
  }
  return lines;
}

bool IsBlankLine(std::string_view line) {
  return line.find_first_not_of(" \t\r\v\f") == std::string_view::npos;
}

// A line the fast parser refused: a second, slower reading finds where on the
// line it goes wrong, so the designer is told the character to look at.
[[noreturn]] void ThrowJsonFault(std::string_view line, simdjson::error_code error) {
  try {
    const auto parsed = nlohmann::json::parse(line.begin(), line.end());
    (void)parsed;
  } catch (const nlohmann::json::parse_error& fault) {
    DataTableException failure(fmt::format("expected a JSON array of strings ({})", fault.what()));
    failure.SetCharacter(static_cast<int>(fault.byte));
    throw failure;
  } catch (const nlohmann::json::exception&) {
    // Parsed but not representable (a number beyond any range): the fast parser's reason stands.
  }
  throw DataTableException(
      fmt::format("expected a JSON array of strings ({})", simdjson::error_message(error)));
}

// One reusable parser per thread: the loader parses on its worker, tests and tools on theirs.
simdjson::dom::parser& LineParser() {
  thread_local simdjson::dom::parser parser;
  return parser;
}

// Per-line storage for cells that are not JSON strings (numbers written without quotes).
struct CellScratch {
  std::deque<std::string> numbers; // a deque keeps earlier views valid as it grows
  size_t used = 0;
  std::string_view Keep(std::string_view text) {
    if (used == numbers.size()) {
      numbers.emplace_back();
    }
    numbers[used] = text;
    return numbers[used++];
  }
};

// Reads the cells of one line's array into `cells`; false for a line that
// holds no row ("null"). The views stay valid until the parser reads the next line.
bool ReadCells(const simdjson::dom::element& document, std::vector<std::string_view>& cells,
               CellScratch& scratch) {
  using namespace simdjson;
  cells.clear();
  scratch.used = 0;
  if (document.is_null()) {
    return false;
  }
  dom::array array;
  if (document.get_array().get(array) != SUCCESS) {
    throw DataTableException("expected a JSON array of strings, found another JSON value");
  }
  for (dom::element value : array) {
    char number[32];
    std::string_view cell;
    switch (value.type()) {
    case dom::element_type::STRING: cell = value.get_string().value_unsafe(); break;
    case dom::element_type::INT64: {
      // A number written without quotes reads as its own text.
      auto end = std::to_chars(number, number + sizeof(number), value.get_int64().value_unsafe()).ptr;
      cell = scratch.Keep(std::string_view(number, static_cast<size_t>(end - number)));
      break;
    }
    case dom::element_type::UINT64: {
      auto end = std::to_chars(number, number + sizeof(number), value.get_uint64().value_unsafe()).ptr;
      cell = scratch.Keep(std::string_view(number, static_cast<size_t>(end - number)));
      break;
    }
    case dom::element_type::DOUBLE: {
      auto end = std::to_chars(number, number + sizeof(number), value.get_double().value_unsafe()).ptr;
      cell = scratch.Keep(std::string_view(number, static_cast<size_t>(end - number)));
      break;
    }
    case dom::element_type::BOOL: cell = value.get_bool().value_unsafe() ? "True" : "False"; break;
    case dom::element_type::NULL_VALUE: cell = {}; break;
    default: {
      DataTableException failure("expected a string cell, found a JSON array or object");
      failure.SetColumn(static_cast<int>(cells.size()));
      throw failure;
    }
    }
    cells.push_back(cell);
  }
  return true;
}

} // namespace

void DataTableBase::LoadTextAsset(std::string_view pathFileName, bool shouldDecrypt) {
  if (shouldDecrypt) {
    LoadTextAssetBytes(pathFileName);
  } else {
    LoadTextAssetText(pathFileName);
  }
}

void DataTableBase::LoadTextAssetText(std::string_view pathFileName) {
  if (pathFileName.empty()) {
    return;
  }
  auto node = Tarn::Instance().LoadAsset(pathFileName);
  if (!node || !node->assetObject) {
    return;
  }
  mTextAssetName = node->assetObject->GetName();
  mTextAssetText = std::string(node->assetObject->GetText());
}

void DataTableBase::LoadTextAssetBytes(std::string_view pathFileName) {
  if (pathFileName.empty()) {
    return;
  }
  auto node = Tarn::Instance().LoadAsset(pathFileName);
  if (!node || !node->assetObject) {
    return;
  }
  mTextAssetName = node->assetObject->GetName();
  const auto bytes = node->assetObject->GetBytes();
  mTextAssetBytes = std::vector<uint8_t>(bytes.begin(), bytes.end());
}

void DataTableBase::ParseTextAsset(bool shouldDecrypt) {
  if (shouldDecrypt) {
    DecodeParseTextAssetBytes();
  } else {
    ParseTextAssetText();
  }
}

void DataTableBase::ParseTextAssetText() {
  const std::string name = std::move(mTextAssetName);
  const std::string text = std::move(mTextAssetText);
  mTextAssetName.clear();
  mTextAssetText.clear();
  mTextAssetBytes.reset();
  Load(name, text);
}

void DataTableBase::DecodeParseTextAssetBytes() {
  if (!mTextAssetBytes) {
    return;
  }
  Scramble::Apply(std::span<uint8_t>(*mTextAssetBytes));
  std::string_view text(reinterpret_cast<const char*>(mTextAssetBytes->data()), mTextAssetBytes->size());
  if (text.starts_with(ByteOrderMark)) {
    text.remove_prefix(ByteOrderMark.size());
  }
  mTextAssetText = std::string(text);
  const std::string name = std::move(mTextAssetName);
  const std::string content = std::move(mTextAssetText);
  mTextAssetName.clear();
  mTextAssetText.clear();
  mTextAssetBytes.reset();
  Load(name, content);
}

void DataTableBase::Load(std::string_view fileName, std::string_view fileContent) {
  if (fileName.empty() || fileContent.empty()) {
    return;
  }
  std::string name(fileName); // the name may be the table's own, which Clear() empties
  Clear();
  mFileName = std::move(name);
  if (fileContent.starts_with(ByteOrderMark)) {
    fileContent.remove_prefix(ByteOrderMark.size());
  }
  ReadLines(fileContent);
}

void DataTableBase::ReadLines(std::string_view content) {
  // One padded copy of the document lets the parser read each line in place.
  const simdjson::padded_string padded(content);
  const char* const begin = padded.data();
  const char* const end = begin + padded.size();
  ReserveEntries(CountLines(begin, end));
  std::vector<std::string_view> cells;
  cells.reserve(32);
  CellScratch scratch;
  int lineNumber = 0;
  for (const char* lineStart = begin; lineStart <= end;) {
    ++lineNumber;
    const char* lineEnd =
        static_cast<const char*>(std::memchr(lineStart, NewLing[0][0], static_cast<size_t>(end - lineStart)));
    if (lineEnd == nullptr) {
      lineEnd = end;
    }
    const std::string_view line(lineStart, static_cast<size_t>(lineEnd - lineStart));
    const char* const next = lineEnd + 1;
    if (!IsBlankLine(line)) {
      try {
        simdjson::dom::element document;
        if (auto error = LineParser().parse(lineStart, line.size(), false).get(document)) {
          ThrowJsonFault(line, error);
        }
        if (ReadCells(document, cells, scratch) && !cells.empty() && !cells[0].empty()) {
          AddEntry(cells[0], DataTableRow(cells, mFileName, lineNumber));
        }
      } catch (DataTableException& error) {
        error.SetLocation(mFileName, lineNumber);
        throw;
      }
    }
    lineStart = next;
  }
}

void DataTableBase::Clear() {
  mTextAssetName.clear();
  mTextAssetText.clear();
  mTextAssetBytes.reset();
  mFileName.clear();
  ClearEntries();
}
