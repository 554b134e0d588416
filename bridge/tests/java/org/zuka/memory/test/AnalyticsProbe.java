package org.zuka.memory.test;

import java.nio.charset.StandardCharsets;

/** Stands in for the host's analytics class and keeps what the game sent it. */
public final class AnalyticsProbe {
  public static int calls;
  private static String[] last = new String[3];

  private AnalyticsProbe() {}

  public static void addAnalyticsData1(String event, String screen, String description) {
    calls++;
    last = new String[] {event, screen, description};
    if ("throw".equals(event)) {
      throw new IllegalStateException("the probe was asked to throw");
    }
  }

  /** Argument i of the last call, as the UTF-8 bytes that Java itself makes of it. */
  public static byte[] utf8(int i) {
    return last[i].getBytes(StandardCharsets.UTF_8);
  }

  public static int codePoints(int i) {
    return last[i].codePointCount(0, last[i].length());
  }

  /** True when argument i is "żółć 😀", spelled out here in UTF-16 units. */
  public static boolean isPolishAndSmiley(int i) {
    return "\u017C\u00F3\u0142\u0107 \uD83D\uDE00".equals(last[i]);
  }
}
