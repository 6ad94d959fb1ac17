/*
 * Packs named byte strings into one bundle, reads such bundles back, and works out load order from
 * a manifest of bundle dependencies. AssetBundleBuilder collects assets and Build lays out index
 * and data, encrypts that body when a key is given and puts a plain header in front.
 * LoadFromMemory undoes these steps in reverse and checks each length before relying on it, so
 * later lookups can cut assets straight out of the held data. The key for reading is shared by the
 * whole process and has to be set before an encrypted bundle is loaded, while the builder takes
 * its key as an argument.
 */
#include "engine/assets/AssetBundle.h"

#include "engine/core/Log.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <set>

namespace Engine {

namespace {

// An array of exactly eight characters without a closing zero, so sizeof gives the number of bytes
// in the file.
constexpr char Magic[8] = {'T', 'A', 'R', 'N', 'B', 'N', 'D', 'L'};
constexpr char BodyMark[4] = {'T', 'B', 'I', 'X'}; // first bytes of every body: a wrong key shows at once
constexpr uint32_t Version = 1;
constexpr uint32_t EncryptedFlag = 1;
constexpr size_t KeySize = 16;
constexpr size_t NonceSize = 16;
// 8 + 4 + 4 + 16 + 8 = 40 bytes. The version is at 8, the flags at 12, the nonce at 16, the body
// length at 32 and the body at 40; LoadFromMemory reads at these fixed offsets, so a change here
// must be made there too.
constexpr size_t HeaderSize = sizeof(Magic) + 4 + 4 + NonceSize + 8;

// The one key all loads share, created on first use. Empty means that no key is set.
std::string& DecryptionKey() {
  static std::string key;
  return key;
}

// Shifting instead of copying memory gives the same bytes on every machine: the 32-bit value
// 0x0102 is written as 02 01 00 00.
template <class T> void PutLittle(std::string& out, T value) {
  for (size_t i = 0; i < sizeof(T); ++i) {
    out.push_back(static_cast<char>((static_cast<uint64_t>(value) >> (8 * i)) & 0xFFU));
  }
}

// Reads what PutLittle wrote. The caller must have checked that sizeof(T) bytes exist from `at`
// on.
template <class T> T GetLittle(const std::string& in, size_t at) {
  uint64_t value = 0;
  for (size_t i = 0; i < sizeof(T); ++i) {
    // Without the step through unsigned char, a byte such as 0x80 could be sign-extended and set
    // all the higher bits.
    value |= static_cast<uint64_t>(static_cast<unsigned char>(in[at + i])) << (8 * i);
  }
  return static_cast<T>(value);
}

// AES-128 in counter mode: the same call encrypts and decrypts.
bool ApplyCipher(std::string& data, const std::string& key, const unsigned char* nonce) {
  std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                          &EVP_CIPHER_CTX_free);
  // The cipher takes 16 bytes from the key pointer without knowing its length, so callers must
  // pass a key of KeySize; SetDecryptionKey and Build both check this.
  if (!context || EVP_EncryptInit_ex(context.get(), EVP_aes_128_ctr(), nullptr,
                                     reinterpret_cast<const unsigned char*>(key.data()), nonce) != 1) {
    return false;
  }
  // Counter mode gives as many bytes as it takes; the extra block is only spare room, cut off by
  // the resize below.
  std::string out(data.size() + KeySize, '\0');
  int written = 0;
  int tail = 0;
  auto* outBytes = reinterpret_cast<unsigned char*>(out.data());
  if (EVP_EncryptUpdate(context.get(), outBytes, &written,
                        reinterpret_cast<const unsigned char*>(data.data()),
                        static_cast<int>(data.size())) != 1 ||
      EVP_EncryptFinal_ex(context.get(), outBytes + written, &tail) != 1) {
    return false;
  }
  out.resize(static_cast<size_t>(written + tail));
  // Swapped only once everything has succeeded, so a failure leaves the caller's data as it was.
  data.swap(out);
  return true;
}

std::string Lower(std::string_view text) {
  std::string out(text);
  // The parameter is unsigned char because tolower is undefined for negative values other than
  // EOF.
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
  return out;
}

// Cuts at the last dot only: "Bag.v2.json" gives "Bag.v2", and a name without a dot stays whole.
std::string Stem(std::string_view name) {
  const size_t dot = name.rfind('.');
  return std::string(dot == std::string_view::npos ? name : name.substr(0, dot));
}

} // namespace

// A key of the wrong length leaves the earlier one in force. Bundles already loaded are not
// affected, since they hold their data decrypted.
bool AssetBundle::SetDecryptionKey(const std::string& key) {
  if (!key.empty() && key.size() != KeySize) {
    Log::ErrorF("The bundle decryption key must be {} bytes long, not {}; the key was not changed", KeySize,
                key.size());
    return false;
  }
  DecryptionKey() = key;
  return true;
}

std::unique_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    Log::ErrorF("Asset bundle {} could not be opened", file.string());
    return nullptr;
  }
  // The extra parentheses around the first iterator keep this from being parsed as a function
  // declaration.
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return LoadFromMemory(std::move(bytes), file.string());
}

std::unique_ptr<AssetBundle> AssetBundle::LoadFromMemory(std::string bytes, const std::string& origin) {
  auto fail = [&](const std::string& why) {
    Log::ErrorF("Asset bundle {} cannot be read: {}", origin, why);
    return std::unique_ptr<AssetBundle>();
  };
  // The size test comes first: it makes the fixed header offsets readable and keeps the
  // subtraction of HeaderSize below from wrapping.
  if (bytes.size() < HeaderSize || std::memcmp(bytes.data(), Magic, sizeof(Magic)) != 0) {
    return fail("it is not a bundle file (no TARNBNDL header); rebuild the bundles");
  }
  const auto version = GetLittle<uint32_t>(bytes, 8);
  if (version != Version) {
    return fail("version " + std::to_string(version) + ", expected " + std::to_string(Version) +
                "; rebuild the bundles");
  }
  const auto flags = GetLittle<uint32_t>(bytes, 12);
  const auto bodyLength = GetLittle<uint64_t>(bytes, 32);
  // The body must fill the rest exactly: a file of 100 bytes has to declare 60.
  if (bodyLength != bytes.size() - HeaderSize) {
    return fail("the body is " + std::to_string(bytes.size() - HeaderSize) + " bytes, the header says " +
                std::to_string(bodyLength) + " (a cut or damaged file)");
  }
  // A copy, so that decrypting it in place leaves `bytes`, where the nonce is read from,
  // untouched.
  std::string body = bytes.substr(HeaderSize);
  if ((flags & EncryptedFlag) != 0) {
    if (DecryptionKey().empty()) {
      return fail("it is encrypted and no decryption key is set");
    }
    const auto* nonce = reinterpret_cast<const unsigned char*>(bytes.data() + 16);
    if (!ApplyCipher(body, DecryptionKey(), nonce)) {
      return fail("decryption failed");
    }
  }
  // Counter mode reports no error for a wrong key, it just yields other bytes; comparing the mark
  // is what reveals it. The size test also covers the index length read next.
  if (body.size() < sizeof(BodyMark) + 4 || std::memcmp(body.data(), BodyMark, sizeof(BodyMark)) != 0) {
    return fail((flags & EncryptedFlag) != 0 ? "the decryption key does not match the one it was built with"
                                             : "the body is damaged");
  }
  const auto indexLength = GetLittle<uint32_t>(body, sizeof(BodyMark));
  const size_t indexStart = sizeof(BodyMark) + 4;
  // Compared with the room left rather than by adding, so a huge length cannot overflow. A body of
  // 50 bytes leaves at most 42 for the index.
  if (indexLength > body.size() - indexStart) {
    return fail("the index runs past the end of the file");
  }
  // The constructor is private, which rules out make_unique.
  auto bundle = std::unique_ptr<AssetBundle>(new AssetBundle());
  bundle->mOrigin = origin;
  bundle->mData = body.substr(indexStart + indexLength);
  // The last argument turns exceptions off; broken JSON then gives a discarded value, which fails
  // the is_object test.
  const auto index = nlohmann::json::parse(
      body.begin() + static_cast<std::ptrdiff_t>(indexStart),
      body.begin() + static_cast<std::ptrdiff_t>(indexStart + indexLength), nullptr, false);
  if (!index.is_object() || !index.contains("assets") || !index["assets"].is_array()) {
    return fail("the index is not JSON with an \"assets\" array");
  }
  size_t position = 0;
  for (const auto& asset : index["assets"]) {
    // The contains tests must precede the lookups, because operator[] on a const JSON object
    // requires the key to exist. The unsigned test turns away negative and fractional numbers.
    if (!asset.is_object() || !asset.contains("name") || !asset["name"].is_string() ||
        !asset.contains("offset") || !asset["offset"].is_number_unsigned() || !asset.contains("size") ||
        !asset["size"].is_number_unsigned()) {
      return fail("index entry " + std::to_string(position) +
                  " needs a text \"name\" and whole \"offset\" and \"size\"");
    }
    Entry entry{asset["name"].get<std::string>(), asset["offset"].get<uint64_t>(),
                asset["size"].get<uint64_t>()};
    // Offset first, then size against the rest, so that their sum is never formed and cannot wrap.
    // With 100 bytes of data, offset 90 allows a size of 10 but not 11.
    if (entry.offset > bundle->mData.size() || entry.size > bundle->mData.size() - entry.offset) {
      return fail("asset \"" + entry.name + "\" lies outside the file");
    }
    bundle->mEntries.push_back(std::move(entry));
    ++position;
  }
  return bundle;
}

std::vector<std::string> AssetBundle::AssetNames() const {
  std::vector<std::string> names;
  for (const Entry& entry : mEntries) {
    names.push_back(entry.name);
  }
  return names;
}

// Full names are tried over all entries before stems, so with "Bag.json" and "Bag" in the bundle,
// "bag" finds the second. Among equal names the first entry wins. The pointer refers into mEntries
// and lasts no longer than the bundle.
const AssetBundle::Entry* AssetBundle::Find(std::string_view assetName) const {
  const std::string wanted = Lower(assetName);
  for (const Entry& entry : mEntries) {
    if (Lower(entry.name) == wanted) {
      return &entry;
    }
  }
  for (const Entry& entry : mEntries) {
    if (Lower(Stem(entry.name)) == wanted) {
      return &entry;
    }
  }
  return nullptr;
}

std::optional<std::string> AssetBundle::LoadText(std::string_view assetName) const {
  const Entry* entry = Find(assetName);
  if (entry == nullptr) {
    return std::nullopt;
  }
  // LoadFromMemory has checked the range of every entry, so substr neither throws nor comes up
  // short.
  return mData.substr(entry->offset, entry->size);
}

std::optional<std::vector<unsigned char>> AssetBundle::LoadBytes(std::string_view assetName) const {
  auto text = LoadText(assetName);
  if (!text) {
    return std::nullopt;
  }
  return std::vector<unsigned char>(text->begin(), text->end());
}

// Duplicate names are not merged: both are written, and a lookup later finds the one added first.
void AssetBundleBuilder::Add(std::string name, std::string bytes) {
  mAssets.emplace_back(std::move(name), std::move(bytes));
}

std::optional<std::string> AssetBundleBuilder::Build(const std::string& key) const {
  if (!key.empty() && key.size() != KeySize) {
    Log::ErrorF("A bundle key must be {} bytes long, not {}", KeySize, key.size());
    return std::nullopt;
  }
  nlohmann::json assets = nlohmann::json::array();
  std::string data;
  for (const auto& [name, bytes] : mAssets) {
    // The offset is the data size before the append: assets of 3 and 5 bytes get offsets 0 and 3.
    assets.push_back({{"name", name}, {"offset", data.size()}, {"size", bytes.size()}});
    data += bytes;
  }
  const std::string index = nlohmann::json{{"assets", assets}}.dump();
  std::string body(BodyMark, sizeof(BodyMark));
  PutLittle<uint32_t>(body, static_cast<uint32_t>(index.size()));
  body += index;
  body += data;

  // Stays all zero in a plain bundle, so the header has the same size either way.
  unsigned char nonce[NonceSize] = {};
  if (!key.empty()) {
    // Counter mode repeats its key stream when key and nonce repeat, hence new random bytes for
    // each build. The mark and the index are encrypted along with the data.
    if (RAND_bytes(nonce, static_cast<int>(NonceSize)) != 1 || !ApplyCipher(body, key, nonce)) {
      Log::Error("Encrypting a bundle failed");
      return std::nullopt;
    }
  }
  std::string out(Magic, sizeof(Magic));
  PutLittle<uint32_t>(out, Version);
  PutLittle<uint32_t>(out, key.empty() ? 0U : EncryptedFlag);
  out.append(reinterpret_cast<const char*>(nonce), NonceSize);
  PutLittle<uint64_t>(out, body.size());
  out += body;
  return out;
}

bool AssetBundleBuilder::WriteToFile(const std::filesystem::path& file, const std::string& key) const {
  const auto bytes = Build(key);
  if (!bytes) {
    return false;
  }
  // A failure to create the folders is not reported on its own; it shows when the file cannot be
  // opened.
  std::error_code ec;
  if (file.has_parent_path()) {
    std::filesystem::create_directories(file.parent_path(), ec);
  }
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes->data(), static_cast<std::streamsize>(bytes->size()));
  // Covers a failed open as well, since writing to an unopened stream leaves it in a failed state.
  if (!out) {
    Log::ErrorF("Asset bundle {} could not be written", file.string());
    return false;
  }
  return true;
}

std::optional<AssetBundleManifest> AssetBundleManifest::FromBundle(const AssetBundle& bundle) {
  const auto json = bundle.LoadText(AssetName);
  if (!json) {
    Log::ErrorF("Asset bundle {} holds no \"{}\"", bundle.Origin(), AssetName);
    return std::nullopt;
  }
  return FromJson(*json, bundle.Origin());
}

// Wrong JSON at the top level refuses the whole manifest, whereas a fault inside one dependency
// list is logged and costs only that list or item.
std::optional<AssetBundleManifest> AssetBundleManifest::FromJson(std::string_view json,
                                                                 const std::string& origin) {
  const auto root = nlohmann::json::parse(json.begin(), json.end(), nullptr, false);
  if (!root.is_object() || !root.contains("bundles") || !root["bundles"].is_object()) {
    Log::ErrorF("Bundle manifest in {} is not JSON with a \"bundles\" object", origin);
    return std::nullopt;
  }
  AssetBundleManifest manifest;
  for (const auto& [bundle, dependencies] : root["bundles"].items()) {
    std::vector<std::string> list;
    if (!dependencies.is_array()) {
      Log::ErrorF("Bundle manifest in {}: the dependencies of \"{}\" are not a list; taken as none", origin,
                  bundle);
    } else {
      for (const auto& dependency : dependencies) {
        if (dependency.is_string()) {
          list.push_back(dependency.get<std::string>());
        } else {
          Log::ErrorF("Bundle manifest in {}: a dependency of \"{}\" is not a text; skipped", origin, bundle);
        }
      }
    }
    // Stored even when its list was unusable, so the bundle still appears in GetAllAssetBundles.
    manifest.mDependencies[bundle] = std::move(list);
  }
  return manifest;
}

std::string AssetBundleManifest::ToJson() const {
  nlohmann::json bundles = nlohmann::json::object();
  for (const auto& [bundle, dependencies] : mDependencies) {
    bundles[bundle] = dependencies;
  }
  return nlohmann::json{{"bundles", bundles}}.dump();
}

void AssetBundleManifest::SetDependencies(const std::string& bundle, std::vector<std::string> dependencies) {
  mDependencies[bundle] = std::move(dependencies);
}

// The map keeps its keys sorted, so the names come in that order and not as they were added.
std::vector<std::string> AssetBundleManifest::GetAllAssetBundles() const {
  std::vector<std::string> names;
  for (const auto& [bundle, dependencies] : mDependencies) {
    names.push_back(bundle);
  }
  return names;
}

std::vector<std::string> AssetBundleManifest::GetDirectDependencies(const std::string& bundle) const {
  const auto it = mDependencies.find(bundle);
  return it == mDependencies.end() ? std::vector<std::string>{} : it->second;
}

// Walks depth first and appends a bundle after its own dependencies. If A needs B and C, and B
// needs C, the walk enters B, appends C, then B, and skips the second C: the result is C, B. The
// bundle asked about is not in the list.
std::vector<std::string> AssetBundleManifest::GetAllDependencies(const std::string& bundle) const {
  std::vector<std::string> ordered;
  std::set<std::string> done;
  std::vector<std::string> path; // the chain being followed, to see cycles
  // The lambda receives itself as an argument because it cannot call itself by name.
  auto visit = [&](auto&& self, const std::string& name) -> void {
    for (const std::string& dependency : GetDirectDependencies(name)) {
      // With A needing B and B needing A, the walk from A meets A again while inside B, logs it
      // and returns just B.
      if (std::find(path.begin(), path.end(), dependency) != path.end() || dependency == bundle) {
        Log::ErrorF("Bundle \"{}\" depends on itself through \"{}\"; that dependency is cut", dependency,
                    name);
        continue;
      }
      if (done.contains(dependency)) {
        continue;
      }
      path.push_back(dependency);
      self(self, dependency);
      // Taken off the chain once finished, so a bundle reached by a second branch counts as done
      // and not as a cycle.
      path.pop_back();
      done.insert(dependency);
      ordered.push_back(dependency);
    }
  };
  path.push_back(bundle);
  visit(visit, bundle);
  return ordered;
}

} // namespace Engine
