#pragma once

#include <memory>

namespace Engine {

// The common base of everything in a scene that can be destroyed (game objects and
// components). Each object carries a life token that handles share; destroying the object
// clears the token, so every handle to it reads null from then on.
class Object {
public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  // What a handle holds: the object while it lives, null afterwards.
  struct LifeToken {
    Object* object = nullptr;
  };

  const std::shared_ptr<LifeToken>& Token() const { return mToken; }

protected:
  // Called by the scene just before the object is deleted; handles read null from here on.
  void ClearToken() { mToken->object = nullptr; }

private:
  std::shared_ptr<LifeToken> mToken;
};

} // namespace Engine
