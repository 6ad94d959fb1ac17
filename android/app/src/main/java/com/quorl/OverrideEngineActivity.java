package com.quorl;

import android.content.ActivityNotFoundException;
import android.content.Intent;
import android.net.Uri;
import android.os.Bundle;
import android.os.Handler;
import android.os.Looper;
import android.util.Log;
import com.quorl.sdk.PlatformSdk;
import com.quorl.sdk.StandInSdk;
import org.libsdl.app.SDLActivity;

/**
 * The game's activity. The game reaches the platform SDK through it: it reads the static field
 * {@link #instance} and calls the methods named "Sdk…" below with one text argument. The SDK's
 * answers go back addressed to the receiver object the game named (SdkSetReceiverName) and the
 * receiver's method; the native side queues them and the game handles them on its main thread.
 *
 * <p>Every message is handed to the SDK on the activity's own thread, where SDKs expect to be
 * called and where their answers come from. The SDK is the class named by the build setting
 * {@code tarn.sdkClass} (see app/build.gradle); without one, the stand-in SDK answers.
 */
public class OverrideEngineActivity extends SDLActivity {
  private static final String TAG = "Tarn";

  /** The running activity, or null before it is created and after it is destroyed. */
  public static OverrideEngineActivity instance;

  private final Handler uiThread = new Handler(Looper.getMainLooper());
  private PlatformSdk sdk;
  private String receiverName = ""; // the game object that takes the answers; activity thread only

  /** Queues one answer for the game's main thread (engine/platform/JniAndroidBridge.cpp). */
  static native void nativeSendMessage(String objectName, String methodName, String message);

  @Override
  protected String[] getLibraries() {
    return new String[] {"SDL2", "main"};
  }

  @Override
  protected void onCreate(Bundle savedInstanceState) {
    super.onCreate(savedInstanceState);
    sdk = makeSdk();
    instance = this;
  }

  @Override
  protected void onDestroy() {
    if (instance == this) {
      instance = null;
    }
    super.onDestroy();
  }

  public void SdkSetReceiverName(String message) {
    uiThread.post(() -> {
      receiverName = message != null ? message : "";
      sdk.receive("SdkSetReceiverName", message);
    });
  }

  public void SdkInitialize(String message) {
    toSdk("SdkInitialize", message);
  }

  public void SdkConsentAgreement(String message) {
    toSdk("SdkConsentAgreement", message);
  }

  public void SdkLogin(String message) {
    toSdk("SdkLogin", message);
  }

  public void SdkSendLoginEvent(String message) {
    toSdk("SdkSendLoginEvent", message);
  }

  public void SdkLogout(String message) {
    toSdk("SdkLogout", message);
  }

  public void SdkEnterGame(String message) {
    toSdk("SdkEnterGame", message);
  }

  public void SdkSetUserData(String message) {
    toSdk("SdkSetUserData", message);
  }

  public void SdkBeginPay(String message) {
    toSdk("SdkBeginPay", message);
  }

  public void SdkEndPay(String message) {
    toSdk("SdkEndPay", message);
  }

  public void SdkLoadVideo(String message) {
    toSdk("SdkLoadVideo", message);
  }

  public void SdkShowVideo(String message) {
    toSdk("SdkShowVideo", message);
  }

  /** Opens a web address in the phone's browser (the game checked it is http or https). */
  public void OpenUrl(String address) {
    uiThread.post(() -> {
      try {
        startActivity(new Intent(Intent.ACTION_VIEW, Uri.parse(address)));
      } catch (ActivityNotFoundException noBrowser) {
        Log.w(TAG, "No browser opens " + address);
      }
    });
  }

  // Called from the game's thread; the SDK runs on the activity's.
  private void toSdk(String method, String message) {
    uiThread.post(() -> sdk.receive(method, message != null ? message : ""));
  }

  private void answer(String method, String message) {
    if (receiverName.isEmpty()) {
      Log.w(TAG, "No receiver named yet; " + method + "(\"" + message + "\") has nowhere to go");
      return;
    }
    nativeSendMessage(receiverName, method, message != null ? message : "");
  }

  private PlatformSdk makeSdk() {
    final PlatformSdk.Answers answers = this::answer;
    final PlatformSdk.Scheduler scheduler = (delayMillis, work) -> uiThread.postDelayed(work, delayMillis);
    final String configured = BuildConfig.PLATFORM_SDK;
    if (!configured.isEmpty()) {
      try {
        return (PlatformSdk) Class.forName(configured)
            .getConstructor(SDLActivity.class, PlatformSdk.Answers.class, PlatformSdk.Scheduler.class)
            .newInstance(this, answers, scheduler);
      } catch (ReflectiveOperationException | ClassCastException error) {
        Log.e(TAG, "The configured SDK " + configured + " cannot be made (" + error
            + "); the stand-in SDK answers instead");
      }
    }
    return new StandInSdk(answers, scheduler, line -> Log.e(TAG, line));
  }
}
