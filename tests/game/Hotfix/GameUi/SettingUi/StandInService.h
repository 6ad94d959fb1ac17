/*
 * Runs a small HTTP server on its own thread whose answer a test can swap at any moment. A post to
 * either cloud-save path copies the current responder and counts the request under one mutex, then
 * runs the copy with the mutex free. Stall installs a responder that waits for Release, and the
 * destructor releases first so that the server can stop and its thread be joined.
 */
#pragma once

#include "app/savehost/lib/Http.h"
#include "game/Hotfix/GameUi/SettingUi/Module/CloudSave.h"

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace cloud_test {

using namespace std::chrono_literals;

// A web service that answers the two cloud-save paths the way the case asks, badly.
class StandInService {
public:
  using Responder = std::function<void(const httplib::Request&, httplib::Response&)>;

  StandInService() {
    for (const char* path : {CloudSave::SetGameDataPath, CloudSave::GetGameDataPath}) {
      mServer.Post(path, [this](const httplib::Request& request, httplib::Response& response) {
        Responder answer;
        {
          // The responder runs outside this lock because the one from Stall takes the same mutex
          // and would otherwise deadlock.
          std::lock_guard lock(mMutex);
          answer = mAnswer;
          ++mRequests;
        }
        answer(request, response);
      });
    }
    mServer.set_keep_alive_max_count(1);
    mPort = mServer.bind_to_any_port("127.0.0.1");
    mThread = std::thread([this] { mServer.listen_after_bind(); });
    // The constructor returns only once the server is running, so a test can send requests
    // immediately.
    while (!mServer.is_running()) {
      std::this_thread::yield();
    }
  }
  ~StandInService() {
    Release();
    mServer.stop();
    mThread.join();
  }

  void Respond(Responder answer) {
    std::lock_guard lock(mMutex);
    mAnswer = std::move(answer);
  }
  // Holds the answer until released (or the service stops).
  void Stall() {
    Respond([this](const httplib::Request&, httplib::Response& response) {
      std::unique_lock lock(mMutex);
      // The flag is tested before waiting, so a release that came earlier is not missed. It is
      // never reset: after one Release, later stalls answer at once.
      mReleaseSignal.wait_for(lock, 10s, [this] { return mReleased; });
      response.set_content("{}", "application/json");
    });
  }
  void Release() {
    {
      std::lock_guard lock(mMutex);
      mReleased = true;
    }
    mReleaseSignal.notify_all();
  }
  int Requests() {
    std::lock_guard lock(mMutex);
    return mRequests;
  }
  std::string Root() const { return "http://127.0.0.1:" + std::to_string(mPort); }

private:
  httplib::Server mServer;
  int mPort = 0;
  std::thread mThread;
  std::mutex mMutex;
  Responder mAnswer = [](const httplib::Request&, httplib::Response& response) { response.status = 500; };
  std::condition_variable mReleaseSignal;
  bool mReleased = false;
  int mRequests = 0;
};

} // namespace cloud_test
