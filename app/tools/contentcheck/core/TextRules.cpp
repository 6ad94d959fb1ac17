/*
 * Checks that the text tables hold what the game's code will ask of them: a text for each listed
 * id, the placeholders a format fills, and no stray braces. The lists of ids are fixed in this
 * code, so an id the game starts to use is checked only once it is added here. Rows are found by
 * id and the text is read from column 1. Each pass reads the shared content set and adds findings
 * to the shared report without stopping at the first, so the order of the passes affects only the
 * order of the findings.
 */
#include "app/tools/contentcheck/core/TextRules.h"

#include <fmt/format.h>

#include <cctype>

namespace ContentCheck {

namespace {

// Texts read with Localization.GetText: the game table first, then the package table.
constexpr const char* GameFirstIds[] = {"AgreementTipInfo",
                                        "DefaultPlayerName",
                                        "AutoSaveSucceed",
                                        "SaveSucceed",
                                        "AdTip",
                                        "AdLoading",
                                        "ReviveTip",
                                        "GoHomeTip",
                                        "EnterScene",
                                        "GetItem",
                                        "Dodge",
                                        "LackOfMagic",
                                        "NoEmemyAround",
                                        "PowerfulTarget",
                                        "Level0",
                                        "MagicCost",
                                        "OpenLevel",
                                        "Store_Discount",
                                        "Store_LimitCount",
                                        "ChatQQ",
                                        "CopySucceed",
                                        "UserId",
                                        "OverrideWarning",
                                        "UploadSucceed",
                                        "DownloadSucceed",
                                        "Downloading",
                                        "DownloadFailed",
                                        "Wan",
                                        "Yi",
                                        "MainTask",
                                        "TaskCompleted"};
// Texts the login screen reads from the package table alone, before the game tables exist.
constexpr const char* PackageOnlyIds[] = {"Login_LoadingTable", "Login_LoadingAtlas",
                                          "Login_DownloadingServerList"};
// Message box captions, read package first.
constexpr const char* PackageFirstIds[] = {"Yes", "No", "Confirm"};

struct Format {
  const char* id;
  int placeholders; // {0} … {n-1} must all appear
};
// Each id here also stands in GameFirstIds. CheckFormats skips a format without a row and leaves
// it to CheckIds, so an id added only here would go unreported when its row is missing.
constexpr Format Formats[] = {{"GetItem", 2},   {"AdTip", 2},     {"EnterScene", 1},      {"Level0", 1},
                              {"MagicCost", 1}, {"OpenLevel", 1}, {"Store_Discount", 1},  {"UserId", 1},
                              {"Wan", 1},       {"Yi", 1},        {"Store_LimitCount", 1}};

constexpr const char* ErrorCodes[] = {"-1000000", "-4", "-5", "-6", "-10100", "-11000"};

} // namespace

void TextRules::Run() {
  CheckIds();
  CheckFormats();
  CheckErrorCodes();
  CheckBraces("Localization");
  CheckBraces("PackageLocalization");
  CheckBraces("ErrorCode");
}

void TextRules::CheckIds() {
  const ContentDocument& game = mSet.Get("Localization");
  const ContentDocument& package = mSet.Get("PackageLocalization");
  // A row with an empty text counts as no text, just like a missing row.
  auto hasText = [](const ContentDocument& document, const char* id) {
    const ContentRow* row = document.Find(std::string(id));
    return row != nullptr && !row->Cell(1).empty();
  };
  for (const char* id : GameFirstIds) {
    // Either table satisfies the check, since the game falls back from one to the other; the error
    // is placed at the table that is read first.
    if (!hasText(game, id) && !hasText(package, id))
      mReport.Error(game.Where(), fmt::format("the text \"{}\" that the game shows has no row", id));
  }
  for (const char* id : PackageFirstIds) {
    if (!hasText(package, id) && !hasText(game, id))
      mReport.Error(package.Where(), fmt::format("the caption \"{}\" has no row", id));
  }
  for (const char* id : PackageOnlyIds) {
    // No fallback here: a text that stands only in the game table still fails, because that table
    // is not loaded yet when the login screen needs it.
    if (!hasText(package, id))
      mReport.Error(package.Where(), fmt::format("the login text \"{}\" belongs in the package table", id));
  }
}

// Tests presence only: order and repeats of the placeholders do not matter, so a translation may
// put {1} before {0}. Each missing placeholder is a finding of its own.
void TextRules::CheckFormats() {
  for (const Format& format : Formats) {
    const ContentRow* row = mSet.Get("Localization").Find(std::string(format.id));
    if (row == nullptr)
      continue;
    for (int i = 0; i < format.placeholders; ++i) {
      // In fmt a doubled brace prints one brace, so "{{{}}}" with i = 1 gives the search text
      // "{1}". GetItem, with 2 placeholders, is searched for "{0}" and then "{1}".
      if (row->Cell(1).find(fmt::format("{{{}}}", i)) == std::string::npos)
        mReport.Error(mSet.Get("Localization").Where(*row, 1),
                      fmt::format("the text is a format and needs the placeholder {{{}}}", i));
    }
  }
}

// Codes are looked up as strings, minus sign included, so the table's key must match the text
// exactly.
void TextRules::CheckErrorCodes() {
  const ContentDocument& codes = mSet.Get("ErrorCode");
  for (const char* id : ErrorCodes) {
    const ContentRow* row = codes.Find(std::string(id));
    if (row == nullptr || row->Cell(1).empty())
      mReport.Error(codes.Where(), fmt::format("the error code {} that the game shows has no text", id));
  }
  const ContentRow* lack = codes.Find(std::string("-1000000"));
  // A missing row was already reported by the loop above, hence the null test. A row with an empty
  // text gets both findings.
  if (lack != nullptr && lack->Cell(1).find("{0}") == std::string::npos)
    mReport.Error(codes.Where(*lack, 1), "the lack-of-item text is a format: {0} is the item's name");
}

void TextRules::CheckBraces(const char* document) {
  // Texts are formatted with "{0}"-style placeholders: any other brace breaks the format.
  const ContentDocument& texts = mSet.Get(document);
  // Each text is scanned left to right and the scan stops at its first bad brace, so a row gives
  // at most one finding per run of this method.
  for (const ContentRow& row : texts.Rows()) {
    const std::string& text = row.Cell(1);
    for (size_t i = 0; i < text.size(); ++i) {
      if (text[i] == '{') {
        const size_t close = text.find('}', i);
        // At least one character must stand between the braces: "{}" has close == i + 1 and fails,
        // and so does an opening brace that is never closed.
        bool digits = close != std::string::npos && close > i + 1;
        // The cast keeps isdigit defined for bytes above 127, which UTF-8 texts contain and which
        // can be negative as plain char. Doubled braces are no escape here: in "{{0}}" the first
        // pair spans "{0", whose brace is not a digit, so the text is reported.
        for (size_t j = i + 1; digits && j < close; ++j)
          digits = std::isdigit(static_cast<unsigned char>(text[j]));
        if (!digits) {
          mReport.Error(texts.Where(row, 1),
                        "a brace that is not a {n} placeholder breaks the text's format");
          break;
        }
        // Jumps to the closing brace and the loop's ++i steps past it, so the branch below sees
        // only closing braces that no placeholder opened. In "{0}}" the scan goes from index 0 to
        // 2, then reports index 3.
        i = close;
      } else if (text[i] == '}') {
        mReport.Error(texts.Where(row, 1), "a brace that is not a {n} placeholder breaks the text's format");
        break;
      }
    }
  }
}

} // namespace ContentCheck
