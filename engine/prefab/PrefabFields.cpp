/*
 * Reads single members of a JSON object as typed values. A reader looks its key up through Get,
 * returns the fallback without a message when the key is absent, and otherwise checks kind and
 * range before converting, numbers through Number or Numbers. A failed check goes to Refuse, which
 * logs it, and the reader then returns its default. The log line names the prefab and object from
 * a per-thread chain of ReadingPlace scopes, so one must be open around the readers for the
 * message to say where the field is.
 */
#include "engine/prefab/PrefabFields.h"

#include "engine/core/Log.h"

#include <cmath>
#include <optional>

namespace Engine::PrefabFields {

namespace {

// Head of a chain of ReadingPlace objects linked through mOuter. It is kept per thread, so
// readings on two threads do not mix up their messages.
thread_local const ReadingPlace* innermostPlace = nullptr;

// The result points into `fields` and is good only while that JSON stays alive and unchanged. A
// JSON null under the key is still found, so the readers refuse it by its kind instead of treating
// it as missing.
const nlohmann::json* Get(const nlohmann::json& fields, const char* key) {
  if (!fields.is_object())
    return nullptr;
  auto it = fields.find(key);
  return it == fields.end() ? nullptr : &*it;
}

void Refuse(const char* key, const nlohmann::json& value, std::string_view expected) {
  // A hostile text can be long: the message shows its start.
  std::string shown = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  // A text of 200 bytes is shown as its first 77 and three dots, 80 in all.
  if (shown.size() > 80)
    shown = shown.substr(0, 77) + "...";
  Log::ErrorF("{}: \"{}\" is {}; expected {}; the default is used", Place(), key, shown, expected);
}

std::string NumberRange(double min, double max) {
  return fmt::format("a number from {} to {}", min, max);
}

// The number, when it is one within [min, max]; logged and none otherwise.
std::optional<double> Number(const char* key, const nlohmann::json& value, double min, double max) {
  if (value.is_number()) {
    const double number = value.get<double>();
    if (std::isfinite(number) && number >= min && number <= max)
      return number;
  }
  Refuse(key, value, NumberRange(min, max));
  return std::nullopt;
}

// Every entry of an array of numbers within [min, max], or none (logged).
std::optional<std::vector<float>> Numbers(const char* key, const nlohmann::json& value, size_t minCount,
                                          size_t maxCount, double min, double max) {
  // Returns the empty optional as well as logging, so a failed check below is a single return
  // statement.
  const auto refuse = [&] {
    Refuse(key, value,
           fmt::format("an array of {} to {} numbers, each from {} to {}", minCount, maxCount, min, max));
    return std::nullopt;
  };
  if (!value.is_array() || value.size() < minCount || value.size() > maxCount)
    return refuse();
  std::vector<float> numbers;
  // One bad entry refuses the whole array: dropping only the "x" of [1, "x", 3] would move the 3
  // to another coordinate.
  for (const auto& entry : value) {
    if (!entry.is_number())
      return refuse();
    const double number = entry.get<double>();
    if (!std::isfinite(number) || number < min || number > max)
      return refuse();
    numbers.push_back(static_cast<float>(number));
  }
  return numbers;
}

} // namespace

// mOuter must take the old head before the body replaces it. The names are copied, so the caller's
// views need not outlive the constructor.
ReadingPlace::ReadingPlace(std::string_view prefab, std::string_view object)
    : mOuter(innermostPlace), mPrefab(prefab), mObject(object) {
  innermostPlace = this;
}

// Puts the enclosing scope back; scopes must therefore end in the reverse order of their making,
// as locals do.
ReadingPlace::~ReadingPlace() {
  innermostPlace = mOuter;
}

std::string Place() {
  if (innermostPlace == nullptr)
    return "a prefab";
  return fmt::format("prefab {}: object \"{}\"", innermostPlace->mPrefab, innermostPlace->mObject);
}

float Float(const nlohmann::json& fields, const char* key, float fallback, double min, double max) {
  const auto* v = Get(fields, key);
  if (v == nullptr)
    return fallback;
  const std::optional<double> number = Number(key, *v, min, max);
  return number ? static_cast<float>(*number) : fallback;
}

int Int(const nlohmann::json& fields, const char* key, int fallback, double min, double max) {
  const auto* v = Get(fields, key);
  if (v == nullptr)
    return fallback;
  // Within the int's own range whatever the caller asked, so the cut below is defined.
  const std::optional<double> number = Number(key, *v, std::max(min, IntMin), std::min(max, IntMax));
  // The range is checked before the cut: with a max of 10, 10.5 is refused, not turned into 10.
  return number ? static_cast<int>(*number) : fallback;
}

bool Bool(const nlohmann::json& fields, const char* key, bool fallback) {
  const auto* v = Get(fields, key);
  if (v == nullptr)
    return fallback;
  if (!v->is_boolean()) {
    Refuse(key, *v, "true or false");
    return fallback;
  }
  return v->get<bool>();
}

std::string Text(const nlohmann::json& fields, const char* key, const std::string& fallback) {
  const auto* v = Get(fields, key);
  if (v == nullptr)
    return fallback;
  if (!v->is_string()) {
    Refuse(key, *v, "a text");
    return fallback;
  }
  return v->get<std::string>();
}

Vector2 Vec2(const nlohmann::json& fields, const char* key, Vector2 fallback, double min, double max) {
  const auto* v = Get(fields, key);
  if (v == nullptr)
    return fallback;
  // A third number is allowed and must be in range too, but is dropped: [3, 4, 9] gives (3, 4).
  const auto numbers = Numbers(key, *v, 2, 3, min, max);
  return numbers ? Vector2{(*numbers)[0], (*numbers)[1]} : fallback;
}

Vector3 Vec3(const nlohmann::json& fields, const char* key, Vector3 fallback) {
  const auto* v = Get(fields, key);
  if (v == nullptr)
    return fallback;
  const auto numbers = Numbers(key, *v, 2, 3, -MaxMagnitude, MaxMagnitude);
  if (!numbers)
    return fallback;
  // With a fallback of (1, 1, 1), [2, 3] gives (2, 3, 1).
  return {(*numbers)[0], (*numbers)[1], numbers->size() > 2 ? (*numbers)[2] : fallback.z};
}

std::array<float, 4> Float4(const nlohmann::json& fields, const char* key, std::array<float, 4> fallback,
                            double min, double max) {
  const auto* v = Get(fields, key);
  if (v == nullptr)
    return fallback;
  // A minimum of 0 makes an empty array valid: it gives the fallback unchanged and logs nothing.
  const auto numbers = Numbers(key, *v, 0, 4, min, max);
  if (!numbers)
    return fallback;
  // `fallback` is this function's own copy, so it serves as the result: {1, 1, 1, 1} with [0.5,
  // 0.2] becomes {0.5, 0.2, 1, 1}.
  for (size_t i = 0; i < numbers->size(); ++i)
    fallback[i] = (*numbers)[i];
  return fallback;
}

std::array<float, 4> Colour(const nlohmann::json& fields, const char* key, std::array<float, 4> fallback) {
  return Float4(fields, key, fallback, 0.0, 1.0);
}

std::array<float, 2> Range(const nlohmann::json& fields, const char* key, std::array<float, 2> fallback,
                           double min, double max) {
  const auto* v = Get(fields, key);
  if (v == nullptr)
    return fallback;
  if (v->is_number()) {
    const std::optional<double> number = Number(key, *v, min, max);
    return number ? std::array{static_cast<float>(*number), static_cast<float>(*number)} : fallback;
  }
  const auto numbers = Numbers(key, *v, 2, 2, min, max);
  return numbers ? std::array{(*numbers)[0], (*numbers)[1]} : fallback;
}

std::vector<std::string> Texts(const nlohmann::json& fields, const char* key) {
  std::vector<std::string> out;
  const auto* v = Get(fields, key);
  if (v == nullptr)
    return out;
  if (!v->is_array()) {
    Refuse(key, *v, "an array of texts");
    return out;
  }
  for (const auto& e : *v) {
    // A single wrong entry discards the texts already collected, so callers get the whole list or
    // an empty one.
    if (!e.is_string()) {
      Refuse(key, *v, "an array of texts");
      return {};
    }
    out.push_back(e.get<std::string>());
  }
  return out;
}

} // namespace Engine::PrefabFields
