#pragma once

#include "adventure/WayPoint.h"

#include <map>

// The path of one map: the way points among its node's children, in their order.
class WayMap : public Behaviour {
public:
    // The name of the node that has this behaviour, in every map.
    static constexpr const char* kNodeName = "WayPointsRoot";
    // The resource path of a level's map.
    static std::string BlueprintOf(int level);

    // The path is a loop, and indices past its last point go round again.
    bool closePath = false;

    // Shows the events that are still to come.
    void Init();

    int GetWayPointCount() const { return static_cast<int>(mWayPointList.size()); }
    // Fails for an index that is not on the path.
    Ref<WayPoint> GetWayPointByIndex(int index) const;
    std::map<int, Ref<WayPoint>> GetAllTriggerWayPoint() const;

    bool IsOnPath(int index) const { return index >= 0 && index <= LastIndex(); }
    // The nearest index that is on the path.
    int KeepOnPath(int index) const { return std::max(0, std::min(index, LastIndex())); }

    void Read(Attributes& in) override;

private:
    void AddWayPointToList();
    int LastIndex() const;

    std::vector<Ref<WayPoint>> mWayPointList;
};
