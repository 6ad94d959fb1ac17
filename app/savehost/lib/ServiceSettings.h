#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace SaveHost {

// What the service is told on its command line.
struct ServiceSettings {
  std::string address = "127.0.0.1";           // where it listens: loopback unless told otherwise
  int port = 8080;                             // 0: any free port
  std::filesystem::path database = "saves.db"; // the SQLite file, made when missing
  std::string postgres;               // a libpq connection string; when set, used instead of the file
  std::string packageUrl;             // the game's download page; empty: "http://<address>:<port>/download/"
  std::string qrCodeUrl;              // the share picture's address; empty: the service's own
  size_t maxRecordBytes = 512 * 1024; // largest saved-game text accepted (a late game is about 30 KB)
  int threads = 64;                   // requests handled at once (each open connection holds one)
  int keepAliveSeconds = 1;           // how long an idle connection is kept; stopping waits this long
  bool flushEachCommit = false;       // SQLite: flush every commit to disk (survives power cuts, slower)

  // Reads "--address A --port N --database FILE --postgres CONNINFO --package-url URL
  // --qrcode-url URL --max-record-bytes N --threads N --flush-each-commit yes|no"; nullopt with `error` set
  // on a word it does not know or a value that is not one.
  static std::optional<ServiceSettings> FromCommandLine(const std::vector<std::string>& arguments,
                                                        std::string& error);
  static const char* Usage();
};

} // namespace SaveHost
