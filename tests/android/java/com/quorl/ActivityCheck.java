package com.quorl;

import android.os.Looper;
import android.util.Log;
import java.util.List;

/**
 * The activity's side of the bridge on the stand-in looper: its static "instance", the SDK's work
 * on the activity's thread, answers held back until the game names its receiver, and answers
 * handed to the native method once it has (which a plain Java process does not have).
 */
public final class ActivityCheck {
  public static void run(List<String> failures) {
    Looper looper = Looper.getMainLooper();
    if (OverrideEngineActivity.instance != null) {
      failures.add("instance is set before any activity is created");
    }
    OverrideEngineActivity activity = new OverrideEngineActivity();
    activity.onCreate(null);
    if (OverrideEngineActivity.instance != activity) {
      failures.add("onCreate does not make the activity the instance");
    }

    activity.SdkLogin("");
    if (!Log.lines.isEmpty()) {
      failures.add("the SDK ran inside the game's call: " + Log.lines);
    }
    looper.runUntil(looper.now());
    if (Log.lines.size() != 1 || !Log.lines.get(0).contains("No receiver named yet; OnLoginFinished")) {
      failures.add("an answer before the receiver is named is logged and dropped: " + Log.lines);
    }

    activity.SdkSetReceiverName("PlatformMessageReceiver");
    activity.SdkLogin("");
    String reached = "";
    try {
      looper.runUntil(looper.now());
    } catch (UnsatisfiedLinkError nativeSide) {
      reached = String.valueOf(nativeSide.getMessage());
    }
    if (!reached.contains("nativeSendMessage")) {
      failures.add("a named receiver's answer does not reach the native side: \"" + reached + "\"");
    }

    activity.OpenUrl("https://example.com/notice");
    if (!activity.startedIntents.isEmpty()) {
      failures.add("the browser opened inside the game's call");
    }
    looper.runUntil(looper.now());
    if (activity.startedIntents.size() != 1
        || !activity.startedIntents.get(0).action.equals(android.content.Intent.ACTION_VIEW)
        || !activity.startedIntents.get(0).data.toString().equals("https://example.com/notice")) {
      failures.add("OpenUrl does not view the address in the browser");
    }

    activity.onDestroy();
    if (OverrideEngineActivity.instance != null) {
      failures.add("onDestroy leaves the instance set");
    }
  }
}
