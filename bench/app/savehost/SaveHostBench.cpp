// The cloud-save service on loopback under 32 clients at once, each uploading and
// downloading a 20 KB saved game in turn over one kept-alive connection; against the same
// clients on a bare HTTP server that answers at once (the transport's own cost).
#include "app/savehost/lib/Http.h"
#include "app/savehost/lib/SaveService.h"
#include "app/savehost/lib/SqliteSaveStore.h"
#include "bench/common/Goals.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <thread>

namespace {

constexpr int CloudClients = 32;
// Together the clients send 32 × 200 = 6400 timed requests, half of them uploads.
constexpr int CloudRequestsPerClient = 200;
constexpr size_t CloudRecordBytes = 20 * 1024;

// The process id keeps simultaneous runs apart, while repeated calls within one process give the
// same folder.
std::filesystem::path CloudBenchFolder() {
  return std::filesystem::temp_directory_path() / ("tarn-bench-savehost-" + std::to_string(::getpid()));
}

std::string CloudRecord(int client, int n) {
  std::string pad(CloudRecordBytes, 'a');
  // Every seventh letter depends on client and version, so successive uploads differ: for client 0
  // at i = 7, version 1 writes 'i' and version 2 writes 'j'. Plain letters also keep the padding
  // from growing when it is form-encoded.
  for (size_t i = 0; i < pad.size(); i += 7) {
    pad[i] = static_cast<char>('a' + (client + n + static_cast<int>(i)) % 26);
  }
  return nlohmann::json{{"client", client}, {"n", n}, {"pad", pad}}.dump();
}

struct CloudRun {
  double requestsPerSecond = 0;
  double p99Ms = 0;
  int failures = 0;
};

// Every client alternates an upload and a download of its own record.
CloudRun RunCloudClients(int port) {
  // Each thread appends only to its own inner vector, and the outer one is never resized, so the
  // timings need no lock. The failure count is shared and therefore atomic.
  std::vector<std::vector<double>> latencies(CloudClients);
  std::atomic<int> failures{0};
  std::vector<std::thread> clients;
  // The connections are opened one after another before the clock starts: the library's
  // listening queue holds 5, and a burst of 32 first connections would time the kernel's
  // one-second retry of a dropped connection instead of the service.
  struct CloudClient {
    std::unique_ptr<httplib::Client> connection;
    std::array<std::string, 2> uploads; // two versions of the record, as form bodies
    std::string download;               // the download's form body
  };
  std::vector<CloudClient> cloudClients(CloudClients);
  for (int c = 0; c < CloudClients; ++c) {
    CloudClient& client = cloudClients[static_cast<size_t>(c)];
    client.connection = std::make_unique<httplib::Client>("127.0.0.1", port);
    client.connection->set_keep_alive(true);
    // Without this, small writes could wait for earlier data to be acknowledged, and that delay
    // would show up in the latencies.
    client.connection->set_tcp_nodelay(true);
    // The first upload (which issues the secret) and the encoding of every body happen
    // before the clock starts: the client's own work is not the service's time.
    const std::string userId = "bench_" + std::to_string(c) + "_" + std::to_string(::getpid());
    const auto first =
        client.connection->Post(SaveHost::SaveService::SetGameDataPath,
                                httplib::Params{{"userId", userId}, {"gameEntity", CloudRecord(c, 0)}});
    const std::string secret =
        first ? nlohmann::json::parse(first->body, nullptr, false).value("secret", std::string())
              : std::string();
    // Version 0 was stored during set-up, so versions 1 and 2 make the first timed upload a change
    // as well.
    for (int version = 0; version < 2; ++version) {
      client.uploads[static_cast<size_t>(version)] = httplib::detail::params_to_query_str(
          {{"userId", userId}, {"gameEntity", CloudRecord(c, version + 1)}, {"secret", secret}});
    }
    client.download = httplib::detail::params_to_query_str({{"userId", userId}, {"secret", secret}});
  }
  // The throughput clock covers starting and joining the threads; the latencies below cover single
  // requests only.
  const auto start = std::chrono::steady_clock::now();
  for (int c = 0; c < CloudClients; ++c) {
    // The index is captured by value because the loop goes on changing it. The references stay
    // valid since all threads are joined before the function returns.
    clients.emplace_back([&, c] {
      CloudClient& client = cloudClients[static_cast<size_t>(c)];
      latencies[c].reserve(CloudRequestsPerClient);
      for (int n = 0; n < CloudRequestsPerClient; ++n) {
        const bool upload = n % 2 == 0;
        const auto begin = std::chrono::steady_clock::now();
        // Even n uploads and odd n downloads. The version is n / 2 % 2, so uploads at n = 0, 2, 4
        // send versions 0, 1, 0 of the prepared bodies.
        const auto answer = client.connection->Post(
            upload ? SaveHost::SaveService::SetGameDataPath : SaveHost::SaveService::GetGameDataPath,
            upload ? client.uploads[static_cast<size_t>(n / 2 % 2)] : client.download,
            "application/x-www-form-urlencoded");
        // The time is taken before the answer is checked, so the text search is not counted, and a
        // failed request still contributes its latency.
        latencies[c].push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count());
        // The missing answer is tested first because the other two tests read through it. The
        // match is on the exact text, so a space after the colon would count as a failure.
        if (!answer || answer->status != 200 || answer->body.find("\"result\":0") == std::string::npos) {
          ++failures;
        }
      }
    });
  }
  for (std::thread& thread : clients) {
    thread.join();
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::vector<double> all;
  for (const auto& each : latencies) {
    all.insert(all.end(), each.begin(), each.end());
  }
  std::sort(all.begin(), all.end());
  CloudRun run;
  run.requestsPerSecond = static_cast<double>(all.size()) / seconds;
  // The index needs sorted values: 6400 timings give 6400 * 99 / 100 = 6336, leaving 63 above it.
  // The minimum keeps the index inside the vector.
  run.p99Ms = all.empty() ? 0 : all[std::min(all.size() - 1, all.size() * 99 / 100)];
  run.failures = failures;
  return run;
}

void ReportCloudRun(benchmark::State& state, const CloudRun& run) {
  // CloudCounter looks these names up again in main, so the two places must change together.
  state.counters["requests_per_s"] = run.requestsPerSecond;
  state.counters["p99_ms"] = run.p99Ms;
  state.counters["failures"] = run.failures;
}

void BM_CloudService(benchmark::State& state) {
  // Leftover data is removed so that each call starts with an empty database.
  std::filesystem::remove_all(CloudBenchFolder());
  std::filesystem::create_directories(CloudBenchFolder());
  std::string error;
  const auto store = SaveHost::SqliteSaveStore::Open(CloudBenchFolder() / "saves.db", error);
  if (!store) {
    state.SkipWithError(error.c_str());
    return;
  }
  SaveHost::ServiceSettings settings;
  settings.port = 0;
  settings.keepAliveSeconds = 5;
  // The service refers to the store and the server thread to the service, so both must outlive the
  // join below.
  SaveHost::SaveService service(*store, settings);
  const int port = service.Bind();
  std::thread server([&] { service.Listen(); });
  // Clients may connect only once the server is running; otherwise the set-up uploads could fail.
  while (!service.IsRunning()) {
    std::this_thread::yield();
  }
  CloudRun run;
  for (auto _ : state) {
    run = RunCloudClients(port);
  }
  // The server thread stays in Listen until the service is stopped, so joining first would wait
  // forever.
  service.Stop();
  server.join();
  ReportCloudRun(state, run);
}

// The baseline: the same clients and bodies, answered at once without reading the form.
void BM_BareHttp(benchmark::State& state) {
  httplib::Server server;
  // A worker stays with a kept-alive connection, so fewer than 32 would leave clients waiting for
  // one another. The server takes ownership of the pool.
  server.new_task_queue = [] { return new httplib::ThreadPool(64); };
  server.set_tcp_nodelay(true);
  // Each client sends one set-up request and 200 timed ones over its connection; a limit below 201
  // would force reconnects into the measurement.
  server.set_keep_alive_max_count(1000);
  // The text has to match the success check in RunCloudClients. It carries no secret, so the
  // clients go on with an empty one.
  const std::string answer = R"({"result":0,"errorMsg":""})";
  for (const char* path : {SaveHost::SaveService::SetGameDataPath, SaveHost::SaveService::GetGameDataPath}) {
    server.Post(path,
                [&](const httplib::Request&, httplib::Response& res, const httplib::ContentReader& reader) {
                  // The body is read and discarded: left unread, its bytes would stay on the
                  // connection ahead of the next request.
                  reader([](const char*, size_t) { return true; });
                  res.set_content(answer, "application/json");
                });
  }
  const int port = server.bind_to_any_port("127.0.0.1");
  std::thread thread([&] { server.listen_after_bind(); });
  while (!server.is_running()) {
    std::this_thread::yield();
  }
  CloudRun run;
  for (auto _ : state) {
    run = RunCloudClients(port);
  }
  server.stop();
  thread.join();
  ReportCloudRun(state, run);
}

BENCHMARK(BM_CloudService)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BareHttp)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

double CloudCounter(const Bench::Results& results, const std::string& benchmark, const std::string& counter) {
  for (const auto& [name, value] : results) {
    // Benchmark settings sit between the two parts, as in
    // "BM_CloudService/iterations:1/real_time:p99_ms", so only the start and the end are compared.
    // The size test keeps the subtraction from wrapping below zero.
    if (name.rfind(benchmark + "/", 0) == 0 && name.size() > counter.size() &&
        name.compare(name.size() - counter.size() - 1, std::string::npos, ":" + counter) == 0) {
      return value;
    }
  }
  return 0;
}

} // namespace

int main(int argc, char** argv) {
  Bench::AddGoal(
      {"cloud-requests-per-s", ">= 2000",
       [](const Bench::Results& r) { return CloudCounter(r, "BM_CloudService", "requests_per_s"); },
       [](double v) { return v >= 2000; }});
  // Requiring more than 0 makes the goal fail when the counter is absent, since CloudCounter then
  // returns 0.
  Bench::AddGoal({"cloud-p99-ms", "<= 20",
                  [](const Bench::Results& r) { return CloudCounter(r, "BM_CloudService", "p99_ms"); },
                  [](double v) { return v > 0 && v <= 20; }});
  Bench::AddGoal({"cloud-failed-requests", "== 0",
                  [](const Bench::Results& r) { return CloudCounter(r, "BM_CloudService", "failures"); },
                  [](double v) { return v == 0; }});
  Bench::AddGoal({"cloud-vs-bare-http-throughput", "(informative)",
                  [](const Bench::Results& r) {
                    const double bare = CloudCounter(r, "BM_BareHttp", "requests_per_s");
                    // The ratio is the share of the bare server's throughput that the service
                    // reaches, or 0 if the baseline did not run. Its test accepts any value, so it
                    // cannot fail the run.
                    return bare > 0 ? CloudCounter(r, "BM_CloudService", "requests_per_s") / bare : 0;
                  },
                  [](double) { return true; }});
  const int result = Bench::RunWithGoals(argc, argv);
  std::error_code ignored;
  // Clean-up errors are ignored so that they cannot replace the result of the goals.
  std::filesystem::remove_all(CloudBenchFolder(), ignored);
  return result;
}
