#pragma once

#include <memory>
#include <string>

namespace Engine {

// A Java object reached through the Android bridge (on the device a global JNI reference).
class AndroidJavaObject {
public:
  virtual ~AndroidJavaObject() = default;
  // Calls the object's instance method `void method(String)` with one text argument. A
  // method that does not exist is the platform's error: it is logged, nothing is thrown.
  virtual void Call(const std::string& method, const std::string& argument) = 0;
};

// A Java class found by its name ("com.example.Activity").
class AndroidJavaClass {
public:
  virtual ~AndroidJavaClass() = default;
  // The object held by the class's static field, or null when the field is missing or empty.
  virtual std::shared_ptr<AndroidJavaObject> GetStaticObject(const std::string& field) = 0;
};

} // namespace Engine
