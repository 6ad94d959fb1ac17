#pragma once

#include "engine/core/Vector.h"

#include <array>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::PrefabFields {

// Readers of authored fields: a missing field gives the fallback. A field of the wrong kind, a
// number that is not finite or one outside its range also gives the fallback, and is logged as
// an error with the prefab, the object, the field and what was expected.

// Without a range of their own, numbers stay within ±MaxMagnitude (no authored size, position,
// speed or time comes near it; beyond it the arithmetic of layout and physics loses its sense).
inline constexpr double MaxMagnitude = 1e6;
inline constexpr double IntMin = std::numeric_limits<int>::min();
inline constexpr double IntMax = std::numeric_limits<int>::max();
// Text sizes in canvas units (a font is made per size; the largest shipped text is 180).
inline constexpr double MaxFontSize = 400;
// Sizes and positions of interface elements, in canvas units (the design screen is 1920 × 1080).
inline constexpr double MaxCanvasExtent = 100000;
// Sorting orders of renderers and canvases.
inline constexpr double MaxSortingOrder = 32767;

// The prefab and object whose fields are being read, for the messages of the readers. Set by
// Instantiate around each component's reader (scopes nest; the innermost names the place).
class ReadingPlace {
public:
  ReadingPlace(std::string_view prefab, std::string_view object);
  ~ReadingPlace();
  ReadingPlace(const ReadingPlace&) = delete;
  ReadingPlace& operator=(const ReadingPlace&) = delete;

private:
  const ReadingPlace* mOuter;
  std::string mPrefab;
  std::string mObject;
  friend std::string Place();
};

// "prefab <path>: object \"<name>\"" of the innermost reading, or "a prefab" outside one.
std::string Place();

float Float(const nlohmann::json& fields, const char* key, float fallback, double min = -MaxMagnitude,
            double max = MaxMagnitude);
// Fractions are cut towards zero.
int Int(const nlohmann::json& fields, const char* key, int fallback, double min = IntMin,
        double max = IntMax);
bool Bool(const nlohmann::json& fields, const char* key, bool fallback);
std::string Text(const nlohmann::json& fields, const char* key, const std::string& fallback = "");
// Both coordinates within [min, max].
Vector2 Vec2(const nlohmann::json& fields, const char* key, Vector2 fallback, double min = -MaxMagnitude,
             double max = MaxMagnitude);
Vector3 Vec3(const nlohmann::json& fields, const char* key, Vector3 fallback);
// [a, b, c, d]; missing entries keep the fallback's.
std::array<float, 4> Float4(const nlohmann::json& fields, const char* key, std::array<float, 4> fallback,
                            double min = -MaxMagnitude, double max = MaxMagnitude);
// [r, g, b, a], each from 0 to 1; missing entries keep the fallback's.
std::array<float, 4> Colour(const nlohmann::json& fields, const char* key, std::array<float, 4> fallback);
// A [min, max] pair; a single number gives min = max.
std::array<float, 2> Range(const nlohmann::json& fields, const char* key, std::array<float, 2> fallback,
                           double min = -MaxMagnitude, double max = MaxMagnitude);
std::vector<std::string> Texts(const nlohmann::json& fields, const char* key);

} // namespace Engine::PrefabFields
