// The manager's requests to the promo server: the launch, and the reports of displays and clicks.

#include "app/promo/MoreGameManager.h"

#include "app/GameApplication.h"
#include "engine/core/Strings.h"
#include "engine/core/errors/Failure.h"
#include "engine/platform/App.h"
#include "engine/storage/Json.h"
#include "framework/utils/ExtensionMethod.h"

#include <fmt/ranges.h>

namespace {

constexpr std::string_view kServer = PETALWICK_PROMO_SERVER;
constexpr const char* kApiPath = "/api/sdk/v4/";
constexpr const char* kJsonType = "application/json";
// Little enough to be parsed within a frame.
constexpr std::size_t kMaxReplyBytes = 64 * 1024;
constexpr const char* kKeyHeader = "apiKey";

// A server that refuses a key may well quote it.
std::string WithoutKey(std::string_view text, const WebRequest::Fields& headers) {
    // The entry is used without a check that it was found, so the headers must be those that Setup
    // has filled.
    const std::string& key = std::ranges::find(headers, kKeyHeader, &WebRequest::Fields::value_type::first)->second;
    // With the key k1, "bad k1" becomes "bad ***". Empty parts are kept so that a key at the very
    // start or end is replaced as well; an empty key leaves the text as it is.
    return key.empty() ? std::string(text) : fmt::to_string(fmt::join(Split(text, key, EmptyParts::Keep), "***"));
}

} // namespace

std::string MoreGameManager::c_UrlHost = kServer.empty() ? "" : std::string(kServer) + kApiPath;

void MoreGameManager::Setup() {
    Setup(PETALWICK_PROMO_KEY);
}

void MoreGameManager::Setup(const std::string& apiKey) {
    // The flag is set before the address is looked at, so a call made while the address is empty
    // uses up the one that counts.
    if (std::exchange(mHasSetup, true) || c_UrlHost.empty())
        return;
    mHttpHeader = {
        {"Content-Type", kJsonType}, {"bundleId", App::Identifier()}, {"version", version}, {kKeyHeader, apiKey}};
    StartRoutine(Launch());
}

Json MoreGameManager::deviceInfo() {
    std::optional<Json> information = ParseJson(GameApplication::Instance().deviceInfo());
    if (information && information->is_object())
        return std::move(*information);
    Log::Warning("The device's description is not a JSON object");
    return Json::object();
}

WebRequest MoreGameManager::Request(std::string_view api, Json fields) {
    fields["deviceInfo"] = deviceInfo();
    return WebRequest::Post(c_UrlHost + std::string(api), fields.dump(), kJsonType);
}

Routine MoreGameManager::Send(WebRequest& request) const {
    request.maxReplyBytes = kMaxReplyBytes;
    // Hands on the routine instead of awaiting it, so the request must outlive this call; callers
    // keep it as a local across their co_await.
    return GameFramework::ExtensionMethod::SendWebRequest(request, mHttpHeader);
}

Routine MoreGameManager::Launch() {
    WebRequest request = Request(c_ApiAppLaunch, Json::object());
    co_await Send(request);
    if (request.HasSucceeded()) {
        AcceptLaunch(request.Reply());
        co_return;
    }
    Log::Info("failed to get moregame data : {}", request.Error());
    // Tried again after 2, 4, 8 seconds and so on, but only when the request failed; a reply that
    // refuses the launch ends it.
    CallAfter(static_cast<float>(mNextFetchDelay), [this] { StartRoutine(Launch()); });
    mNextFetchDelay *= 2;
}

void MoreGameManager::AcceptLaunch(std::string_view reply) {
    try {
        // The whole reply is read before the first group is made, so a bad one adds none. A name
        // given twice gets one group.
        for (const std::string& site : ReadLaunchReply(reply))
            if (std::ranges::none_of(mAdGroups, [&site](const auto& group) { return group->SiteName() == site; }))
                mAdGroups.emplace_back(GetNode().Add<MoreGameGroup>())->Init(site);
        Log::Info("success to get moregame data.");
    } catch (const Failure& failure) {
        Log::Warning("failed to get moregame data : {}", WithoutKey(failure.what(), mHttpHeader));
    }
}

void MoreGameManager::OnTrackDisplay(MoreGameGroup& group) {
    // The numbers are passed by value, as the group may hold another ad set before the request
    // ends.
    StartRoutine(Track(c_ApiDisplay, group.siteId, group.material.adId));
}

void MoreGameManager::OnTrackClick(MoreGameGroup& group) {
    StartRoutine(Track(c_ApiClick, group.siteId, group.material.adId));
}

Routine MoreGameManager::Track(const char* api, std::int64_t siteId, std::int64_t adId) {
    WebRequest request = Request(api, {{"siteId", siteId}, {"adId", adId}});
    // The outcome is not looked at: a lost report is not repeated.
    co_await Send(request);
}
