package android.app;

import android.os.Bundle;

/** The few members of Android's Activity that the game's activity uses. */
public class Activity {
  protected void onCreate(Bundle savedInstanceState) {}

  protected void onDestroy() {}
}
