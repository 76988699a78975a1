/*
 * Builds small SVG pictures and checks the sprite rows and atlas pixels that come out. A test
 * writes its sources, runs the build and reads a row back through Find, which pairs the header of
 * the sprite list with the matching line and attaches the atlas bytes. BuiltSprite then unpacks
 * one copy of the picture from those bytes, so that single pixels can be compared. Find reads the
 * atlas of folder f alone, so the pictures under test lie there, and other folders serve for
 * shared shapes and name clashes.
 */
#include "content/build/pictures/Pixels.h"
#include "tools/content/ContentTest.h"

#include <zstd.h>

#include <cmath>
#include <map>

using Content::Pixel;
using Content::Pixels;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kGreen{0, 255, 0, 255};
constexpr Pixel kBlue{0, 0, 255, 255};
constexpr const char* kViewBox = R"(viewBox="0 0 20 20")";
constexpr const char* kSquare = R"(<rect width="20" height="20" fill="#F00"/>)";

// One row of a built sprite list, and the pixels of its atlas.
struct BuiltSprite {
    // Keyed by column header. It stays empty when the list has no line for the path, which is how
    // a test sees that a picture was not made.
    std::map<std::string, std::string> cells;
    // The bytes of the whole atlas, still compressed. The columns full, half, quarter and end hold
    // offsets into them.
    std::string atlas;

    // Throws when the column is missing or its cell does not start with a number, so a misspelt
    // column fails the test instead of reading as zero.
    double operator[](const std::string& column) const { return std::stod(cells.at(column)); }
    // Counts in pixels from the corner of the trimmed picture, not in units of its viewBox. It
    // unpacks the full-sized copy anew at every call.
    Pixel At(int x, int y) const { return Copy("full", "half", 1).At(x, y); }

    // One copy lies from the offset in column begin up to the one in column end, which is where
    // the next copy starts. Shrinkage divides the full size and the result is rounded up: 5 x 4
    // pixels at shrinkage 2 make 3 x 2.
    Pixels Copy(const std::string& begin, const std::string& end, double shrinkage) const {
        const BuiltSprite& row = *this;
        Pixels pixels(std::ceil(row["pixelWidth"] / shrinkage), std::ceil(row["pixelHeight"] / shrinkage));
        const std::size_t byteCount = sizeof(Pixel) * pixels.Width() * pixels.Height();
        // The pixels are unpacked straight into the picture's own memory. byteCount is both the
        // room there and the result expected, so a copy of any other size is reported here.
        EXPECT_EQ(ZSTD_decompress(&pixels.At(0, 0), byteCount, &atlas.at(row[begin]), row[end] - row[begin]),
                  byteCount);
        return pixels;
    }
};

class BuildPicturesTest : public ContentTest {
protected:
    // Cells are matched to the header by position, and a row shorter than the header throws. If a
    // path were listed twice, the later row would win.
    BuiltSprite Find(const std::string& path) {
        const std::vector<std::string> lines = Content::Split(ReadBuilt("f/Atlases/f.sprites").value(), '\n');
        const std::vector<std::string> header = Content::Split(lines[0], '\t');
        BuiltSprite sprite;
        for (const std::string& line : lines)
            if (const auto cells = Content::Split(line, '\t'); cells[0] == path)
                for (std::size_t column = 0; column < header.size(); ++column)
                    sprite.cells[header[column]] = cells.at(column);
        sprite.atlas = ReadBuilt("f/Atlases/f.pixels").value();
        return sprite;
    }
};

TEST_F(BuildPicturesTest, TrimsAPictureAndRemembersItsFrame) {
    PutSvg("f/Scenery/part.svg", R"(viewBox="-50 -20 100 60" data-density="2" data-pivot="0 10")",
           R"(<rect x="10" y="0" width="20" height="10" fill="#00F" fill-opacity=".5"/>)");
    ASSERT_THAT(RunBuild(), IsEmpty());

    const BuiltSprite part = Find("Scenery/part");
    // The pivot is given in viewBox coordinates but stored from the frame's corner: 0 + 50 = 50
    // and 10 + 20 = 30.
    EXPECT_THAT((std::array{part["width"], part["height"], part["pivotX"], part["pivotY"]}),
                ElementsAre(100, 60, 50, 30));
    // The rectangle starts at 10 + 50 = 60 and 0 + 20 = 20 in the frame. One clear pixel is kept
    // around it, half a unit at density 2, hence 59.5 and 19.5, and 20 + 1 by 10 + 1 units.
    EXPECT_THAT((std::array{part["trimX"], part["trimY"], part["trimWidth"], part["trimHeight"]}),
                ElementsAre(59.5, 19.5, 21, 11));
    EXPECT_EQ(part["pixelWidth"], 42);
    EXPECT_EQ(part["opaque"], 0);
    EXPECT_EQ(part.At(0, 0).a, 0);
    // Pixel (0, 0) is the clear border, so the shape starts at (1, 1). Half of 255 rounds to 128,
    // and the blue stays 255 because colour is not multiplied by alpha.
    EXPECT_EQ(part.At(1, 1), (Pixel{0, 0, 255, 128}));
}

TEST_F(BuildPicturesTest, KeepsTheFrameOfANineSliceAndNotesWhatIsOpaque) {
    PutSvg("f/UI/Game/frame.svg", R"(viewBox="0 0 40 40" data-slice="1 2 3 4")", kSquare);
    PutSvg("f/UI/Game/tile.svg", R"(viewBox="0 0 15 15")", kSquare);
    ASSERT_THAT(RunBuild(), IsEmpty());

    const BuiltSprite frame = Find("UI/Game/frame");
    // The square covers only 20 of the 40 units, yet the width stays 40, since trimming would move
    // the slice lines. Left is the first number of data-slice and bottom the fourth.
    EXPECT_THAT((std::array{frame["trimWidth"], frame["sliceLeft"], frame["sliceBottom"]}), ElementsAre(40, 1, 4));
    const BuiltSprite tile = Find("UI/Game/tile");
    // The square reaches past the 15 unit frame on two sides and leaves no clear pixel. No border
    // is added either, so (0, 0) is already red.
    EXPECT_EQ(tile["opaque"], 1);
    EXPECT_EQ(tile.At(0, 0), kRed);
}

// The smallest copy and the filter reach eight of the picture's pixels past any point of it.
TEST_F(BuildPicturesTest, NotesWhereAPictureHidesWhatLiesBeneathItAtEveryCopy) {
    PutSvg(
        "f/UI/Game/card.svg", R"(viewBox="0 0 40 40" data-density="1")",
        R"(<rect width="40" height="40" fill="#F00" fill-opacity=".5"/><rect x="4" y="6" width="30" height="20" fill="#F00"/>)");
    PutSvg("f/UI/Game/thin.svg", R"(viewBox="0 0 40 40" data-density="1")",
           R"(<rect width="40" height="14" fill="#F00"/>)");
    ASSERT_THAT(RunBuild(), IsEmpty());

    const BuiltSprite card = Find("UI/Game/card");
    // Eight pixels go from each side of the solid rectangle: 4 + 8 = 12, 6 + 8 = 14, 30 - 16 = 14
    // and 20 - 16 = 4. The half-clear ground does not count. The thin one is 14 high, less than
    // the 16 that would go, so nothing is left.
    EXPECT_THAT((std::array{card["opaqueX"], card["opaqueY"], card["opaqueWidth"], card["opaqueHeight"]}),
                ElementsAre(12, 14, 14, 4));
    EXPECT_EQ(Find("UI/Game/thin")["opaqueWidth"], 0);
}

TEST_F(BuildPicturesTest, TheNearerOfSharedStylesAndShapesWins) {
    // Gives the shape and the class the same colour, so the picture shows for both which file they
    // came from. The doubled braces are literal ones for fmt.
    const auto defs = [](const char* colour) {
        return fmt::format(
            R"(<style>.paint{{fill:{0}}}</style><defs><rect id="box" width="20" height="20" fill="{0}"/></defs>)",
            colour);
    };
    PutSvg("all.defs.svg", "", defs("#F00"));
    PutSvg("f/Near/near.defs.svg", "", defs("#0F0"));
    const std::string body = R"(<use href="#box"/><rect class="paint" x="10" width="10" height="20"/>)";
    // NearBy begins like Near but is another folder, so it must fall back to the definitions for
    // all. Below lies inside Near and takes Near's, and the last picture's own definitions beat
    // both.
    PutSvg("f/NearBy/far.svg", kViewBox, body);
    PutSvg("f/Near/Below/near.svg", kViewBox, body);
    PutSvg("f/Near/own.svg", kViewBox, defs("#00F") + body);
    ASSERT_THAT(RunBuild(), IsEmpty());

    for (const auto& [path, colour] :
         {std::pair("NearBy/far", kRed), {"Near/Below/near", kGreen}, {"Near/own", kBlue}}) {
        // The box fills the whole picture and the painted rectangle covers its right half. Pixel 5
        // therefore tests the shared shape and pixel 25 the shared style.
        EXPECT_EQ(Find(path).At(5, 5), colour) << path;
        EXPECT_EQ(Find(path).At(25, 5), colour) << path;
    }
}

TEST_F(BuildPicturesTest, FollowsReferencesThroughSharedShapesStylesAndOtherPictures) {
    // The green is reached only through a chain: the stem's class, its fill, the gradient
    // leafPaint, and from there by href the gradient that holds the stop.
    PutSvg("all.defs.svg", "", R"(<style>.leaf{fill:url(#leafPaint)}</style><defs>
        <linearGradient id="green"><stop stop-color="#0F0"/></linearGradient><linearGradient id="leafPaint" href="#green"/>
        <g id="plant"><rect id="stem" class="leaf" width="10" height="20"/></g></defs>)");
    PutSvg("f/inner.svg", kViewBox, R"(<use href="#stem"/>)");
    // The longer raw string delimiter is needed because the text itself holds a bracket followed
    // by a quote, after the translation.
    PutSvg("f/outer.svg", kViewBox, std::string(kSquare) + R"x(<picture name="inner" transform="translate(10 0)"/>)x");
    ASSERT_THAT(RunBuild(), IsEmpty());

    EXPECT_EQ(Find("outer").At(5, 5), kRed);
    EXPECT_EQ(Find("outer").At(25, 5), kGreen);
}

TEST_F(BuildPicturesTest, APictureFromAnotherFolderBringsItsSharedShapes) {
    PutSvg("g/g.defs.svg", "", R"(<defs><rect id="stem" width="10" height="20" fill="#0F0"/></defs>)");
    // The id is known in g alone, while the picture that is built into f names only the inner one.
    // It must be looked up from where the inner picture lies.
    PutSvg("g/inner.svg", kViewBox, R"(<use href="#stem"/>)");
    PutSvg("f/outer.svg", kViewBox, R"(<picture name="inner"/>)");
    ASSERT_THAT(RunBuild(), IsEmpty());

    EXPECT_EQ(Find("outer").At(5, 5), kGreen);
}

TEST_F(BuildPicturesTest, CutsIconsFromLayersOfOneFrame) {
    PutSvg("f/UI/DressUp/head.svg", R"(viewBox="0 0 600 900")",
           R"(<rect x="100" y="100" width="200" height="100" fill="#F00"/>)");
    const char* half = R"(<rect x="200" y="100" width="100" height="100" fill="#00F"/>)";
    PutSvg("f/UI/DressUp/hat.svg", R"(viewBox="0 0 600 900" data-icon="icon_hat" data-icon-under="head")", half);
    PutSvg("f/UI/DressUp/bow.svg", R"(viewBox="0 0 600 900" data-icon="icon_bow" data-icon-box="100 100 200 200")",
           half);
    ASSERT_THAT(RunBuild(), IsEmpty());

    // Head and hat together span 200 x 100 units, scaled by 128 / 200 = 0.64 to 128 x 64. Centred
    // in the square icon, that leaves 32 above. The hat lies over the right half of the head, so
    // the left stays red and the right is blue.
    const BuiltSprite hat = Find("UI/Game/Icons/icon_hat");
    EXPECT_EQ(hat["width"], 128);
    EXPECT_NEAR(hat["trimWidth"], 128, 2);
    EXPECT_NEAR(hat["trimY"], 32, 2);
    EXPECT_EQ(hat.At(20, 20), kRed);
    EXPECT_EQ(hat.At(170, 20), kBlue);
    // Here the box is given: 200 units again scale by 0.64. The bow starts 100 units into the box,
    // at 64, and its 100 units of height become 64.
    const BuiltSprite bow = Find("UI/Game/Icons/icon_bow");
    EXPECT_NEAR(bow["trimX"], 64, 1);
    EXPECT_NEAR(bow["trimHeight"], 64, 1);
}

TEST_F(BuildPicturesTest, SketchesAPictureInInkOnPaperInItsOwnFrame) {
    PutSvg("f/UI/Game/rose.svg", R"(viewBox="0 0 40 20" data-density="1" data-sketch="rose_sketch")",
           R"(<rect x="2" y="2" width="16" height="16" fill="#F00" stroke="#600" stroke-width="2"/>)");
    ASSERT_THAT(RunBuild(), IsEmpty());

    const BuiltSprite sketch = Find("UI/Game/rose_sketch");
    EXPECT_EQ(sketch["width"], 40);
    EXPECT_EQ(sketch["trimWidth"], Find("UI/Game/rose")["trimWidth"]);
    // The stroke is 2 wide around x = 2, so it covers 1 to 3 and column 2 lies within it. Pixel
    // (10, 10) is well inside the shape.
    const Pixel ink = sketch.At(2, 10);
    const Pixel paper = sketch.At(10, 10);
    EXPECT_EQ(ink.a, 255);
    EXPECT_LT(ink.r, 120) << "The outline is drawn in ink";
    EXPECT_EQ(paper.r, 255) << "The red inside is left out";
    // The paper is about six tenths opaque: 0.6 x 255 = 153.
    EXPECT_NEAR(paper.a, 153, 2);
}

TEST_F(BuildPicturesTest, SmallerCopiesKeepTheColourOfAnEdgeAndAnOddLastColumn) {
    PutSvg("f/flag.svg", R"(viewBox="0 0 5 4" data-density="1")",
           R"(<rect width="1" height="4" fill="#F00"/><rect x="4" width="1" height="4" fill="#00F"/>)");
    ASSERT_THAT(RunBuild(), IsEmpty());

    const Pixels half = Find("flag").Copy("half", "quarter", 2);
    // Column 0 joins a red and a clear pixel: alpha halves to 128, but the red stays 255 instead
    // of darkening. The fifth column has no partner, so it is averaged with nothing and stays
    // fully blue.
    EXPECT_THAT((std::array{half.At(0, 1), half.At(1, 1), half.At(2, 1)}),
                ElementsAre(Pixel{255, 0, 0, 128}, Pixel{}, kBlue));
    const Pixels quarter = Find("flag").Copy("quarter", "end", 4);
    // One red column in four gives 255 / 4, rounded to 64. The last column again stands alone.
    EXPECT_THAT((std::array{quarter.At(0, 0), quarter.At(1, 0)}), ElementsAre(Pixel{255, 0, 0, 64}, kBlue));
}

TEST_F(BuildPicturesTest, RendersOnlyWhatAChangeReaches) {
    PutSvg("all.defs.svg", "", "<style>.a{fill:#F00} .b{fill:#F00}</style>");
    PutSvg("f/A/a.svg", kViewBox, R"(<rect class="a" width="20" height="20"/>)");
    PutSvg("f/B/b.svg", kViewBox, R"(<rect class="b" width="20" height="20"/>)");
    RunBuild();
    // Only the output is deleted, so the second build has to bring everything back without
    // rendering it anew.
    std::filesystem::remove_all(Built());
    RunBuild();
    EXPECT_EQ(mMadeCount, 0);

    // The shared file changes, but only in class b. Picture a uses the same file and must not be
    // rendered again.
    PutSvg("all.defs.svg", "", "<style>.a{fill:#F00} .b{fill:#00F}</style>");
    RunBuild();
    EXPECT_EQ(mMadeCount, 4) << "one picture and its three copies";
    EXPECT_EQ(Find("B/b").At(5, 5), kBlue);
}

TEST_F(BuildPicturesTest, ABrokenPictureIsReportedWithItsLineAndTheOthersAreBuilt) {
    const struct {
        const char* root;
        const char* secondLine;
        int line;
        const char* words;
    } kCases[] = {
        {kViewBox, "<g a=b/>", 3, "bad XML"},
        {kViewBox, R"(<g x="1" x="2"/>)", 3, "twice"},
        {"", "", 1, "no viewBox"},
        {R"(viewBox="0 0 20")", "", 1, "4 numbers"},
        {R"(viewBox="50 50 20 20")", "", 1, "nothing is drawn"},
        {R"(viewBox="0 0 9000 20")", "", 1, "pixels long"},
        {R"(viewBox="0 0 20 20" data-pivott="1 1")", "", 1, "data-pivott"},
        {R"(viewBox="0 0 20 20" data-slice="15 0 15 0")", "", 1, "do not fit"},
        {R"(viewBox="0 0 20 20" data-icon="Sound")", "", 1, "sprite name"},
        {R"(viewBox="0 0 20 20" data-icon="i" data-icon-over="gone")", "", 1, "no picture \"gone\""},
        {R"(viewBox="0 0 30 30" data-icon="i" data-icon-over="sound")", "", 1, "another frame"},
        {kViewBox, R"(<use href="#gone"/>)", 3, "id \"gone\""},
        {kViewBox, "<style>/* a\nb */\n.a{fill:url(#gone)}</style>", 5, "id \"gone\""},
        {kViewBox, "<style>.a{fill:red .b{fill:red}</style>", 3, "braces"},
        {kViewBox, R"(<g class="gone"/>)", 3, "class \"gone\""},
        {kViewBox, R"(<picture name="gone"/>)", 3, "no picture \"gone\""},
        {kViewBox, R"(<picture name="wrong"/>)", 3, "contain itself"},
        {kViewBox, "<text>Hi</text>", 3, "<text>"},
    };
    // Stays in place through all cases: it shows that the other pictures are still built, and two
    // cases name it as an icon layer.
    PutSvg("f/sound.svg", kViewBox, kSquare);
    for (const auto& [root, secondLine, line, words] : kCases) {
        PutSvg("f/wrong.svg", root, fmt::format("{}\n{}", kSquare, secondLine));
        // Each case overwrites the same file, so exactly one problem is expected per run.
        EXPECT_THAT(RunBuild(), ElementsAre(IsProblem(fmt::format("f/wrong.svg:{}", line), words)));
        EXPECT_EQ(Find("sound").At(5, 5), kRed);
    }

    std::filesystem::remove(Sources() / "f/wrong.svg");
    // Two pictures may not share a name even in different folders. The broken picture has to go
    // first, or its problem would be listed too.
    PutSvg("g/sound.svg", kViewBox, kSquare);
    EXPECT_THAT(RunBuild(), ElementsAre(IsProblem("g/sound.svg:1", "f/sound.svg")));
}

} // namespace

// Her skin pieces are shifted each by itself, as the doll's skin material shifts them, and what lies in front of them
// or behind them keeps its colour. A skin that changes nothing gets no picture of its own.
TEST_F(BuildPicturesTest, DrawsAPictureOnceMoreInEachOfHerOtherSkins) {
    // Turning the hue by 120 degrees makes red green. The second skin shifts by nothing.
    PutSheet("f/Tables/ConstantTemplate.tsv", "key|Value\nSkinChangeHSV_0|120,0,0\nSkinChangeHSV_1|0,0,0\n");
    PutSvg("f/UI/Game/arm.svg", kViewBox, kSquare);
    PutSvg(
        "f/UI/Game/grown.svg", R"(viewBox="0 0 20 20" data-density="1" data-skin="arm")",
        R"(<rect width="20" height="10" fill="#00F"/><picture name="arm"/><rect y="15" width="20" height="5" fill="#00F"/>)");
    RunBuild();

    // At density 1 pixels equal units. Row 12 shows the arm, drawn over the first blue band, and
    // row 18 the second band, drawn over the arm.
    const BuiltSprite shifted = Find("UI/Game/grown_skin0");
    EXPECT_EQ(shifted.At(10, 12), kGreen);
    EXPECT_EQ(shifted.At(10, 18), kBlue);
    EXPECT_EQ(Find("UI/Game/grown").At(10, 12), kRed);
    EXPECT_TRUE(Find("UI/Game/grown_skin1").cells.empty());
}
