#pragma once

#include "engine/core/Vector.h"

#include <array>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace Engine::PrefabFields {

// Readers of authored fields: a missing field or one of the wrong kind gives the fallback.
float Float(const nlohmann::json& fields, const char* key, float fallback);
int Int(const nlohmann::json& fields, const char* key, int fallback);
bool Bool(const nlohmann::json& fields, const char* key, bool fallback);
std::string Text(const nlohmann::json& fields, const char* key, const std::string& fallback = "");
Vector2 Vec2(const nlohmann::json& fields, const char* key, Vector2 fallback);
Vector3 Vec3(const nlohmann::json& fields, const char* key, Vector3 fallback);
// [a, b, c, d] (a colour); missing entries keep the fallback's.
std::array<float, 4> Float4(const nlohmann::json& fields, const char* key, std::array<float, 4> fallback);
// A [min, max] pair; a single number gives min = max.
std::array<float, 2> Range(const nlohmann::json& fields, const char* key, std::array<float, 2> fallback);
std::vector<std::string> Texts(const nlohmann::json& fields, const char* key);

} // namespace Engine::PrefabFields
