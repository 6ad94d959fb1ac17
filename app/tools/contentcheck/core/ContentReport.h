#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ContentCheck {

enum class Severity { Error, Warning };

// One problem of the content: where it is (document and line, or file) and what to fix.
struct Finding {
  Severity severity;
  std::string where;
  std::string message;
};

// Everything one run of the checker found, in the order it was found.
class ContentReport {
public:
  void Error(std::string where, std::string message);
  void Warning(std::string where, std::string message);

  const std::vector<Finding>& Findings() const { return mFindings; }
  size_t ErrorCount() const;
  size_t WarningCount() const;
  // True when some error's place or message contains the text.
  bool HasError(std::string_view text) const;

  static std::string Format(const Finding& finding);

private:
  std::vector<Finding> mFindings;
};

} // namespace ContentCheck
