package com.pellworth.oppo;

import com.pellworth.TestHost;

/** What only one store's host has. */
public final class ZelkOppoActivity {
    public static void JumpLeisureSubject() { TestHost.note("JumpLeisureSubject"); }
}
