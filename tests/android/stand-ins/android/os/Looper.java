package android.os;

import java.util.ArrayList;
import java.util.List;

/**
 * Android's main looper, reduced to a queue of timed work that a check runs by hand
 * ({@link #runUntil}), on the thread that calls it.
 */
public final class Looper {
  private static final Looper MAIN = new Looper();

  private static final class Entry {
    final long due;
    final Runnable work;

    Entry(long due, Runnable work) {
      this.due = due;
      this.work = work;
    }
  }

  private final List<Entry> queue = new ArrayList<>();
  private long now = 0;

  public static Looper getMainLooper() {
    return MAIN;
  }

  synchronized void post(long delayMillis, Runnable work) {
    queue.add(new Entry(now + Math.max(0, delayMillis), work));
  }

  /** Moves the clock to {@code time} (milliseconds), running work as it falls due, in order. */
  public void runUntil(long time) {
    while (true) {
      Entry next = null;
      synchronized (this) {
        for (Entry entry : queue) {
          if (entry.due <= time && (next == null || entry.due < next.due)) {
            next = entry;
          }
        }
        if (next == null) {
          now = Math.max(now, time);
          return;
        }
        queue.remove(next);
        now = Math.max(now, next.due);
      }
      next.work.run();
    }
  }

  public synchronized long now() {
    return now;
  }
}
