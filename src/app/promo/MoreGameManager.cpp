/*
 * Picks a ready ad set for a site and turns it into a native or splash view, on the single manager
 * that Instance creates at first need. The Show calls find a group through GetValidMoreGame, check
 * that no view of that kind is active, and hand the group to a new view on a node. Displays and
 * clicks come back through the view events subscribed in OnCreated.
 */
#include "app/promo/MoreGameManager.h"

#include "engine/scene/Blueprint.h"

namespace {

template <class View, class... Arguments>
Ref<View> ShowOn(Ref<Node> node, MoreGameGroup& group, Arguments... arguments) {
    if (!node)
        return nullptr;
    const Ref<View> view = node->Add<View>();
    view->Display(group, std::move(arguments)...);
    return view;
}

} // namespace

MoreGameManager& MoreGameManager::Instance() {
    if (!_Instance) {
        const Ref<Node> node = Node::Create("__moregamemanager__");
        node->KeepAcrossScenes();
        // Adding the component has to run OnCreated, which sets _Instance; the return below relies
        // on that.
        node->Add<MoreGameManager>();
    }
    return *_Instance;
}

void MoreGameManager::OnCreated() {
    _Instance = this;
    MoreGameView::onDisplay += {this, &MoreGameManager::OnTrackDisplay};
    MoreGameView::onClick += {this, &MoreGameManager::OnTrackClick};
}

Ref<MoreGameGroup> MoreGameManager::GetValidMoreGame(std::string_view site, MoreGameFormat format) const {
    // Groups stand in the server's order, so the first match wins. One that is still fetching or
    // is displaying is passed over, as its state is not Completed.
    for (const Ref<MoreGameGroup>& group : mAdGroups)
        if ((site.empty() || group->SiteName() == site) && group->state == MoreGameState::Completed &&
            group->adFormat == format)
            return group;
    return nullptr;
}

bool MoreGameManager::IsNativeReady(std::string_view site) const {
    return static_cast<bool>(GetValidMoreGame(site, MoreGameFormat::Native));
}

bool MoreGameManager::IsSplashReady(std::string_view site) const {
    return static_cast<bool>(GetValidMoreGame(site, MoreGameFormat::Splash));
}

Ref<MoreGameViewNative> MoreGameManager::ShowNativeWithSite(std::string_view site, std::string_view blueprintPath,
                                                            Ref<Node> parent) {
    const Ref<MoreGameGroup> group = GetValidMoreGame(site, MoreGameFormat::Native);
    // Checked before the blueprint is instantiated, so a refusal leaves no node behind.
    if (!group || MoreGameViewNative::active)
        return nullptr;
    return ShowOn<MoreGameViewNative>(Blueprint::Instantiate(blueprintPath, parent), *group);
}

Ref<MoreGameViewNative> MoreGameManager::ShowNativeInNode(std::string_view site, Ref<Node> node) {
    const Ref<MoreGameGroup> group = GetValidMoreGame(site, MoreGameFormat::Native);
    const bool canShow = group && !MoreGameViewNative::active;
    // The node is the caller's and must exist, as it is switched here before ShowOn looks at it.
    node->SetActive(canShow);
    return canShow ? ShowOn<MoreGameViewNative>(node, *group) : nullptr;
}

void MoreGameManager::HideNative() {
    if (MoreGameViewNative::active)
        MoreGameViewNative::active->Close();
}

Ref<MoreGameViewSplash> MoreGameManager::ShowSplashWithSite(std::string_view site, std::string_view blueprintPath,
                                                            Callback closeCallback) {
    const Ref<MoreGameGroup> group = GetValidMoreGame(site, MoreGameFormat::Splash);
    if (!group || MoreGameViewSplash::active)
        return nullptr;
    return ShowOn<MoreGameViewSplash>(Blueprint::Instantiate(blueprintPath), *group, std::move(closeCallback));
}
