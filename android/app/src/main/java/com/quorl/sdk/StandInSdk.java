package com.quorl.sdk;

import java.util.ArrayList;
import java.util.List;
import java.util.regex.Matcher;
import java.util.regex.Pattern;

/**
 * The SDK a build uses until a real one is configured. It answers the way the desktop's
 * simulated SDK does with its default settings, so a phone without a platform account plays the
 * same start-up, login and rewarded-video flow:
 *
 * <pre>
 *   SdkInitialize        → OnInitializeFinished "code=0"
 *   SdkConsentAgreement  → OnConsentAgreementFinished "agree"
 *   SdkLogin             → OnLoginFinished "code=0&amp;uid=10001&amp;channelId=0&amp;session=n"
 *   SdkLogout            → OnLogoutFinished "code=0"
 *   SdkBeginPay/EndPay   → OnBeginPayFinished / OnEndPayFinished {"orderId":…,"code":0}
 *   SdkLoadVideo         → after 0.5 s OnVideoLoaded "loaded", OnVideoCached "cached"
 *   SdkShowVideo         → after 1 s OnRewardArrived {"rewardType":n}, OnVideoClosed "closed";
 *                          with no cached video OnVideoError "show failed: no video loaded"
 *   SdkSetReceiverName, SdkSetUserData, SdkEnterGame, SdkSendLoginEvent: no answer
 * </pre>
 *
 * A payload that lacks a member the SDK needs is refused with a log line, as a real SDK would.
 */
public final class StandInSdk implements PlatformSdk {
  public static final String ACCOUNT = "10001";
  public static final int CHANNEL_ID = 0;
  public static final long VIDEO_LOAD_MILLIS = 500;
  public static final long VIDEO_WATCH_MILLIS = 1000;

  /** Where refusals are written (the activity passes Android's log). */
  public interface Log {
    void error(String line);
  }

  private final Answers answers;
  private final Scheduler scheduler;
  private final Log log;
  private final List<String> calls = new ArrayList<>(); // every message taken: "method(argument)"
  private int sessionNumber = 0; // counts logins, so each answer names a new session
  private boolean loading = false; // a video load is under way
  private boolean cachedVideo = false; // a loaded video waits to be shown
  private String userId = "";

  public StandInSdk(Answers answers, Scheduler scheduler, Log log) {
    this.answers = answers;
    this.scheduler = scheduler;
    this.log = log;
  }

  @Override
  public void receive(String method, String argument) {
    final String text = argument != null ? argument : "";
    calls.add(method + "(" + text + ")");
    switch (method) {
      case "SdkInitialize":
        later(0, "OnInitializeFinished", "code=0");
        break;
      case "SdkConsentAgreement":
        later(0, "OnConsentAgreementFinished", "agree");
        break;
      case "SdkLogin":
        ++sessionNumber;
        later(0, "OnLoginFinished",
            "code=0&uid=" + ACCOUNT + "&channelId=" + CHANNEL_ID + "&session=" + sessionNumber);
        break;
      case "SdkLogout":
        later(0, "OnLogoutFinished", "code=0");
        break;
      case "SdkSetUserData":
        String id = textMember(method, text, "userId");
        if (id != null) {
          userId = id;
        }
        break;
      case "SdkBeginPay":
      case "SdkEndPay":
        String orderId = textMember(method, text, "orderId");
        if (orderId != null) {
          later(0, method.equals("SdkBeginPay") ? "OnBeginPayFinished" : "OnEndPayFinished",
              "{\"orderId\":\"" + escape(orderId) + "\",\"code\":0}");
        }
        break;
      case "SdkLoadVideo":
        loadVideo(text);
        break;
      case "SdkShowVideo":
        showVideo(text);
        break;
      default:
        // SdkSetReceiverName is kept by the activity; SdkEnterGame and SdkSendLoginEvent only
        // inform the platform.
        break;
    }
  }

  /** What the game sent, oldest first, as "method(argument)". */
  public List<String> calls() {
    return calls;
  }

  public String userId() {
    return userId;
  }

  public boolean hasCachedVideo() {
    return cachedVideo;
  }

  private void loadVideo(String payload) {
    final String method = "SdkLoadVideo";
    if (textMember(method, payload, "userId") == null
        || intMember(method, payload, "viewWidth") == null
        || intMember(method, payload, "viewHeight") == null
        || intMember(method, payload, "rewardType") == null
        || textMember(method, payload, "rewardName") == null
        || intMember(method, payload, "rewardCount") == null) {
      return;
    }
    if (cachedVideo) {
      later(0, "OnVideoCached", "cached");
      return;
    }
    if (loading) {
      return; // the load under way answers this request too
    }
    loading = true;
    scheduler.after(VIDEO_LOAD_MILLIS, () -> {
      loading = false;
      cachedVideo = true;
      answers.answer("OnVideoLoaded", "loaded");
      answers.answer("OnVideoCached", "cached");
    });
  }

  private void showVideo(String payload) {
    Integer rewardType = intMember("SdkShowVideo", payload, "rewardType");
    if (rewardType == null) {
      return;
    }
    if (!cachedVideo) {
      later(0, "OnVideoError", "show failed: no video loaded");
      return;
    }
    cachedVideo = false; // a video is watched once
    final String reward = "{\"rewardType\":" + rewardType + "}";
    scheduler.after(VIDEO_WATCH_MILLIS, () -> {
      answers.answer("OnRewardArrived", reward);
      answers.answer("OnVideoClosed", "closed");
    });
  }

  private void later(long delayMillis, String method, String message) {
    scheduler.after(delayMillis, () -> answers.answer(method, message));
  }

  private static final Pattern TEXT_VALUE = Pattern.compile("\\s*:\\s*\"((?:[^\"\\\\]|\\\\.)*)\"");
  private static final Pattern INT_VALUE = Pattern.compile("\\s*:\\s*(-?\\d+)\\s*[,}]");

  // The payloads are flat JSON objects made by the game; a member is found by its quoted name.
  private String textMember(String method, String payload, String member) {
    Matcher value = memberValue(payload, member, TEXT_VALUE);
    if (value == null) {
      refuse(method, payload, member, "text");
      return null;
    }
    return value.group(1).replace("\\\"", "\"").replace("\\\\", "\\");
  }

  private Integer intMember(String method, String payload, String member) {
    Matcher value = memberValue(payload, member, INT_VALUE);
    if (value != null) {
      try {
        return Integer.valueOf(value.group(1));
      } catch (NumberFormatException tooLarge) {
        // falls through to the refusal
      }
    }
    refuse(method, payload, member, "a whole number");
    return null;
  }

  private static Matcher memberValue(String payload, String member, Pattern valuePattern) {
    String trimmed = payload.trim();
    if (!trimmed.startsWith("{") || !trimmed.endsWith("}")) {
      return null;
    }
    String name = "\"" + member + "\"";
    for (int at = trimmed.indexOf(name); at >= 0; at = trimmed.indexOf(name, at + 1)) {
      Matcher value = valuePattern.matcher(trimmed);
      value.region(at + name.length(), trimmed.length());
      if (value.lookingAt()) {
        return value;
      }
    }
    return null;
  }

  private void refuse(String method, String payload, String member, String kind) {
    log.error("StandInSdk: " + method + " payload " + payload + " needs member \"" + member
        + "\" as " + kind + "; ignored");
  }

  private static String escape(String text) {
    return text.replace("\\", "\\\\").replace("\"", "\\\"");
  }
}
