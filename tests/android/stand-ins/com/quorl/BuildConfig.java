package com.quorl;

/** What Gradle generates from app/build.gradle; no platform SDK configured. */
public final class BuildConfig {
  public static final String PLATFORM_SDK = "";
}
