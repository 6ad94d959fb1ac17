package org.libsdl.app;

import android.app.Activity;
import android.os.Bundle;

/** The members of SDL's activity that the game's activity overrides. */
public class SDLActivity extends Activity {
  protected String[] getLibraries() {
    return new String[] {"SDL2", "SDL2_image", "SDL2_mixer", "SDL2_net", "SDL2_ttf", "main"};
  }

  @Override
  protected void onCreate(Bundle savedInstanceState) {
    super.onCreate(savedInstanceState);
  }

  @Override
  protected void onDestroy() {
    super.onDestroy();
  }
}
