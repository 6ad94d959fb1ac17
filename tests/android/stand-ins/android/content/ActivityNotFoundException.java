package android.content;

/** Thrown when no installed application takes an intent. */
public class ActivityNotFoundException extends RuntimeException {
  private static final long serialVersionUID = 1L;
}
