import com.quorl.ActivityCheck;
import com.quorl.sdk.PlatformSdk;
import com.quorl.sdk.StandInSdk;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;

/**
 * The stand-in SDK answers as the desktop's simulated SDK does with its default settings: the
 * answers, their order and their timing, and the payloads it refuses. Run by CTest after the
 * Java sources compile; prints every failed expectation and exits non-zero when there is one.
 */
public final class StandInSdkCheck {
  private static final List<String> failures = new ArrayList<>();

  /** Work scheduled by the SDK, run by hand on a clock in milliseconds. */
  private static final class ManualScheduler implements PlatformSdk.Scheduler {
    private final List<long[]> due = new ArrayList<>(); // {time, index into work}
    private final List<Runnable> work = new ArrayList<>();
    long now = 0;

    @Override
    public void after(long delayMillis, Runnable task) {
      due.add(new long[] {now + delayMillis, work.size()});
      work.add(task);
    }

    void runUntil(long time) {
      while (true) {
        long[] next = null;
        for (long[] entry : due) {
          if (entry[0] <= time && (next == null || entry[0] < next[0])) {
            next = entry;
          }
        }
        if (next == null) {
          now = time;
          return;
        }
        due.remove(next);
        now = next[0];
        work.get((int) next[1]).run();
      }
    }
  }

  private static final class Fixture {
    final ManualScheduler scheduler = new ManualScheduler();
    final List<String> answers = new ArrayList<>();
    final List<String> errors = new ArrayList<>();
    final StandInSdk sdk =
        new StandInSdk((method, message) -> answers.add(method + " " + message), scheduler, errors::add);
  }

  private static void expect(boolean condition, String what) {
    if (!condition) {
      failures.add(what);
    }
  }

  private static void expectAnswers(Fixture fixture, String what, String... expected) {
    expect(fixture.answers.equals(Arrays.asList(expected)),
        what + ": expected " + Arrays.asList(expected) + ", got " + fixture.answers);
    fixture.answers.clear();
  }

  private static void plainAnswers() {
    final String[][] cases = {
      {"SdkInitialize", "", "OnInitializeFinished code=0"},
      {"SdkConsentAgreement", "", "OnConsentAgreementFinished agree"},
      {"SdkLogin", "", "OnLoginFinished code=0&uid=10001&channelId=0&session=1"},
      {"SdkLogout", "", "OnLogoutFinished code=0"},
      {"SdkBeginPay", "{\"orderId\":\"o-1\",\"productId\":\"gem\",\"count\":2}",
          "OnBeginPayFinished {\"orderId\":\"o-1\",\"code\":0}"},
      {"SdkEndPay", "{\"orderId\":\"o \\\"2\\\"\",\"isDelivery\":true,\"errorMessage\":\"\"}",
          "OnEndPayFinished {\"orderId\":\"o \\\"2\\\"\",\"code\":0}"},
      {"SdkSetReceiverName", "PlatformMessageReceiver", null},
      {"SdkEnterGame", "", null},
      {"SdkSendLoginEvent", "{\"channelId\":0,\"eventId\":\"login\"}", null},
      {"SdkSetUserData", "{\"userId\":\"10001_0\"}", null},
    };
    for (String[] c : cases) {
      Fixture fixture = new Fixture();
      fixture.sdk.receive(c[0], c[1]);
      expect(fixture.answers.isEmpty(), c[0] + " answered inside the call");
      fixture.scheduler.runUntil(0);
      if (c[2] == null) {
        expectAnswers(fixture, c[0]);
      } else {
        expectAnswers(fixture, c[0], c[2]);
      }
      expect(fixture.errors.isEmpty(), c[0] + " logged " + fixture.errors);
    }
    Fixture fixture = new Fixture();
    fixture.sdk.receive("SdkSetUserData", "{\"userId\":\"77_0\"}");
    expect(fixture.sdk.userId().equals("77_0"), "SdkSetUserData keeps the user id");
    fixture.sdk.receive("SdkLogin", "");
    fixture.sdk.receive("SdkLogin", "");
    fixture.scheduler.runUntil(0);
    expectAnswers(fixture, "two logins name two sessions",
        "OnLoginFinished code=0&uid=10001&channelId=0&session=1",
        "OnLoginFinished code=0&uid=10001&channelId=0&session=2");
  }

  private static final String LOAD =
      "{\"userId\":\"10001_0\",\"viewWidth\":2400,\"viewHeight\":1080,\"rewardType\":0,"
          + "\"rewardName\":\"\",\"rewardCount\":0}";

  private static void rewardedVideo() {
    Fixture fixture = new Fixture();
    fixture.sdk.receive("SdkShowVideo", "{\"rewardType\":10}");
    fixture.scheduler.runUntil(0);
    expectAnswers(fixture, "a show without a loaded video", "OnVideoError show failed: no video loaded");

    fixture.sdk.receive("SdkLoadVideo", LOAD);
    fixture.sdk.receive("SdkLoadVideo", LOAD); // the load under way answers both
    fixture.scheduler.runUntil(StandInSdk.VIDEO_LOAD_MILLIS - 1);
    expectAnswers(fixture, "before the load time");
    fixture.scheduler.runUntil(StandInSdk.VIDEO_LOAD_MILLIS);
    expectAnswers(fixture, "after the load time", "OnVideoLoaded loaded", "OnVideoCached cached");
    expect(fixture.sdk.hasCachedVideo(), "the loaded video is cached");

    fixture.sdk.receive("SdkLoadVideo", LOAD); // already cached: says so again at once
    fixture.scheduler.runUntil(fixture.scheduler.now);
    expectAnswers(fixture, "a load while cached", "OnVideoCached cached");

    long shown = fixture.scheduler.now;
    fixture.sdk.receive("SdkShowVideo", "{\"rewardType\":30}");
    expect(!fixture.sdk.hasCachedVideo(), "a shown video is used up");
    fixture.scheduler.runUntil(shown + StandInSdk.VIDEO_WATCH_MILLIS - 1);
    expectAnswers(fixture, "while the video plays");
    fixture.scheduler.runUntil(shown + StandInSdk.VIDEO_WATCH_MILLIS);
    expectAnswers(fixture, "the video ends",
        "OnRewardArrived {\"rewardType\":30}", "OnVideoClosed closed");
  }

  private static void refusedPayloads() {
    final String[][] cases = {
      {"SdkLoadVideo", "{\"userId\":\"u\",\"viewWidth\":1,\"viewHeight\":1,\"rewardType\":0,\"rewardCount\":0}",
          "\"rewardName\""},
      {"SdkLoadVideo", "{\"userId\":\"u\",\"viewWidth\":\"wide\",\"viewHeight\":1,\"rewardType\":0,"
          + "\"rewardName\":\"\",\"rewardCount\":0}", "\"viewWidth\""},
      {"SdkShowVideo", "not json", "\"rewardType\""},
      {"SdkShowVideo", "{\"rewardType\":99999999999}", "\"rewardType\""},
      {"SdkBeginPay", "{\"productId\":\"gem\"}", "\"orderId\""},
      {"SdkSetUserData", "{\"userId\":7}", "\"userId\""},
    };
    for (String[] c : cases) {
      Fixture fixture = new Fixture();
      fixture.sdk.receive(c[0], c[1]);
      fixture.scheduler.runUntil(10_000);
      expectAnswers(fixture, c[0] + " with " + c[1] + " is refused");
      expect(fixture.errors.size() == 1 && fixture.errors.get(0).contains(c[2]),
          c[0] + " with " + c[1] + " logs the member " + c[2] + ": " + fixture.errors);
    }
  }

  public static void main(String[] arguments) {
    plainAnswers();
    rewardedVideo();
    refusedPayloads();
    ActivityCheck.run(failures);
    for (String failure : failures) {
      System.err.println("FAILED: " + failure);
    }
    System.out.println(failures.isEmpty() ? "stand-in SDK and activity: all expectations met"
        : failures.size() + " expectations failed");
    System.exit(failures.isEmpty() ? 0 : 1);
  }
}
