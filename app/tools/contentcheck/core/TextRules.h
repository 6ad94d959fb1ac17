#pragma once

#include "app/tools/contentcheck/core/ContentReport.h"
#include "app/tools/contentcheck/core/ContentSet.h"

namespace ContentCheck {

// Every text id the game's code asks for has its text, in the table the code reads it from, with the
// placeholders its format fills; error codes the code shows exist.
class TextRules {
public:
  TextRules(const ContentSet& set, ContentReport& report) : mSet(set), mReport(report) {}
  void Run();

private:
  void CheckIds();
  void CheckFormats();
  void CheckErrorCodes();
  void CheckBraces(const char* document);

  const ContentSet& mSet;
  ContentReport& mReport;
};

} // namespace ContentCheck
