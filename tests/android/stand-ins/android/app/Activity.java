package android.app;

import android.content.Intent;
import android.os.Bundle;
import java.util.ArrayList;
import java.util.List;

/** The few members of Android's Activity that the game's activity uses. */
public class Activity {
  /** Every intent started, for the checks to read. */
  public final List<Intent> startedIntents = new ArrayList<>();

  protected void onCreate(Bundle savedInstanceState) {}

  protected void onDestroy() {}

  public void startActivity(Intent intent) {
    startedIntents.add(intent);
  }
}
