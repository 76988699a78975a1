#pragma once

#include "data/tables/AdventureTables.h"
#include "engine/scene/Binding.h"

// Flags. A point has Trigger while its event is still to come.
enum class WayPointStatus { None = 0, Normal = 1, Selected = 2, Trigger = 4, Everything = -1 };

// One stone of a map's path. It shows the picture of its event until that has happened.
//
//     <WayPoint configKey="coins_small"/>
class WayPoint : public Behaviour {
public:
    WayPointStatus wayPointStatus = WayPointStatus::Normal;
    std::string configKey;
    Row<AdventureTemplate> adventureTemplate;

    // Shows or removes the event's picture, as the status says.
    void Refresh();

    bool IsWayPointStatusAvailable(WayPointStatus newWayPointStatus) const;
    void AddWayPointStatus(WayPointStatus status);
    void RemoveWayPointStatus(WayPointStatus status);
    bool HasEvent() const { return IsWayPointStatusAvailable(WayPointStatus::Trigger); }

    // A point that is given a key has Trigger.
    void Read(Attributes& in) override;
    void Check(const Attributes& in) override;

private:
    void OnCreated() override { Init(); }
    void Init();
    void DestroyBlueprintObject();

    // Named after the blueprint that it was made from.
    Ref<Node> mBlueprintObj;
    Binding<Node> mBlueprintRoot{this, "BlueprintRoot"};
};
