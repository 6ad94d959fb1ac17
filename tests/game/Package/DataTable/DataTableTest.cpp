/*
 * Loads small documents into tables and checks the rows that result, the lookups and the errors. A
 * document has one JSON array of cells per line, with the key in column 0. Most tests hand the
 * text straight to Load; the scrambled ones write files and go through LoadTextAsset and then
 * ParseTextAsset, which must be given matching flags. A strict fault ends the load with a
 * DataTableException that tells the place, while a lenient one is logged and the load goes on.
 */
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "game/Package/AssetManager/Tarn.h"
#include "game/Package/DataTable/DataTableException.h"
#include "game/Package/Utility/Scramble.h"
#include "tests/game/Package/DataTable/WeaponTable.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

namespace fs = std::filesystem;

const fs::path FixtureFolder = fs::path(TARN_SOURCE_DIR) / "tests/game/Package/DataTable/fixtures";

std::string ReadFile(const fs::path& path) {
  // Binary mode keeps the CRLF line ends and the byte-order mark that the fixture is there to
  // test.
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

void WriteFile(const fs::path& path, std::string_view content) {
  // Creates the missing folders first, since an output stream creates only the file.
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary).write(content.data(), static_cast<std::streamsize>(content.size()));
}

std::vector<std::string> Names(const WeaponTable& table) {
  std::vector<std::string> names;
  for (const auto& entry : table.GetEntryList()) {
    names.push_back(entry->name);
  }
  return names;
}

// Loads a document and returns the error it raised.
DataTableException LoadError(WeaponTable& table, std::string_view content) {
  try {
    table.Load("Weapon", content);
  } catch (const DataTableException& error) {
    return error;
  }
  // ADD_FAILURE marks the test as failed but does not leave the function, so an empty error is
  // returned for the caller to go on with.
  ADD_FAILURE() << "the document loaded without error";
  return DataTableException("");
}

TEST(DataTableTest, SkipsBlankEmptyAndKeylessLinesOfAMessyDocument) {
  // The fixture has a byte-order mark, CRLF line ends, a blank and a white line,
  // "[]", "null", a row with an empty key and an empty last line.
  WeaponTable table;
  table.Load("Weapon", ReadFile(FixtureFolder / "Weapon.txt"));
  EXPECT_EQ(table.GetFileName(), "Weapon");
  // Keys keep the order of the file and their exact text: "10" comes before "07", and the leading
  // zero stays.
  EXPECT_EQ(table.GetIndexList(), (std::vector<std::string>{"3", "1", "10", "07"}));
  EXPECT_EQ(Names(table), (std::vector<std::string>{"Axe", "Sword", "Bow", "Dagger"}));
  EXPECT_EQ(table.GetEntryCount(), 4);
  auto sword = table.GetEntry(1);
  ASSERT_NE(sword, nullptr);
  EXPECT_FLOAT_EQ(sword->power, 2.0f);
  EXPECT_EQ(sword->cost, (std::vector<TypeItemData>{{0, 0, 5}, {1, 2, 1}}));
  // An empty cost cell gives no list at all, which is not the same as an empty list.
  EXPECT_EQ(table.GetEntry(10)->cost, std::nullopt);
}

// A number is turned into its shortest decimal text and then looked up as a string. So 7 finds "7"
// and -2 finds "-2", but 8 does not find "08".
TEST(DataTableTest, LooksUpByTheDecimalTextOfANumber) {
  WeaponTable table;
  table.Load("Weapon",
             "[\"7\",\"Seven\",\"1\",\"\"]\n[\"08\",\"Eight\",\"1\",\"\"]\n[\"-2\",\"Minus\",\"1\",\"\"]");
  ASSERT_NE(table.GetEntry(7), nullptr);
  EXPECT_EQ(table.GetEntry(7), table.GetEntry("7"));
  EXPECT_EQ(table.GetEntry("07"), nullptr);
  EXPECT_EQ(table.GetEntry(8), nullptr); // the key is "08"
  EXPECT_NE(table.GetEntry("08"), nullptr);
  EXPECT_EQ(table.GetEntry(-2)->name, "Minus");
  EXPECT_EQ(table.GetEntry(""), nullptr);
  // The cast makes this a null C string, which must count as an unknown key.
  EXPECT_EQ(table.GetEntry(static_cast<const char*>(nullptr)), nullptr);
}

TEST(DataTableTest, ASecondDocumentReplacesTheRowsButAnEmptyOneKeepsThem) {
  WeaponTable table;
  table.Load("Weapon", "[\"1\",\"A\",\"1\",\"\"]\n[\"2\",\"B\",\"1\",\"\"]");
  // The entry is shared, so it outlives its table's rows when the next load replaces them.
  auto kept = table.GetEntry(1);
  table.Load("Weapon2", "[\"3\",\"C\",\"1\",\"\"]");
  EXPECT_EQ(table.GetIndexList(), (std::vector<std::string>{"3"}));
  EXPECT_EQ(table.GetEntry(1), nullptr);
  EXPECT_EQ(kept->name, "A"); // a reader that kept an entry still has it
  // An empty document and an empty name are each ignored as a whole: neither the rows nor the file
  // name of "Weapon2" change.
  table.Load("Weapon3", "");
  table.Load("", "[\"4\",\"D\",\"1\",\"\"]");
  EXPECT_EQ(table.GetFileName(), "Weapon2");
  EXPECT_EQ(table.GetIndexList(), (std::vector<std::string>{"3"}));
  table.Clear();
  EXPECT_EQ(table.GetEntryCount(), 0);
  EXPECT_TRUE(table.GetFileName().empty());
}

TEST(DataTableTest, ADuplicateKeyStopsTheLoadAndKeepsTheRowsBeforeIt) {
  WeaponTable table;
  const auto error =
      LoadError(table, "[\"1\",\"A\",\"1\",\"\"]\n[\"2\",\"B\",\"1\",\"\"]\n[\"1\",\"C\",\"1\",\"\"]\n"
                       "[\"4\",\"D\",\"1\",\"\"]");
  EXPECT_EQ(table.GetIndexList(), (std::vector<std::string>{"1", "2"}));
  EXPECT_EQ(table.GetEntry(1)->name, "A");
  EXPECT_EQ(error.GetLine(), 3);
  EXPECT_EQ(error.GetColumn(), 0);
  EXPECT_STREQ(error.what(),
               "document \"Weapon\", line 3, column 0: expected a key used once, found \"1\" again");
}

TEST(DataTableTest, ErrorsNameTheDocumentLineColumnAndWhatWasExpected) {
  struct Case {
    std::string_view document;
    int line;
    int column;
    std::string_view expected;
  };
  const Case cases[] = {
      {"[\"1\",\"A\",\"1\",\"\"]\n[\"2\",\"B\",\"strong\",\"\"]", 2, 2,
       "expected a decimal number, found \"strong\""},
      {"[\"1\",\"A\",\"1\",\"\"]\n\n[\"x\",\"B\",\"1\",\"\"]", 3, 0,
       "expected a 32-bit integer, found \"x\""},
      {"[\"1\",\"A\",\"1\"]", 1, 3, "expected at least 4 columns, the row has 3"},
      {"[\"1\",\"A\",\"1\",\"0,y,1\"]", 1, 3, "expected a 32-bit integer, found \"y\""},
      {"[\"1\",\"A\",\"1\",[\"x\"]]", 1, 3, "expected a string cell, found a JSON array or object"},
      {"[\"1\",\"A\",\"1\",\"\"]\n[\"2\",\"B\"", 2, -1, "expected a JSON array of strings"},
      {"{\"1\":\"A\"}", 1, -1, "expected a JSON array of strings, found another JSON value"},
      {"[\"1\",\"A\",\"1\",\"\"] [\"2\",\"B\",\"1\",\"\"]", 1, -1, "expected a JSON array of strings"},
  };
  for (const Case& c : cases) {
    WeaponTable table;
    const auto error = LoadError(table, c.document);
    EXPECT_EQ(error.GetDocument(), "Weapon") << c.document;
    EXPECT_EQ(error.GetLine(), c.line) << c.document;
    EXPECT_EQ(error.GetColumn(), c.column) << c.document;
    // Only the start is compared, as some messages continue after the expected text.
    EXPECT_TRUE(error.GetExpected().starts_with(c.expected)) << error.what();
    EXPECT_TRUE(
        std::string_view(error.what()).starts_with("document \"Weapon\", line " + std::to_string(c.line)))
        << error.what();
  }
}

TEST(DataTableTest, AJsonFaultNamesTheCharacterWhereItIs) {
  WeaponTable table;
  const auto error = LoadError(table, "[\"1\",\"A\",\"1\",\"\"]\n[\"2\",\"B\",x,\"\"]");
  EXPECT_EQ(error.GetLine(), 2);
  // Characters count from 1 within the line, not within the document: the bracket is 1, "2" with
  // its quotes takes 2 to 4, the comma is 5, "B" takes 6 to 8, the next comma is 9.
  EXPECT_EQ(error.GetCharacter(), 10); // the x
  EXPECT_TRUE(std::string_view(error.what())
                  .starts_with("document \"Weapon\", line 2, character 10: expected a JSON array"))
      << error.what();
  // The row before the fault stays loaded, as with a duplicate key.
  EXPECT_EQ(table.GetIndexList(), (std::vector<std::string>{"1"}));
}

// A table whose second column is a lenient int array.
class SquadTableEntry : public DataTableEntry {
public:
  std::optional<std::vector<int32_t>> members;
  // Column 0 is the key, so the array is read from column 1.
  void ParseEntry(const DataTableRow& row) override { members = row.ReadIntArray(1); }
};
class SquadTable : public DataTable<SquadTable, SquadTableEntry> {};

// Two messages describe one fault. The array parser logs an error with the position of the piece,
// and the row logs a warning with document, line and column, which the parser alone does not
// report. The bad piece becomes 0, so later pieces keep their positions.
TEST(DataTableTest, ABadArrayPieceReadsAsZeroAndSaysWhereItIs) {
  Engine::Log::Capture capture;
  SquadTable table;
  table.Load("Squad", "[\"1\",\"4,5\"]\n[\"2\",\"1,a,3\"]");
  EXPECT_EQ(table.GetEntry(2)->members, (std::vector<int32_t>{1, 0, 3}));
  EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "ParseIntArray error at index: 1"));
  EXPECT_TRUE(capture.Contains(
      Engine::LogLevel::Warning,
      "document \"Squad\", line 2, column 1: expected whole numbers at ',', found \"1,a,3\""));
  EXPECT_EQ(capture.Count(Engine::LogLevel::Warning), 1u);
}

TEST(DataTableTest, UnquotedNumbersAndFlagsReadAsTheirText) {
  WeaponTable table;
  // The number 5 becomes the key "5". A null reads as an empty cell: as a cost it gives no list,
  // and as a key it makes the loader skip the row, which leaves one entry.
  table.Load("Weapon", "[5,\"Club\",1.5,null]\n[null,\"NoKey\",\"1\",\"\"]");
  ASSERT_EQ(table.GetEntryCount(), 1);
  EXPECT_FLOAT_EQ(table.GetEntry(5)->power, 1.5f);
  EXPECT_EQ(table.GetEntry(5)->cost, std::nullopt);
}

// Gives each test its own resources folder in the temporary directory and an empty asset cache on
// both sides, so that documents are read from the files the test wrote.
class ScrambledDocumentTest : public ::testing::Test {
protected:
  void SetUp() override {
    // The process id and the test name keep test processes that run side by side out of each
    // other's folder.
    mFolder = fs::temp_directory_path() / ("tarn-datatable-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(mFolder);
    mPreviousResources = Engine::Application::ResourcesPath();
    Engine::Application::SetResourcesPath(mFolder);
    Tarn::Instance().Clear();
  }
  void TearDown() override {
    // Cached nodes from this folder must not answer a later test that uses the same paths.
    Tarn::Instance().Clear();
    Engine::Application::SetResourcesPath(mPreviousResources);
    fs::remove_all(mFolder);
  }
  // The text is taken by value because Apply changes the characters in place, and the caller still
  // needs the plain text.
  void WriteScrambled(const std::string& name, std::string text) {
    Scramble::Apply(std::span<char>(text.data(), text.size()));
    WriteFile(mFolder / "Document/txt" / (name + ".bytes"), text);
  }

  fs::path mFolder;
  fs::path mPreviousResources;
};

TEST_F(ScrambledDocumentTest, ScrambledBytesWithOrWithoutMarkGiveThePlainRows) {
  const std::string plain = ReadFile(FixtureFolder / "Weapon.txt");
  // Makes sure that the mark is there, since substr(3) below removes exactly its three bytes.
  ASSERT_TRUE(plain.starts_with("\xEF\xBB\xBF"));
  WriteScrambled("WithMark", plain);
  WriteScrambled("WithoutMark", plain.substr(3));
  WriteFile(mFolder / "Document/txt/Plain.txt", plain);

  WeaponTable fromText;
  fromText.LoadTextAsset("Document/txt/Plain", false);
  fromText.ParseTextAsset(false);
  ASSERT_EQ(fromText.GetEntryCount(), 4);
  for (const char* name : {"WithMark", "WithoutMark"}) {
    WeaponTable fromBytes;
    fromBytes.LoadTextAsset(std::string("Document/txt/") + name, true);
    fromBytes.ParseTextAsset(true);
    // The table is named after the last piece of the path, without the folders.
    EXPECT_EQ(fromBytes.GetFileName(), name);
    EXPECT_EQ(fromBytes.GetIndexList(), fromText.GetIndexList()) << name;
    for (const std::string& key : fromText.GetIndexList()) {
      // Compares the entries by value, because each table has made its own objects.
      EXPECT_EQ(*fromBytes.GetEntry(key), *fromText.GetEntry(key)) << name << " " << key;
    }
  }
}

// The flag given to ParseTextAsset must match the one given to LoadTextAsset. Here the document
// was read as text, so there are no bytes to descramble, and the old rows and name stay.
TEST_F(ScrambledDocumentTest, ParsingWithoutLoadedBytesChangesNothing) {
  WriteFile(mFolder / "Document/txt/Plain.txt", "[\"1\",\"A\",\"1\",\"\"]");
  WeaponTable table;
  table.Load("Old", "[\"9\",\"Old\",\"1\",\"\"]");
  table.LoadTextAsset("Document/txt/Plain", false); // read as text, then asked to descramble
  table.ParseTextAsset(true);
  EXPECT_EQ(table.GetFileName(), "Old");
  EXPECT_NE(table.GetEntry(9), nullptr);

  WeaponTable other;
  other.Load("Old", "[\"9\",\"Old\",\"1\",\"\"]");
  // Neither a missing file nor an empty path leaves text to parse, so the parse that follows keeps
  // the old table too.
  other.LoadTextAsset("Document/txt/Missing", false);
  other.LoadTextAsset("", false);
  other.ParseTextAsset(false);
  EXPECT_EQ(other.GetFileName(), "Old");
  EXPECT_NE(other.GetEntry(9), nullptr);
}

} // namespace
