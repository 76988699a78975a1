package com.pellworth;

import static com.pellworth.TestHost.askBoolean;
import static com.pellworth.TestHost.askText;
import static com.pellworth.TestHost.note;

/** Every method that a host must provide. */
public final class UBridge {
    public static void ShowAdDebugger() { note("ShowAdDebugger"); }
    public static void ShowBanner(boolean isTop, String tag) { note("ShowBanner", isTop, tag); }
    public static void HideBanner() { note("HideBanner"); }
    public static boolean IsInterstitialAdAvailableForTag(String tag) {
        return askBoolean("IsInterstitialAdAvailableForTag", tag);
    }
    public static void ShowInterstitialAdForTag(String tag) { note("ShowInterstitialAdForTag", tag); }
    public static boolean IsIncentivizedAdAvailableForTag(String tag) {
        return askBoolean("IsIncentivizedAdAvailableForTag", tag);
    }
    public static void ShowIncentivizedAdForTag(String tag) throws InterruptedException {
        note("ShowIncentivizedAdForTag", tag);
        TestHost.playAdvert();
    }
    public static boolean IsNativeAdReady() { return askBoolean("IsNativeAdReady"); }
    public static void ShowNativeAd(String tag, int pixelY) { note("ShowNativeAd", tag, pixelY); }
    public static void HideNativeAd() { note("HideNativeAd"); }

    public static void AnalyticsCustom(String name, String parameters) { note("AnalyticsCustom", name, parameters); }
    public static void AnalyticsCustomSingleParam(String name, String value) {
        note("AnalyticsCustomSingleParam", name, value);
    }
    public static void AnalyticsCustomWithEventToken(String name, String token) {
        note("AnalyticsCustomWithEventToken", name, token);
    }

    public static void TapticImpactLight() { note("TapticImpactLight"); }
    public static void TapticImpactMedium() { note("TapticImpactMedium"); }
    public static void TapticImpactHeavy() { note("TapticImpactHeavy"); }
    public static void SetKeyValue2NativeCode(String key, String value) { note("SetKeyValue2NativeCode", key, value); }
    public static String GetKeyValueFromNativeCode(String key) {
        return askText("kept", "GetKeyValueFromNativeCode", key);
    }
    public static String GetChannel() { return askText("Android_GooglePlay", "GetChannel"); }
    public static String GetTag() { return askText("", "GetTag"); }
    public static String GetUDID() { return askText("device-1", "GetUDID"); }
    public static String GetDeviceInformation() { return askText("{\"model\": \"Test\"}", "GetDeviceInformation"); }
    public static void WritePasteboard(String text) { note("WritePasteboard", text); }
    public static void QuitApp() { note("QuitApp"); }

    public static void RateByUrl() { note("RateByUrl"); }
    public static void Share(String text, String imagePath) { note("Share", text, imagePath); }
    public static void SendEmail(String subject, String recipients, String body) {
        note("SendEmail", subject, recipients, body);
    }

    public static void Login() { note("Login"); }
    public static boolean IsLeaderboardSupported() { return askBoolean("IsLeaderboardSupported"); }
    public static void ReportScoreToLeaderboard(long score, String boardId) {
        note("ReportScoreToLeaderboard", score, boardId);
    }
    public static void ShowLeaderboard() { note("ShowLeaderboard"); }
    public static void Withdraw(int way, int amount) { note("Withdraw", way, amount); }
}
