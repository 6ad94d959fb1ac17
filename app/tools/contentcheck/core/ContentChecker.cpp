/*
 * Runs the rule groups one after another over a content folder and returns the report they all
 * write to. The table documents are read first, since several groups work on that one set, and the
 * order of the calls is the order of the findings.
 */
#include "app/tools/contentcheck/core/ContentChecker.h"

#include "app/tools/contentcheck/core/ArtRules.h"
#include "app/tools/contentcheck/core/ConfigRules.h"
#include "app/tools/contentcheck/core/ContentSet.h"
#include "app/tools/contentcheck/core/DocumentLoadRules.h"
#include "app/tools/contentcheck/core/MapRules.h"
#include "app/tools/contentcheck/core/MapSourceRules.h"
#include "app/tools/contentcheck/core/MediaRules.h"
#include "app/tools/contentcheck/core/RequiredContentRules.h"
#include "app/tools/contentcheck/core/TableRules.h"
#include "app/tools/contentcheck/core/TextRules.h"
#include "app/tools/contentcheck/core/ViewTemplateRules.h"

namespace ContentCheck {

ContentReport ContentChecker::Run(const Options& options) {
  ContentReport report;
  const ContentSet set = ContentSet::Read(options.resourcesRoot, report);
  DocumentLoadRules(options.resourcesRoot, report).Run();
  RequiredContentRules(options.resourcesRoot, report).Run();
  ConfigRules(options.resourcesRoot, report).Run();
  TableRules(set, report).Run();
  TextRules(set, report).Run();
  MapRules(set, report).Run();
  // Called even when generatedRoot is empty, unlike the art rules below.
  ViewTemplateRules(options.resourcesRoot, options.generatedRoot, report).Run();
  if (!options.mapSourcesRoot.empty()) {
    MapSourceRules(options.mapSourcesRoot, options.resourcesRoot, report).Run();
  }
  if (!options.generatedRoot.empty()) {
    ArtRules(set, options.generatedRoot, report).Run();
  }
  // The resources folder is always among the media roots; the generated one joins only when given,
  // so an empty path is never searched.
  std::vector<std::filesystem::path> mediaRoots{options.resourcesRoot};
  if (!options.generatedRoot.empty()) {
    mediaRoots.push_back(options.generatedRoot);
  }
  MediaRules(std::move(mediaRoots), report).Run();
  return report;
}

} // namespace ContentCheck
