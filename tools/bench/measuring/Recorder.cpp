/*
 * Runs a playtest script line by line in a real player and collects one entry per frame. The
 * `stats` line hooks the recorder into the player, so what comes before it is played but not
 * recorded. From then on the two frame hooks take differences of running totals, and the panel
 * hook leaves a name for the next frame's entry to pick up. The floor is drawn between frames, and
 * its medians are filled in after the last line.
 */
#include "bench/measuring/Recorder.h"

#include "bench/measuring/Measuring.h"
#include "engine/storage/TemporaryFolder.h"
#include "framework/panels/UIPanelManager.h"
#include "framework/scenes/LoadingPanels.h"
#include "framework/scenes/SceneSystem.h"
#include "playtest/commands/Commands.h"

#include <algorithm>
#include <fstream>

using namespace GameFramework;

namespace {

constexpr std::string_view kOptionsLine = "# options:";
constexpr int kFramesBetweenFloors = 4;

Options OptionsFrom(const std::string& firstLine, IVec2 windowSize) {
    std::vector<std::string> words{"bench", "-", "--draw"};
    if (firstLine.starts_with(kOptionsLine))
        std::ranges::copy(SplitIntoWords(firstLine.substr(kOptionsLine.size())), std::back_inserter(words));
    // Pointers are taken only once all words are in place, since a growing vector would move the
    // strings.
    std::vector<char*> pointers;
    for (std::string& word : words)
        pointers.push_back(word.data());
    Options options;
    if (options.Read(static_cast<int>(pointers.size()), pointers.data()))
        throw Failure("The script's options are wrong");
    options.size = windowSize;
    return options;
}

void CopySaves(std::filesystem::path script, const std::filesystem::path& dataFolder) {
    // The condition changes `script` itself, so the next line copies the .saves folder. Without
    // copy options only the files directly in it are copied, no subfolders.
    if (std::filesystem::exists(script.replace_extension(".saves")))
        std::filesystem::copy(script, dataFolder);
}

bool IsScreenCovered() {
    return std::ranges::any_of(UIPanelManager::Instance().GetAllLoadedUIPanelList(), [](const Ref<UIPanel>& panel) {
        const Ref<LoadingSceneBaseUI> cover = panel.As<LoadingSceneBaseUI>();
        return cover && cover->IsCovering();
    });
}

} // namespace

Recording Recorder::Play(const std::filesystem::path& script) {
    std::ifstream lines(script);
    std::string line;
    if (!std::getline(lines, line))
        throw Failure("{} cannot be read", script.string());
    // Declared before the player, so the folder is removed only after the player is gone.
    const TemporaryFolder data;
    CopySaves(script, data.Path());
    Options options = OptionsFrom(line, mWindowSize);
    options.dataFolder = data.Path();

    Log::isPrinted = false;
    ErrorWatch errors;
    Player player(options, errors);
    // The first line has already been read for the options, so the loop handles it before it reads
    // another.
    do {
        if (line == "stats")
            Begin(player);
        else if (const std::vector<std::string> words = SplitIntoWords(line); !words.empty())
            RunCommand(player, words);
    } while (std::getline(lines, line));
    if (!errors.Unallowed().empty())
        throw Failure("The game logged an error: {}", errors.Unallowed().front().text);

    // Median throws on an empty list, so a script with a floor must record at least four frames
    // after `stats`.
    if (mFloor) {
        mRecording.floorMilliseconds = Median(mFloorTimes);
        mRecording.floorProcessorMilliseconds = Median(mFloorProcessorTimes);
    }
    return mRecording;
}

void Recorder::Begin(Player& player) {
    // The floor draws once when it is made, so it is made before the hooks are set.
    if (mDrawsFloor)
        mFloor.emplace(mWindowSize);
    player.beforeFrame = [this] { BeginFrame(); };
    player.afterFrame = [this](double milliseconds) { EndFrame(milliseconds); };
    UIPanelManager::Instance().onBeginShowUI += {this, &Recorder::NotePanel};
}

void Recorder::BeginFrame() {
    mProcessorAtStart = ProcessorMilliseconds();
    mAllocationsAtStart = AllocationCount();
}

void Recorder::EndFrame(double milliseconds) {
    // Read first, so that the strings and the list entry made below do not count towards the
    // frame.
    const long allocations = AllocationCount() - mAllocationsAtStart;
    // A change runs from the frame in which the scene starts to load, once the loading panel covers the screen, to
    // the one in which that panel begins to leave.
    if (Scenes::IsLoading())
        mLoadingScene = SceneSystem::Instance().nextScene;
    mRecording.frames.push_back({milliseconds, ProcessorMilliseconds() - mProcessorAtStart, Renderer::DrawCallCount(),
                                 allocations, mLoadingScene, std::exchange(mOpenedPanel, {})});
    // Cleared after the entry is stored, so the frame in which the change ends still carries the
    // scene's name.
    if (!SceneSystem::Instance().IsLoading() && !IsScreenCovered())
        mLoadingScene.clear();

    // Runs after frames 4, 8, 12 and so on, when the frame's own figures are already stored.
    if (mFloor && mRecording.frames.size() % kFramesBetweenFloors == 0)
        TimeFloor();
}

void Recorder::NotePanel(const std::string& name) {
    mOpenedPanel = name;
}

void Recorder::TimeFloor() {
    const double processorAtStart = ProcessorMilliseconds();
    mFloorTimes.push_back(MillisecondsOf([this] { mFloor->Draw(); }));
    mFloorProcessorTimes.push_back(ProcessorMilliseconds() - processorAtStart);
}
