#pragma once

#include <exception>
#include <string>

// A table document that cannot be read: a line that is not a JSON array of
// strings, a duplicate key, a missing column or a cell that is not of its
// column's type. It ends the load; its text tells the designer where to look
// (document, line, column) and what was expected there.
class DataTableException : public std::exception {
public:
  explicit DataTableException(std::string expected);

  // Each layer that knows more adds it before passing the error on.
  void SetColumn(int column);
  // Where on the line a line that is not JSON went wrong (1-based).
  void SetCharacter(int character);
  void SetLocation(std::string document, int line);

  const std::string& GetExpected() const { return mExpected; }
  const std::string& GetDocument() const { return mDocument; }
  int GetLine() const { return mLine; }
  int GetColumn() const { return mColumn; }
  int GetCharacter() const { return mCharacter; }
  const char* what() const noexcept override { return mMessage.c_str(); }

private:
  void Compose();

  std::string mExpected; // what the cell or line should have been, and what it was
  std::string mDocument; // document name, empty when not known yet
  int mLine = 0;         // 1-based line number, 0 when not known
  int mColumn = -1;      // 0-based column number, -1 when the whole line is at fault
  int mCharacter = 0;    // 1-based position on the line of a JSON fault, 0 when not known
  std::string mMessage;
};
