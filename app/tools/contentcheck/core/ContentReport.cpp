/*
 * Collects findings in the order they arrive, then counts, searches and formats them.
 */
#include "app/tools/contentcheck/core/ContentReport.h"

#include <fmt/format.h>

#include <algorithm>

namespace ContentCheck {

void ContentReport::Error(std::string where, std::string message) {
  mFindings.push_back({Severity::Error, std::move(where), std::move(message)});
}

void ContentReport::Warning(std::string where, std::string message) {
  mFindings.push_back({Severity::Warning, std::move(where), std::move(message)});
}

size_t ContentReport::ErrorCount() const {
  return static_cast<size_t>(std::count_if(mFindings.begin(), mFindings.end(),
                                           [](const Finding& f) { return f.severity == Severity::Error; }));
}

// There are just two severities, so whatever is not an error is a warning.
size_t ContentReport::WarningCount() const {
  return mFindings.size() - ErrorCount();
}

// The search is case-sensitive and ignores warnings; empty text matches as soon as there is one
// error.
bool ContentReport::HasError(std::string_view text) const {
  return std::any_of(mFindings.begin(), mFindings.end(), [&](const Finding& f) {
    return f.severity == Severity::Error &&
           (f.where.find(text) != std::string::npos || f.message.find(text) != std::string::npos);
  });
}

// Gives place, severity and message, such as "Sound: warning: nothing is generated".
std::string ContentReport::Format(const Finding& finding) {
  return fmt::format("{}: {}: {}", finding.where, finding.severity == Severity::Error ? "error" : "warning",
                     finding.message);
}

} // namespace ContentCheck
