#include "engine/prefab/PrefabFields.h"

namespace Engine::PrefabFields {

namespace {
const nlohmann::json* Get(const nlohmann::json& fields, const char* key) {
  if (!fields.is_object())
    return nullptr;
  auto it = fields.find(key);
  return it == fields.end() ? nullptr : &*it;
}
} // namespace

float Float(const nlohmann::json& fields, const char* key, float fallback) {
  const auto* v = Get(fields, key);
  return v && v->is_number() ? v->get<float>() : fallback;
}

int Int(const nlohmann::json& fields, const char* key, int fallback) {
  const auto* v = Get(fields, key);
  return v && v->is_number() ? static_cast<int>(v->get<double>()) : fallback;
}

bool Bool(const nlohmann::json& fields, const char* key, bool fallback) {
  const auto* v = Get(fields, key);
  return v && v->is_boolean() ? v->get<bool>() : fallback;
}

std::string Text(const nlohmann::json& fields, const char* key, const std::string& fallback) {
  const auto* v = Get(fields, key);
  return v && v->is_string() ? v->get<std::string>() : fallback;
}

Vector2 Vec2(const nlohmann::json& fields, const char* key, Vector2 fallback) {
  const auto* v = Get(fields, key);
  if (!v || !v->is_array() || v->size() < 2 || !(*v)[0].is_number() || !(*v)[1].is_number())
    return fallback;
  return {(*v)[0].get<float>(), (*v)[1].get<float>()};
}

Vector3 Vec3(const nlohmann::json& fields, const char* key, Vector3 fallback) {
  const auto* v = Get(fields, key);
  if (!v || !v->is_array() || v->size() < 2 || !(*v)[0].is_number() || !(*v)[1].is_number())
    return fallback;
  const float z = v->size() > 2 && (*v)[2].is_number() ? (*v)[2].get<float>() : fallback.z;
  return {(*v)[0].get<float>(), (*v)[1].get<float>(), z};
}

std::array<float, 4> Float4(const nlohmann::json& fields, const char* key, std::array<float, 4> fallback) {
  const auto* v = Get(fields, key);
  if (!v || !v->is_array())
    return fallback;
  for (size_t i = 0; i < 4 && i < v->size(); ++i)
    if ((*v)[i].is_number())
      fallback[i] = (*v)[i].get<float>();
  return fallback;
}

std::array<float, 2> Range(const nlohmann::json& fields, const char* key, std::array<float, 2> fallback) {
  const auto* v = Get(fields, key);
  if (!v)
    return fallback;
  if (v->is_number())
    return {v->get<float>(), v->get<float>()};
  if (v->is_array() && v->size() == 2 && (*v)[0].is_number() && (*v)[1].is_number())
    return {(*v)[0].get<float>(), (*v)[1].get<float>()};
  return fallback;
}

std::vector<std::string> Texts(const nlohmann::json& fields, const char* key) {
  std::vector<std::string> out;
  const auto* v = Get(fields, key);
  if (!v || !v->is_array())
    return out;
  for (const auto& e : *v)
    if (e.is_string())
      out.push_back(e.get<std::string>());
  return out;
}

} // namespace Engine::PrefabFields
