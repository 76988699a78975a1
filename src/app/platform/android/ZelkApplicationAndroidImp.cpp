/*
 * Turns the application's platform calls into named calls on Java classes, nearly all on the
 * bridge class that OnCreated binds. Commands go through Call, whose false result means that the
 * call itself failed; questions go through AskText and AskBool and are answered on the spot. A
 * withdrawal ends later: Withdraw keeps the callback until one of two events settles it. Tick is
 * where waiting messages are delivered.
 */
#include "app/platform/android/ZelkApplicationAndroidImp.h"

#include "engine/core/Strings.h"
#include "engine/java/JavaMessages.h"

namespace {

constexpr const char* kHostFailed = "The host failed";

std::string TextOf(const AnalyticsValue& value) {
    return std::visit([](const auto& held) { return fmt::format("{}", held); }, value);
}

// Flattens the parameters into one text of alternating keys and values: level = 3 and mode = hard
// become level#%#3#%#mode#%#hard. Each pair is written with a separator after it, and the last
// separator is cut off at the end.
std::string Packed(const AnalyticsParameters& parameters) {
    constexpr std::string_view kSeparator = "#%#";
    std::string packed;
    for (const auto& [key, value] : parameters)
        packed += fmt::format("{1}{0}{2}{0}", kSeparator, key, TextOf(value));
    // Without this check an empty map would compute 0 - 3 in an unsigned type, wrap to a huge size
    // and make resize throw.
    if (!packed.empty())
        packed.resize(packed.size() - kSeparator.size());
    return packed;
}

} // namespace

void ZelkApplicationAndroidImp::OnCreated() {
    JavaMessages::ListenTo("com.pellworth.GameMessages");
    mJavaClassUBridge = JavaClass("com.pellworth.UBridge");
    mJavaClassAppActivity = JavaClass("com.pellworth.AppActivity");
    // Last, so that the classes are bound by the time the base class can make a platform call.
    ZelkApplication::OnCreated();
}

void ZelkApplicationAndroidImp::Tick() {
    JavaMessages::Deliver();
}

void ZelkApplicationAndroidImp::AnalyticsCustomWithEventToken(const std::string& eventName,
                                                              const std::string& eventToken) {
    AnalyticsCustom(eventName);
    mJavaClassUBridge.Call("AnalyticsCustomWithEventToken", {eventName, eventToken});
}

void ZelkApplicationAndroidImp::AnalyticsCustomSingleParam(const std::string& eventName,
                                                           const AnalyticsValue& parameter) {
    mJavaClassUBridge.Call("AnalyticsCustomSingleParam", {eventName, TextOf(parameter)});
}

void ZelkApplicationAndroidImp::AnalyticsCustom(const std::string& eventName, const AnalyticsParameters& parameters) {
    mJavaClassUBridge.Call("AnalyticsCustom", {eventName, Packed(parameters)});
}

void ZelkApplicationAndroidImp::AnalyticsCustom(const std::string& eventName) {
    // The empty optional fills the parameter slot, so both overloads reach the host's method with
    // two arguments. An empty parameter map sends an empty text instead.
    mJavaClassUBridge.Call("AnalyticsCustom", {eventName, std::nullopt});
}

void ZelkApplicationAndroidImp::RegisterLocalNotification() {
    Log::Info("RegisterLocalNotification");
}

void ZelkApplicationAndroidImp::AddLocalNotification(const std::string& notifiText, float waitSecond) {
    Log::Info("AddLocalNotification:{}  wait:{}s", notifiText, waitSecond);
}

void ZelkApplicationAndroidImp::ClearAllLocalNotifications() {
    Log::Info("ClearAllLocalNotifications");
}

void ZelkApplicationAndroidImp::TapticImpact(TapticImpactType type) {
    if (!IsTapticImpactOpened())
        return;
    switch (type) {
    case TapticImpactType::Light: mJavaClassUBridge.Call("TapticImpactLight"); break;
    case TapticImpactType::Medium: mJavaClassUBridge.Call("TapticImpactMedium"); break;
    case TapticImpactType::Heavy: mJavaClassUBridge.Call("TapticImpactHeavy"); break;
    }
}

ZelkApplication::Channel ZelkApplicationAndroidImp::channel() {
    // Here none stands for not known yet. The host's answer is kept once it maps to a channel;
    // while it maps to none, the next call asks again.
    if (mChannel == Channel::none)
        mChannel = ChannelNamed(ToLowerAscii(mJavaClassUBridge.AskText("GetChannel")));
    return mChannel;
}

std::string ZelkApplicationAndroidImp::appTag() {
    return mJavaClassUBridge.AskText("GetTag");
}

std::string ZelkApplicationAndroidImp::udid() {
    return mJavaClassUBridge.AskText("GetUDID");
}

std::string ZelkApplicationAndroidImp::deviceInfo() {
    const std::string information = mJavaClassUBridge.AskText("GetDeviceInformation");
    // MoreGameManager::deviceInfo parses this text as JSON, and an empty text is not JSON while an
    // empty object is.
    return information.empty() ? "{}" : information;
}

void ZelkApplicationAndroidImp::SetKeyValue2NativeCode(const std::string& key, const std::string& value) {
    mJavaClassUBridge.Call("SetKeyValue2NativeCode", {key, value});
}

std::string ZelkApplicationAndroidImp::GetKeyValueFromNativeCode(const std::string& key) {
    return mJavaClassUBridge.AskText("GetKeyValueFromNativeCode", {key});
}

void ZelkApplicationAndroidImp::WriteText2Pasteboard(const std::string& text) {
    mJavaClassUBridge.Call("WritePasteboard", {text});
}

void ZelkApplicationAndroidImp::QuitApp() {
    mJavaClassUBridge.Call("QuitApp");
}

void ZelkApplicationAndroidImp::SendEmail(const std::string& subject, const std::string& recipients,
                                          const std::string& emailBody) {
    mJavaClassUBridge.Call("SendEmail", {subject, recipients, emailBody});
}

void ZelkApplicationAndroidImp::Share(const std::optional<std::string>& text, const std::string& imagePath) {
    mJavaClassUBridge.Call("Share", {text, imagePath});
}

void ZelkApplicationAndroidImp::RateByUrl() {
    mJavaClassUBridge.Call("RateByUrl");
}

void ZelkApplicationAndroidImp::RateInGame() {
    Log::Info("未提供内评价");
}

// Only one store's host has this class, so it is not bound at the start.
void ZelkApplicationAndroidImp::JumpLeisureSubject() {
    JavaClass("com.pellworth.oppo.ZelkOppoActivity").Call("JumpLeisureSubject");
}

void ZelkApplicationAndroidImp::Login() {
    if (!mJavaClassUBridge.Call("Login"))
        onLoginFailed(kHostFailed);
    ZelkApplication::Login();
}

bool ZelkApplicationAndroidImp::leaderboardSupported() {
    return mJavaClassUBridge.AskBool("IsLeaderboardSupported");
}

void ZelkApplicationAndroidImp::ReportScoreToLeaderboard(std::int64_t score, const std::string& boardId) {
    mJavaClassUBridge.Call("ReportScoreToLeaderboard", {score, boardId});
}

bool ZelkApplicationAndroidImp::ShowLeaderboard() {
    return mJavaClassUBridge.Call("ShowLeaderboard") && leaderboardSupported();
}

void ZelkApplicationAndroidImp::Withdraw(WithdrawWay way, int amount, ResultHandler callback) {
    // One slot for the outcome: a second withdrawal before the first has ended replaces its
    // callback, and only the later caller is told.
    _WithdrawCallback = std::move(callback);
    // An unfinished withdrawal leaves its handlers subscribed. Added again, they would run twice
    // for one event, the second time with the callback already emptied.
    StopWatchingWithdraw();
    onWithdrawSucceed += {this, &Self::OnWithdrawSucceed};
    onWithdrawFailed += {this, &Self::OnWithdrawFailed};
    if (!mJavaClassUBridge.Call("Withdraw", {static_cast<int>(way), amount}))
        OnWithdrawFailed(kHostFailed);
}

void ZelkApplicationAndroidImp::OnWithdrawSucceed() {
    StopWatchingWithdraw();
    // The slot is emptied and the handlers are gone before the callback runs. A callback that
    // starts the next withdrawal thus keeps its own callback and subscriptions, which a cleanup
    // afterwards would wipe.
    std::exchange(_WithdrawCallback, nullptr)(true, "succeed");
}

void ZelkApplicationAndroidImp::OnWithdrawFailed(const std::string& message) {
    StopWatchingWithdraw();
    std::exchange(_WithdrawCallback, nullptr)(false, message);
}

// Drops both handlers, since either outcome ends the wait for the other.
void ZelkApplicationAndroidImp::StopWatchingWithdraw() {
    onWithdrawSucceed -= {this, &Self::OnWithdrawSucceed};
    onWithdrawFailed -= {this, &Self::OnWithdrawFailed};
}
