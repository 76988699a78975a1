#pragma once

#include "app/promo/MoreGameViews.h"
#include "engine/net/WebRequest.h"

#include <nlohmann/json_fwd.hpp>

// Cross-promotion: suggests the studio's other games. It learns from the promo server which sites this game has, keeps
// a group for each, makes the views and reports what was seen and tapped (docs/cross-promotion.md).
//
// An empty site name means any site. There is at most one view of each kind; the Show calls answer none while it is
// there, or when nothing is ready.
class MoreGameManager : public Behaviour {
public:
    static constexpr const char* c_ApiAppLaunch = "appLaunch";
    static constexpr const char* c_ApiAdList = "adList";
    static constexpr const char* c_ApiDisplay = "display";
    static constexpr const char* c_ApiClick = "click";
    static constexpr const char* version = "u4.0.0";
    static constexpr const char* kNativeBlueprint = "Blueprints/MoreGameNativeTemplate";
    static constexpr const char* kSplashBlueprint = "Blueprints/MoreGameSplashTemplate";

    // The server's address up to the API's name; a setting of the build. While it is empty nothing is requested.
    static std::string c_UrlHost;

    static MoreGameManager& Instance();

    // Announces the launch. Only the first call acts.
    void Setup();
    void Setup(const std::string& apiKey);

    Ref<MoreGameGroup> GetValidMoreGame(std::string_view site, MoreGameFormat format) const;
    bool IsNativeReady(std::string_view site = "") const;
    bool IsSplashReady(std::string_view site = "") const;

    Ref<MoreGameViewNative> ShowNativeWithSite(std::string_view site, std::string_view blueprintPath, Ref<Node> parent);
    Ref<MoreGameViewNative> ShowNativeWithSite(std::string_view site, Ref<Node> parent) {
        return ShowNativeWithSite(site, kNativeBlueprint, parent);
    }
    Ref<MoreGameViewNative> ShowNative(std::string_view blueprintPath, Ref<Node> parent) {
        return ShowNativeWithSite("", blueprintPath, parent);
    }
    Ref<MoreGameViewNative> ShowNative(Ref<Node> parent) { return ShowNativeWithSite("", parent); }
    // The node itself becomes the view. It is switched off when none is made.
    Ref<MoreGameViewNative> ShowNativeInNode(std::string_view site, Ref<Node> node);
    Ref<MoreGameViewNative> ShowNativeInNode(Ref<Node> node) { return ShowNativeInNode("", node); }
    void HideNative();

    Ref<MoreGameViewSplash> ShowSplashWithSite(std::string_view site, std::string_view blueprintPath,
                                               Callback closeCallback);
    Ref<MoreGameViewSplash> ShowSplashWithSite(std::string_view site, Callback closeCallback) {
        return ShowSplashWithSite(site, kSplashBlueprint, std::move(closeCallback));
    }
    Ref<MoreGameViewSplash> ShowSplash(std::string_view blueprintPath, Callback closeCallback) {
        return ShowSplashWithSite("", blueprintPath, std::move(closeCallback));
    }
    Ref<MoreGameViewSplash> ShowSplash(Callback closeCallback) {
        return ShowSplashWithSite("", std::move(closeCallback));
    }

    // A request to the promo server, whose body is these fields and the device's description; and its sending, which
    // adds the headers.
    static WebRequest Request(std::string_view api, nlohmann::ordered_json fields);
    Routine Send(WebRequest& request) const;

    void OnCreated() override;

private:
    static nlohmann::ordered_json deviceInfo();

    Routine Launch();
    void AcceptLaunch(std::string_view reply);
    void OnTrackDisplay(MoreGameGroup& group);
    void OnTrackClick(MoreGameGroup& group);
    Routine Track(const char* api, std::int64_t siteId, std::int64_t adId);

    static inline Ref<MoreGameManager> _Instance; // NOLINT(bugprone-reserved-identifier): the name it is known by

    bool mHasSetup = false;
    std::int64_t mNextFetchDelay = 2; // seconds
    WebRequest::Fields mHttpHeader;
    // In the order in which the server named them.
    std::vector<Ref<MoreGameGroup>> mAdGroups;
};
