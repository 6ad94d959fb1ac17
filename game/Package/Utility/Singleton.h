#pragma once

// The one instance of a process-wide service, made with T's parameterless
// construction the first time it is used and kept for the life of the process.
template <class T> class Singleton {
public:
  static T& Instance() {
    static T instance;
    return instance;
  }

protected:
  Singleton() = default;
  ~Singleton() = default;

public:
  Singleton(const Singleton&) = delete;
  Singleton& operator=(const Singleton&) = delete;
};
