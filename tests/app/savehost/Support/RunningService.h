/*
 * Gives tests a real save service over HTTP together with the temporary folder and SQLite store
 * under it. Construction opens the store, binds a port, starts listening on a second thread and
 * returns once the service is running. Destruction stops the service and joins that thread before
 * the service, store and folder go away.
 */
#pragma once

#include "app/savehost/lib/SaveService.h"
#include "app/savehost/lib/SqliteSaveStore.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <thread>

namespace SaveHostTest {

// A temporary folder, removed with everything in it at the end.
class ServiceFolder {
public:
  // The process id keeps parallel test processes apart and the counter keeps folders within one
  // process apart, as in "tarn-savehost-store-4242-1".
  explicit ServiceFolder(const std::string& name)
      : mPath(std::filesystem::temp_directory_path() /
              ("tarn-savehost-" + name + "-" + std::to_string(::getpid()) + "-" +
               std::to_string(++Counter()))) {
    // A past process with the same id may have left files here.
    std::filesystem::remove_all(mPath);
    std::filesystem::create_directories(mPath);
  }
  ~ServiceFolder() {
    // The overload with an error code does not throw on a failed removal, which would be fatal in
    // a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(mPath, ignored);
  }
  ServiceFolder(const ServiceFolder&) = delete;
  ServiceFolder& operator=(const ServiceFolder&) = delete;
  const std::filesystem::path& Path() const { return mPath; }

private:
  static int& Counter() {
    static int counter = 0;
    return counter;
  }
  std::filesystem::path mPath;
};

// The cloud-save service on a free loopback port for the length of one test, over its
// SQLite store in a temporary folder.
class RunningService {
public:
  // Settings are taken by value because address and port are overwritten below; the other settings
  // reach the service as given.
  explicit RunningService(SaveHost::ServiceSettings settings = {}, const std::string& name = "service")
      : mFolder(name) {
    std::string error;
    mStore = SaveHost::SqliteSaveStore::Open(DatabasePath(), error);
    EXPECT_TRUE(mStore) << error;
    settings.address = "127.0.0.1";
    settings.port = 0;
    mService = std::make_unique<SaveHost::SaveService>(*mStore, settings);
    // Binding happens before the thread starts, so the real port is known to Port() and Url() at
    // once.
    mPort = mService->Bind();
    EXPECT_GT(mPort, 0);
    mThread = std::thread([this] { mService->Listen(); });
    while (!mService->IsRunning()) {
      std::this_thread::yield(); // the accept loop starts on its own thread
    }
  }
  ~RunningService() {
    // Stop makes Listen return, which lets the join finish. Destroying a thread that was not
    // joined would end the process.
    mService->Stop();
    mThread.join();
  }
  RunningService(const RunningService&) = delete;
  RunningService& operator=(const RunningService&) = delete;

  int Port() const { return mPort; }
  std::string Url(const std::string& path = {}) const {
    return "http://127.0.0.1:" + std::to_string(mPort) + path;
  }
  SaveHost::SaveStore& Store() { return *mStore; }
  const std::filesystem::path& Folder() const { return mFolder.Path(); }
  std::filesystem::path DatabasePath() const { return mFolder.Path() / "saves.db"; }

private:
  // Order matters: members are destroyed in reverse, so the service goes before the store it was
  // built on, and the store before its folder.
  ServiceFolder mFolder;
  std::unique_ptr<SaveHost::SqliteSaveStore> mStore;
  std::unique_ptr<SaveHost::SaveService> mService;
  int mPort = -1;
  std::thread mThread;
};

} // namespace SaveHostTest
