/*
 * Keeps the stones of one map in order and translates indices into stones. Read fills the list,
 * and the other methods work on it. On a closed path an index keeps growing from lap to lap and is
 * reduced to a stone only on access.
 */
#include "adventure/WayMap.h"

#include "engine/resources/Attributes.h"

namespace {

// No dice list goes round a closed path that often, so an index beyond it comes from a damaged save.
constexpr int kMostLaps = 1000;

} // namespace

std::string WayMap::BlueprintOf(int level) {
    return fmt::format("Entities/Blueprints/WayMaps/MapLevel_{}", level);
}

void WayMap::Read(Attributes& in) {
    in.Read("closePath", closePath);
    AddWayPointToList();
}

// Children without a WayPoint are skipped and take up no index.
void WayMap::AddWayPointToList() {
    mWayPointList.clear();
    for (const auto& child : GetNode().Children())
        if (const Ref<WayPoint> point = child->Get<WayPoint>())
            mWayPointList.push_back(point);
}

void WayMap::Init() {
    for (const Ref<WayPoint>& point : mWayPointList)
        point->Refresh();
}

// 20 stones end at 19 on an open path and at 19999 on a closed one. Without stones this is -1, so
// GetWayPointByIndex fails before it can divide by zero.
int WayMap::LastIndex() const {
    return GetWayPointCount() * (closePath ? kMostLaps : 1) - 1;
}

Ref<WayPoint> WayMap::GetWayPointByIndex(int index) const {
    if (!IsOnPath(index))
        throw Failure("The way point {} is not on a path of {}", index, GetWayPointCount());
    return mWayPointList[index % GetWayPointCount()];
}

std::map<int, Ref<WayPoint>> WayMap::GetAllTriggerWayPoint() const {
    std::map<int, Ref<WayPoint>> points;
    for (int index = 0; index < GetWayPointCount(); ++index)
        if (mWayPointList[index]->HasEvent())
            points[index] = mWayPointList[index];
    return points;
}
