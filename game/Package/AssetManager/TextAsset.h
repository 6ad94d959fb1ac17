#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// A loaded text or byte asset: the file's name and its raw bytes.
class TextAsset {
public:
  TextAsset(std::string name, std::vector<uint8_t> bytes);

  const std::string& GetName() const { return mName; }
  // The raw bytes as stored (a scrambled document stays scrambled).
  std::span<const uint8_t> GetBytes() const { return mBytes; }
  // The bytes read as UTF-8 text, without a leading byte-order mark.
  std::string_view GetText() const;

private:
  std::string mName;           // file name without folder and extension
  std::vector<uint8_t> mBytes; // the file's content
};
