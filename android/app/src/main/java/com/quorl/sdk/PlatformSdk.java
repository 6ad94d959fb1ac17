package com.quorl.sdk;

/**
 * The platform SDK as the activity sees it: the game's messages go in by method name with one
 * text argument, and the SDK's answers go out through the {@link Answers} it was given. An SDK
 * answers later, never inside the call that asked.
 */
public interface PlatformSdk {
  /** Where an SDK sends its answers: a method of the game's receiver, with one text argument. */
  interface Answers {
    void answer(String method, String message);
  }

  /** Runs work later on the thread that owns the SDK (the activity's main looper on a phone). */
  interface Scheduler {
    void after(long delayMillis, Runnable work);
  }

  /** One message of the game: "SdkLogin", "SdkLoadVideo", … with its text argument. */
  void receive(String method, String argument);
}
