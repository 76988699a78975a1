/*
 * Opens the flower book in the running garden, leafs through it by button and finger, and reads
 * the papers, names and pictures it shows. A plant's progress lives in two settings, comma-ended
 * lists of the flowers collected and of those already revealed. Tests fill them before Visit(), or
 * let ripe pots do it, and opening the book then reveals what the second list lacks. The red tip
 * stays lit while such news is left.
 */
#include "garden/GardenTest.h"

#include "data/items/ItemManager.h"
#include "engine/core/Screen.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Blueprint.h"
#include "framework/book/CurlBook.h"
#include "garden/book/FlowerAchievementInfo.h"

#include <set>

namespace {

// Spelled exactly as the game stores it. With any other spelling a test would fill a setting that
// the book never reads.
constexpr auto kCollectedRoses = "FlowerAchievement_UnlcokFlowerStr_Rose";
constexpr auto kRevealedRoses = "FlowerAchievement_UnLockKeyCheck_Rose";
// Papers count from 0, so the roses on the node Page4 are paper 3.
constexpr int kRosePaper = 3;
constexpr float kWhileItSparkles = 1;

class FlowerBookTest : public GardenTest {
protected:
    static int Paper() { return Find("CurlBook")->Get<GameFramework::CurlBook>()->CurrentPaper(); }
    static bool HasRedTip() { return Find("redTip")->Find("AlertBadge")->IsActive(); }
    static std::string RoseName(int quality) {
        return TextOf(Find("Page4")->Find(fmt::format("Flower_{}", quality))->Find("FlowerName"));
    }

    void OpenBook() {
        Tap("Book");
        // With the 0.6 seconds in Tap() this makes about 2.1, enough for a reveal that starts
        // after half a second and sparkles for a little over one.
        RunSeconds(1.5);
    }
    // Searched below the book's container, since the pickers have a node named Close as well.
    void CloseBook() { Tap(Find("FlowerBookContainer")->Find("Close")); }
};

TEST_F(FlowerBookTest, ItOpensAtTheNewsAndKeepsTheRedTipUntilAllAreSeen) {
    Visit({Entry(0, "RipeIdle", "rose2"), Entry(1, "RipeIdle", "fir1")});
    DismissAnnouncement();
    DismissAnnouncement();
    // Opening and closing another panel must not put out the red tip. Only the book does that.
    Tap("Decoration");
    Tap(Find("FlowerDecorationUIPanel")->Find("Close"));
    EXPECT_TRUE(HasRedTip());

    OpenBook();
    EXPECT_EQ(Paper(), kRosePaper);
    EXPECT_EQ(RoseName(2), "Ruby Rose");
    EXPECT_EQ(RoseName(1), "???");
    CloseBook();
    EXPECT_EQ(Settings::GetString(kRevealedRoses), "rose2,");
    EXPECT_TRUE(HasRedTip());

    // The rose has been seen, so the fir decides where the book opens now. A missing Next means
    // that it stands at the last paper.
    OpenBook();
    EXPECT_FALSE(Find("Next"));
    CloseBook();
    EXPECT_FALSE(HasRedTip());
}

TEST_F(FlowerBookTest, TheContentCheckWantsAPageForEachFlowerType) {
    const std::string path = "UI/Blueprints/FlowerBookContainer";
    std::string book = Resources::Locate(path, Blueprint::kExtension)->ReadAll();
    const std::string lastPaper = R"(<paper front="Page5" back="Back5"/>)";
    // If the blueprint no longer holds this exact text, find() gives npos and erase() throws
    // std::out_of_range, so the test fails here and does not go on with an unaltered book.
    book.erase(book.find(lastPaper), lastPaper.size());
    AddResource(path + ".xml", book);

    // The altered text was added under the same path, so this load gets a book one paper short:
    // four pages for five flower types. The error must also lead to the place, by file and line.
    Resources::Load<Blueprint>(path)->Check();
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::AllOf(testing::HasSubstr("FlowerBookContainer.xml:3:"),
                                                                  testing::HasSubstr("4 pages for 5 flower types"))));
}

TEST_F(FlowerBookTest, PagesTurnByButtonAndByFinger) {
    Visit();
    OpenBook();
    EXPECT_FALSE(Find("Prev"));
    // Tapped with the bare finger, so that the next tap comes a few frames later, while the page
    // is still turning. The fixture's Tap() would let 0.6 seconds pass first.
    mFinger.Tap(Find("Next"));
    Tap("Next");
    RunSeconds(1);
    EXPECT_EQ(Paper(), 1) << "A page in the air refuses the second tap";
    // A drag from right to left turns forward, as Next does: from paper 1 to 2.
    mFinger.Drag({660, 240}, {100, 300}, 30);
    RunSeconds(1);
    EXPECT_EQ(Paper(), 2);
    Tap("Prev");
    RunSeconds(1);
    EXPECT_EQ(Paper(), 1);
}

TEST_F(FlowerBookTest, TheLastFlowerOfASetUnlocksItsPieceOnce) {
    // The list is untidy on purpose: nettle is no flower of the game, rose3 stands twice and fir1
    // belongs to another plant. With rose5 from the pot the five roses are complete, and the
    // revealed list must come out in order, without strangers or repeats.
    Settings::SetString(kCollectedRoses, "rose1,rose2,nettle,rose3,rose3,fir1,rose4,");
    Settings::SetString(kRevealedRoses, "rose1,rose2,nettle,");
    Visit({Entry(0, "RipeIdle", "rose5")});
    DismissAnnouncement();
    // Collecting the last flower is not enough. The piece is unlocked when the book reveals the
    // set.
    EXPECT_TRUE(ItemManager::IsLocked("wing_rosepetal"));

    OpenBook();
    EXPECT_FALSE(ItemManager::IsLocked("wing_rosepetal"));
    EXPECT_EQ(Settings::GetString(kRevealedRoses), "rose1,rose2,rose3,rose4,rose5,") << "Stored with the reward";
    EXPECT_EQ(DismissAnnouncement(), "Rose Petal Wings");
    EXPECT_FALSE(Find("GetTipContainer")) << "The tap must reach it in front of the book";
    EXPECT_EQ(TextOf(Find("Page4")->Find("GiftTitle")), GlobalDefinition::GetText("@3014"));
    CloseBook();

    // On a second visit the finished set is old news: it brings no announcement, and the event
    // count is still 1 over both visits.
    EnterScene("FlowerScene");
    OpenBook();
    EXPECT_FALSE(Find("GetTipContainer"));
    EXPECT_EQ(mApp->EventsNamed("gt_unlock_item").size(), 1u);
}

// The plant of a collection, as its pictures name it: "flower_fir_1" is of the fir.
std::string PlantOf(const FlowerAchievementInfo& collection) {
    const std::string& icon = collection.allFlowerList.front()->Icon;
    // For "flower_fir_1" the first underscore is at 6 and the last at 10, so start is 7 and the
    // length 3, which gives "fir". With both ends searched for, a plant's name may be of any
    // length.
    const std::size_t start = icon.find('_') + 1;
    return icon.substr(start, icon.rfind('_') - start);
}

TEST_F(FlowerBookTest, EachPageFacesAPictureOfItsOwnPlant) {
    Visit();
    OpenBook();
    const auto& book = *Find("CurlBook")->Get<GameFramework::CurlBook>();
    const FlowerAchievementInfo::List collections = FlowerAchievementInfo::LoadAll();
    // Collections and papers are matched by index, so LoadAll() must list the plants in the order
    // of the book's pages.
    for (int paper = 0; paper < std::ssize(collections); ++paper) {
        // The first page faces the cover until it is turned; every other one the back of the paper before it.
        const Ref<Node> facing = paper == 0 ? Find("FirstScene") : book.papers[paper - 1].Back;
        // A paper may have no back at all. The null is passed on, so that the assertion below can
        // name the plant.
        const Ref<Node> scene = facing ? facing->Find("Scene") : nullptr;
        ASSERT_TRUE(scene) << "The page of the " << PlantOf(*collections[paper]) << " faces an empty one";
        EXPECT_EQ(scene->Get<Image>()->GetSprite()->name, "book_scene_" + PlantOf(*collections[paper]));
    }
}

// The book lies with its left half beyond the screen's edge. What a window shows of a left-hand page there is whole
// on a narrow one; from 3:4 on, where more of the page is seen, it is the plant's meadow, as it always was.
TEST_F(FlowerBookTest, WhatTheScreenShowsOfALeftHandPageIsWhole) {
    struct Window {
        IVec2 pixels;
        bool isNarrow;
    };
    // Width by height is 0.56 and 0.43 for the narrow windows. 960x1280 is exactly 0.75, the limit
    // itself, and already counts as wide.
    for (const auto& [pixels, isNarrow] : {Window{{720, 1280}, true}, Window{{720, 1680}, true},
                                           Window{{960, 1280}, false}, Window{{1920, 1080}, false}}) {
        SCOPED_TRACE(fmt::format("{}x{}", pixels.x, pixels.y));
        // The size is set before the visit, so the scene and the book are laid out for this window
        // from the start.
        Screen::SetWindowSize(pixels);
        Visit();
        OpenBook();
        const Node& screen = *Find("FlowerBookContainer")->Parent();
        // Both left edges are turned into world coordinates, because the picture and the screen
        // node have different local ones.
        const float screenLeft = screen.ToWorld(screen.LocalRect().min).x;
        const auto& book = *Find("CurlBook")->Get<GameFramework::CurlBook>();
        // Each page in turn, as she leafs through the book, and what faces it.
        for (int paper = 0; paper < std::ssize(book.papers); ++paper) {
            if (paper > 0) {
                Tap(Find("FlowerBookContainer")->Find("Next"));
                RunSeconds(1.5);
            }
            const Ref<Node> facing = paper == 0 ? Find("FirstScene") : book.papers[paper - 1].Back;
            // A back may carry a wide Scene and a narrow Strip. Exactly one may be active: none
            // would leave the page empty, and two would lie over each other.
            std::vector<Ref<Node>> shown;
            for (const char* name : {"Scene", "Strip"})
                if (const Ref<Node> picture = facing->Find(name); picture && picture->IsActive())
                    shown.push_back(picture);
            ASSERT_EQ(shown.size(), 1u) << "Paper " << paper << " should face one picture";
            const Node& picture = *shown.front();
            if (isNarrow)
                EXPECT_GE(picture.ToWorld(picture.LocalRect().min).x, screenLeft)
                    << "Paper " << paper << " faces its " << picture.Name() << " cut by the screen's edge";
            else
                EXPECT_EQ(picture.Name(), "Scene") << "Paper " << paper;
        }
        CloseBook();
        RunSeconds(1);
    }
}

TEST_F(FlowerBookTest, EachFlowerStillToFindShowsItsOwnDrawing) {
    Settings::SetString(kCollectedRoses, "rose2,");
    Settings::SetString(kRevealedRoses, "rose2,");
    Visit();
    OpenBook();
    // A set drops repeats, so four flowers give four names only if no two share a drawing.
    std::set<std::string> drawings;
    for (const int quality : {1, 3, 4, 5}) {
        const Image& icon = *Find("Page4")->Find(fmt::format("Flower_{}", quality))->Find("Icon")->Get<Image>();
        EXPECT_FALSE(icon.GetMaterial()) << "Greyed, the five of a plant look all alike";
        drawings.insert(icon.GetSprite()->name);
    }
    EXPECT_EQ(drawings.size(), 4u);
    EXPECT_FALSE(drawings.contains("flower_rose_1")) << "A flower still to find keeps its colours to itself";
}

// Names in drawing order: a node is drawn before its children, and children in their order.
void DrawingOrder(const Node& node, std::vector<std::string>& names) {
    names.push_back(node.Name());
    for (const auto& child : node.Children())
        DrawingOrder(*child, names);
}

TEST_F(FlowerBookTest, TheSparklesOfANewFlowerLeaveItsNameReadable) {
    // Collected but not yet revealed, so opening the book starts the reveal that this test looks
    // at.
    Settings::SetString(kCollectedRoses, "rose2,");
    Visit();
    // OpenBook() would wait until the sparkles are gone.
    mFinger.Tap(Find("Book"));
    // The reveal comes half a second after the book opens; the sparkles last a little over a second.
    RunSeconds(kWhileItSparkles);
    std::vector<std::string> names;
    DrawingOrder(*Find("Page4")->Find("Flower_2"), names);
    const auto sparkles = std::ranges::find(names, "small");
    ASSERT_NE(sparkles, names.end()) << "The reveal is under way";
    // An earlier place in the list means drawn earlier and so underneath. The sparkles must come
    // before the name.
    EXPECT_LT(sparkles, std::ranges::find(names, "FlowerName")) << "The name is drawn over them";
}

TEST_F(FlowerBookTest, AnAnnouncementWaitsForTheBookAndNamesAFlowerThatWasSoldMeanwhile) {
    Visit({Entry(0, "Sell", "daisy1"), Entry(1, "YouthIdle", "rose2", 100)});
    OpenBook();
    // The rose has 100 seconds left. The skip makes it ripe at once, and the four seconds after it
    // let the growing play out behind the open book.
    LocalClock::Skip(100);
    RunSeconds(4);
    // No finger gets past the book, but a sale that has begun goes on behind it.
    for (int sale = 0; sale < 2; ++sale) {
        // The handler is called directly, as a tap would land on the book. The two rounds sell the
        // daisy and then the rose.
        Await("SellBtn")->Get<GameFramework::CustomButton>()->onClick();
        RunSeconds(1.5);
    }
    // The pot is empty before the announcement appears, so the name cannot come from the pot any
    // more.
    ASSERT_FALSE(Pot(1).flowerConfig);
    EXPECT_FALSE(Find("GetTipContainer"));
    CloseBook();
    EXPECT_EQ(DismissAnnouncement(), "Ruby Rose");
}

TEST_F(FlowerBookTest, AFlowerWhoseAnnouncementNeverCameStillReachesTheBook) {
    Visit({Entry(0, "YouthIdle", "rose2", 100)});
    // The flower ripens behind the open picker, and the garden is left before its announcement has
    // appeared.
    Tap("Decoration");
    LocalClock::Skip(100);
    RunSeconds(4);
    Tap("Return");
    RunSeconds(3);
    EXPECT_FALSE(Find("GetTipContainer"));

    EnterScene("FlowerScene");
    // The flower is in the collected list but still unrevealed, so the red tip points to it.
    EXPECT_EQ(Settings::GetString(kCollectedRoses), "rose2,");
    EXPECT_TRUE(HasRedTip());
}

} // namespace
