/*
 * Checks the adventure tables by playing them. The events are looked at one by one, then each
 * level's map is built on a stage and a Rehearsal walks its dice list, following step events and
 * collecting the gifts it lands on. Faults are thrown as a Failure inside Check::Watch, so a level
 * reports the first one that PlayLevel meets and the check goes on with the next row.
 */
#include "adventure/EventProps.h"
#include "adventure/WayMap.h"
#include "adventure/panels/AdventureUIPanel.h"
#include "content/check/Check.h"
#include "content/check/Checks.h"
#include "engine/scene/Blueprint.h"

namespace Content {
namespace {

constexpr int kHighestRoll = 6;

// Plays a map's dice list without showing it. The first thing that goes wrong is a Failure.
class Rehearsal {
public:
    explicit Rehearsal(const WayMap& map) : mMap(map) {}

    void Roll(const std::string& entry) {
        // An entry that is not a number becomes 0 and so fails the range test below.
        const int number = ParseNumber<int>(entry).value_or(0);
        if (number < 1 || number > kHighestRoll)
            throw Failure("the dice cannot show \"{}\"", entry);
        ++mRollCount;

        std::vector<Ref<WayPoint>> visited;
        // A landing can send her on: a roll of 5 from point 0 that meets a step event of -2 goes
        // to 5 and then to 3. The roll ends at a point that gives no further steps.
        for (std::optional<int> steps = number; steps; steps = Land(*visited.back())) {
            const Ref<WayPoint> point = Move(*steps);
            // Without this test, two step events that point at each other would keep the loop
            // running forever. Points are compared within one roll only, so a later roll may land
            // on them again.
            if (std::ranges::count(visited, point) > 0)
                throw Failure("the steps of roll {} lead back to way point {}", mRollCount, mIndex);
            visited.push_back(point);
        }
        // The status goes only after the whole roll has been followed. This changes the way points
        // of the map itself, so a second rehearsal needs a newly built map.
        for (const Ref<WayPoint>& point : visited)
            point->RemoveWayPointStatus(WayPointStatus::Trigger);
    }

    void ExpectWon(const PropInfo& award) const {
        // Key and count have to match a single landing: two gifts of 5 do not make up an award of
        // 10.
        if (!mGifts.contains({award.propTemplate->key, award.count}))
            throw Failure("no roll lands on the award \"{}\"", award.propTemplate->key);
    }

private:
    Ref<WayPoint> Move(int steps) {
        // The index moves before the test, so that the message names the point outside the path.
        // Steps may be negative.
        mIndex += steps;
        if (!mMap.IsOnPath(mIndex))
            throw Failure("roll {} leaves the path, for way point {}", mRollCount, mIndex);
        return mMap.GetWayPointByIndex(mIndex);
    }

    // Answers the steps that she is sent on by, if any.
    std::optional<int> Land(const WayPoint& point) {
        if (!point.HasEvent())
            return std::nullopt;
        const AdventureTemplate& event = *point.adventureTemplate;
        if (event.AdventureEventType == AdventureEventType::Step)
            return SignedCountOf(event);
        if (const PropInfo prop = PropOf(event); event.AdventureEventType == AdventureEventType::Props)
            mGifts.insert({prop.propTemplate->key, prop.count});
        return std::nullopt;
    }

    const WayMap& mMap;
    int mIndex = 0;
    int mRollCount = 0;
    std::set<std::pair<std::string, int>> mGifts;
};

void PlayLevel(const AdventureLevelTemplate& level, const Node& blueprint) {
    const Ref<Node> path = blueprint.Find(WayMap::kNodeName);
    if (!path || !path->Get<WayMap>())
        throw Failure("its map has no node \"{}\" with a <WayMap>", WayMap::kNodeName);
    const std::vector<std::string> rolls = ::Split(level.DiceArray, ",");
    if (rolls.empty())
        throw Failure("the dice list is empty");
    const std::vector<PropInfo> awards = PropManager::GetPropInfo(level.AwardInfo);
    if (awards.size() != AdventureUIPanel::kAwardSlotCount)
        throw Failure("there are {} awards for {} slots", awards.size(), AdventureUIPanel::kAwardSlotCount);

    const WayMap& map = *path->Get<WayMap>();
    // Roll looks at the points it moves to, so an event under the start would otherwise go
    // unnoticed.
    if (map.GetWayPointByIndex(0)->HasEvent())
        throw Failure("she would start on top of an event");
    Rehearsal rehearsal(map);
    for (const std::string& roll : rolls)
        rehearsal.Roll(roll);
    // Any roll may bring any award, so the awards are compared only after the last one.
    for (const PropInfo& award : awards)
        rehearsal.ExpectWon(award);
}

void CheckEvent(const AdventureTemplate& event) {
    // The answer is not used; the call is here for the errors it may raise.
    PropOf(event);
    if (event.AdventureEventType == AdventureEventType::Step && !event.TipContent)
        throw Failure("the step event \"{}\" has no tip", event.key);
}

} // namespace

void CheckAdventure(Check& check) {
    for (const SheetRow& row : check.RowsOf(AdventureTemplate::kName))
        check.Watch(row.place, [&] { CheckEvent(*AdventureTemplate::Tem(row.Key())); });

    // A level finds its map by its place among the rows, counted from 0, so the number has to rise
    // even after a level that failed.
    int number = 0;
    for (const SheetRow& row : check.RowsOf(AdventureLevelTemplate::kName)) {
        const Ref<Node> stage = Node::Create("Stage");
        check.Watch(row.place, [&] {
            if (Blueprint::Instantiate(WayMap::BlueprintOf(number), stage))
                PlayLevel(*AdventureLevelTemplate::Tem(row.Key()), *stage);
        });
        // Outside the watched work, so that the stage is also cleared after a Failure has cut the
        // level short.
        stage->DestroyNow();
        ++number;
    }
}

} // namespace Content
