#pragma once

// The one call of the NDK's system log that the game's Android entry makes, declared so that the
// entry compiles on the desktop (it is compiled there, not run).
enum { ANDROID_LOG_INFO = 4, ANDROID_LOG_WARN = 5, ANDROID_LOG_ERROR = 6 };
extern "C" int __android_log_write(int priority, const char* tag, const char* text);
