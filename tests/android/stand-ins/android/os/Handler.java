package android.os;

/** Android's Handler: work posted to its looper. */
public class Handler {
  private final Looper looper;

  public Handler(Looper looper) {
    this.looper = looper;
  }

  public final boolean post(Runnable work) {
    looper.post(0, work);
    return true;
  }

  public final boolean postDelayed(Runnable work, long delayMillis) {
    looper.post(delayMillis, work);
    return true;
  }
}
