// savehost: the game's cloud-save service. See the README's "Cloud save" section.
#include "app/savehost/lib/PostgresSaveStore.h"
#include "app/savehost/lib/SaveService.h"
#include "app/savehost/lib/SqliteSaveStore.h"

#include <csignal>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

SaveHost::SaveService* gRunningService = nullptr;

void StopOnSignal(int) {
  if (gRunningService != nullptr) {
    gRunningService->Stop();
  }
}

} // namespace

int main(int argc, char** argv) {
  std::string error;
  const auto settings = SaveHost::ServiceSettings::FromCommandLine({argv + 1, argv + argc}, error);
  if (!settings) {
    std::fprintf(stderr, "savehost: %s\nusage: %s\n", error.c_str(), SaveHost::ServiceSettings::Usage());
    // 2 marks a bad command line; failures after this point exit with 1.
    return 2;
  }
  // Declared before the service, which keeps a reference to it, so that the store is destroyed
  // last.
  std::unique_ptr<SaveHost::SaveStore> store;
  if (!settings->postgres.empty()) {
    store = SaveHost::PostgresSaveStore::Open(settings->postgres, error);
  } else {
    store = SaveHost::SqliteSaveStore::Open(settings->database, error, settings->flushEachCommit);
  }
  if (!store) {
    std::fprintf(stderr, "savehost: %s\n", error.c_str());
    return 1;
  }
  SaveHost::SaveService service(*store, *settings);
  const int port = service.Bind();
  if (port < 0) {
    std::fprintf(stderr, "savehost: cannot listen on %s:%d\n", settings->address.c_str(), settings->port);
    return 1;
  }
  // Set before the handlers are installed, so a signal that arrives right after finds the service.
  gRunningService = &service;
  std::signal(SIGINT, StopOnSignal);
  std::signal(SIGTERM, StopOnSignal);
  // The line a supervisor (or a test) waits for.
  std::printf("savehost: listening on %s:%d\n", settings->address.c_str(), port);
  // Stdout to a pipe or file is usually fully buffered, so without the flush the waiting side
  // might not see the line while the service runs.
  std::fflush(stdout);
  const bool served = service.Listen();
  // Cleared while the service still exists, so a late signal does not reach a destroyed object.
  gRunningService = nullptr;
  return served ? 0 : 1;
}
