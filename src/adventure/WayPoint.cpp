/*
 * Holds one stone's event as a flag, a key and a table row, and makes its picture follow the flag.
 * Read sets Trigger for a stone with a key. Changing a flag shows nothing by itself: Refresh must
 * follow.
 */
#include "adventure/WayPoint.h"

#include "engine/resources/Attributes.h"
#include "framework/utils/ZelkUtils.h"

using namespace GameFramework;

namespace {

int Bits(WayPointStatus status) {
    return static_cast<int>(status);
}

} // namespace

void WayPoint::Read(Attributes& in) {
    in.Read("configKey", configKey);
    if (!configKey.empty())
        AddWayPointStatus(WayPointStatus::Trigger);
}

void WayPoint::Check(const Attributes& in) {
    if (HasEvent() && !AdventureTemplate::Tem(configKey))
        in.Report(fmt::format("\"{}\" is no key of AdventureTemplate", configKey));
}

void WayPoint::Init() {
    mBlueprintObj = mBlueprintRoot->Child(0);
    if (!configKey.empty())
        adventureTemplate = AdventureTemplate::Tem(configKey);
}

void WayPoint::Refresh() {
    if (!HasEvent()) {
        DestroyBlueprintObject();
        // The table row is left in place, because ClearEvent still reads the event's type from it
        // after this.
        configKey.clear();
        return;
    }
    adventureTemplate = AdventureTemplate::Tem(configKey);
    const std::string& path = adventureTemplate->BlueprintInfo;
    if (mBlueprintObj && mBlueprintObj->Name() == path)
        return;
    DestroyBlueprintObject();
    mBlueprintObj = ZelkUtils::Instantiate(path, mBlueprintRoot);
    // The name is what the test above compares, so that a stone whose picture is already right is
    // not built again.
    mBlueprintObj->SetName(path);
}

void WayPoint::DestroyBlueprintObject() {
    if (const Ref<Node> shown = std::exchange(mBlueprintObj, nullptr))
        shown->Destroy();
}

bool WayPoint::IsWayPointStatusAvailable(WayPointStatus newWayPointStatus) const {
    // All the bits asked for must be set. A stone with Normal and Trigger is 5: asked for Trigger,
    // 5 & 4 is 4 and it holds; asked for Selected and Trigger, 5 & 6 is 4 and not 6, so it does
    // not.
    return (Bits(wayPointStatus) & Bits(newWayPointStatus)) == Bits(newWayPointStatus);
}

void WayPoint::AddWayPointStatus(WayPointStatus status) {
    wayPointStatus = static_cast<WayPointStatus>(Bits(wayPointStatus) | Bits(status));
}

void WayPoint::RemoveWayPointStatus(WayPointStatus status) {
    wayPointStatus = static_cast<WayPointStatus>(Bits(wayPointStatus) & ~Bits(status));
}
