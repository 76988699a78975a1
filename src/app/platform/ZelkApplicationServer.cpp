// The two requests to the app server: the remote configuration and the package report.

#include "app/platform/ZelkApplication.h"

#include "engine/core/errors/Failure.h"
#include "engine/net/WebRequest.h"
#include "engine/platform/App.h"
#include "engine/storage/Json.h"

#include <utility>

namespace {

constexpr const char* kConfigurationPath = "/api/game/v1/config/cloudconfig/";
constexpr const char* kPackageReportPath = "/api/guard/v1/package";
// Many times what all switches and advert limits take, and little enough to be parsed within a frame.
constexpr std::size_t kMaxConfigurationBytes = 64 * 1024;

} // namespace

std::string ZelkApplication::appServer = PETALWICK_APP_SERVER;

void ZelkApplication::RequestRemoteParams() {
    // Adverts are allowed again while a new answer is awaited; AcceptRemoteParams then sets the
    // flag from the key "ads". A retry passes through here too.
    mCanAdsByRemote = true;
    if (!appServer.empty())
        StartRoutine(FetchRemoteParams());
}

Routine ZelkApplication::FetchRemoteParams() {
    // Whoever listens for the outcome does so by the end of the start-up, also when the request fails at once.
    co_await Wait::NextFrame();

    WebRequest request = WebRequest::Get(appServer + kConfigurationPath + App::Identifier());
    request.maxReplyBytes = kMaxConfigurationBytes;
    co_await request.Send();
    if (!request.HasSucceeded()) {
        RetryRemoteParams();
        co_return;
    }

    // A reply that arrives but cannot be read is reported by onGetRemoteParamsError and is not
    // asked for again; only a failed request leads to a retry.
    AcceptRemoteParams(request.Reply());
    // Only an explicit false stops the game. A missing key, or a reply that was rejected, gives
    // true and the game goes on.
    if (!GetRemoteBool("game_run", true)) {
        App::Quit();
        throw Failure("####################################################");
    }
}

void ZelkApplication::RetryRemoteParams() {
    Log::Warning("failed to get cloud data {}, retry after {} seconds", App::Identifier(),
                 mNextRequestRemoteParamsTime);
    CallAfter(static_cast<float>(mNextRequestRemoteParamsTime), {this, &ZelkApplication::RequestRemoteParams});
    // Doubled after the timer is set, so the waits run 2, 4, 8 seconds and so on. A success does
    // not set the wait back to 2.
    mNextRequestRemoteParamsTime *= 2;
    onGetRemoteParamsFailed();
}

void ZelkApplication::AcceptRemoteParams(std::string_view reply) {
    Log::Info("succeeded to get cloud data.");
    try {
        std::optional<Json> configuration = ParseJson(reply);
        if (!configuration || !configuration->is_object())
            throw Failure("the reply is not a JSON object");
        // Stored before the next line, because GetRemoteBool reads from it. A new object is made
        // each time, so whoever still holds the previous one keeps the old values.
        mRemoteJsonData = std::make_shared<Json>(std::move(*configuration));
        mCanAdsByRemote = GetRemoteBool("ads", true);
        onGetRemoteParamsCompleted();
    } catch (const std::exception& failure) {
        Log::Error("cloud data parse error:{}", failure.what());
        // Drops an earlier good configuration as well, so the getters return their defaults from
        // here on.
        mRemoteJsonData.reset();
        onGetRemoteParamsError();
    }
}

// The shared null value fails each getter's type check and so leads to the default. A found value
// is returned by reference into the configuration, so the getters copy it out at once.
const Json& ZelkApplication::RemoteValue(std::string_view key) const {
    static const Json kMissing;
    if (!mRemoteJsonData)
        return kMissing;
    const auto found = mRemoteJsonData->find(key);
    return found == mRemoteJsonData->end() ? kMissing : *found;
}

bool ZelkApplication::GetRemoteBool(std::string_view key, bool defaultValue) const {
    const Json& value = RemoteValue(key);
    return value.is_boolean() ? value.get<bool>() : defaultValue;
}

int ZelkApplication::GetRemoteInt(std::string_view key, int defaultValue) const {
    const Json& value = RemoteValue(key);
    return FitsInt(value) ? value.get<int>() : defaultValue;
}

float ZelkApplication::GetRemoteFloat(std::string_view key, float defaultValue) const {
    const Json& value = RemoteValue(key);
    // A number written without a fraction or exponent is an integer to the parser: 3.0 is accepted
    // here, while 3 gives the default.
    return value.is_number_float() ? value.get<float>() : defaultValue;
}

std::string ZelkApplication::GetRemoteString(std::string_view key, std::string_view defaultValue) const {
    const Json& value = RemoteValue(key);
    return value.is_string() ? value.get<std::string>() : std::string(defaultValue);
}

// Sent once for each start; neither the reply nor a failure is looked at.
Routine ZelkApplication::ReportPackage() {
    const WebRequest::Fields form{{"projectCode", projectCode()}, {"identifier", App::Identifier()}};
    WebRequest request = WebRequest::PostForm(appServer + kPackageReportPath, form);
    co_await request.Send();
}
