package android.os;

/** The device facts of Android's Build that the game reads. */
public final class Build {
  public static final String MODEL = "Tarn Test Phone";
}
