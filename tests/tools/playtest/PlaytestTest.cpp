/*
 * Runs the built playtest program on short scripts, each in a process of its own, and judges it by
 * exit status, printed output and log. Play builds the command line and pipes the script in; Pass
 * adds that the run must succeed and returns what was printed; AuditOf turns the log of an audit
 * into a list of faults. The tests share no state but the test's own folder, where scripts leave
 * pictures and where extra content has to be written before the run that loads it.
 */
#include "ProgramTest.h"

#include "engine/render/pictures/Png.h"

#include <sstream>

using testing::HasSubstr;

class Playtest : public ProgramTest {
protected:
    // The final "-" makes the program read its script from standard input, which Run fills from
    // the script argument. The options go before it, so a test can add a second --content to the
    // one given here.
    Outcome Play(std::string_view scene, std::string_view script, std::string_view options = "") const {
        const std::string content = App::ExecutableFolder() / "test-content";
        return Run(fmt::format("playtest --content '{}' --scene {} {} -", content, scene, options), script);
    }

    // Answers what the script printed.
    std::string Pass(std::string_view scene, std::string_view script, std::string_view options = "") const {
        const Outcome outcome = Play(scene, script, options);
        EXPECT_EQ(outcome.status, 0) << outcome.log;
        return outcome.output;
    }

    // What an audit finds in the blueprint shown alone, in order, with the stage's part of each path left out. A run
    // that fails for anything else fails the test, so that a blueprint that cannot be shown does not pass as faultless.
    std::vector<std::string> AuditOf(std::string_view blueprint) const {
        const std::string_view found = "line 2: the game logged an error: Audit: PlaytestStage/PlaytestCanvas/";
        const Outcome outcome = Play("PathScene", fmt::format("show Playtest/{}\naudit", blueprint));
        std::istringstream log(outcome.log);
        std::vector<std::string> faults;
        for (std::string line; std::getline(log, line);)
            if (const std::size_t at = line.find(found); at != std::string::npos)
                faults.push_back(line.substr(at + found.size()));
        // An error that is no audit fault still gives status 1, and with an empty list that
        // differs from the 0 expected here.
        EXPECT_EQ(outcome.status, faults.empty() ? 0 : 1) << outcome.log;
        return faults;
    }
};

TEST_F(Playtest, PathsLeadToTheNodeThatAPlayerSees) {
    // Shelf counts 3 children, #0 to #2, which is why #3 is gone. A line break inside a text is
    // printed as a backslash and an n, so each text stays on one line of output, while quotes are
    // printed as they are.
    EXPECT_EQ(Pass("PathScene", R"(
        # The first name is the one drawn last; further ones are the shallowest, then the earliest.
        expect text Title "in front"
        expect text Twin later
        expect text Shelf/Item shallow
        expect text Shelf/#0/Item deep
        expect text Shelf/#2 "two\n\"lines\""
        expect gone Shelf/#3
        expect gone Faded
        expect gone Off
        expect shown Box
        print count Shelf
        print text Shelf/#2
        print scene)"),
              "3\ntwo\\n\"lines\"\nPathScene\n");
}

TEST_F(Playtest, ALineThatDoesNotHoldIsNamedWithWhatWasFound) {
    const std::pair<const char*, const char*> cases[] = {
        {"expect scene MainScene", "the scene is TouchScene"},
        {"until shown List/Nobody", "after 60 s no node \"Nobody\" is shown below TouchScene/List"},
        {"within 90 gone Lid", "after 90 s TouchScene/Lid is shown"},
        {"expect gone Lid", "TouchScene/Lid is shown"},
        {"expect text Lid open", "has no text"},
        {"expect setting Coin 0", "the setting is \"\""},
        {"expect file Flower.txt", "there is no file"},
        {"tap Covered", "reaches TouchScene/Lid"},
        {"jump", "there is no command \"jump\""},
        {"focus away", "focus off | focus on"},
        {"wait soon", "not a number of seconds"},
        {"print text \"Lid", "not closed"},
    };
    for (const auto& [line, found] : cases) {
        const Outcome outcome = Play("TouchScene", fmt::format("# A comment.\n\n{}\nprint scene\n", line));
        EXPECT_EQ(outcome.status, 1) << line;
        EXPECT_THAT(outcome.log, testing::AllOf(HasSubstr("line 3"), HasSubstr(found)));
        EXPECT_EQ(outcome.output, "");
    }
    // A script that cannot be found is a failed run, status 1; an option with a bad value is wrong
    // usage, status 2.
    EXPECT_EQ(Run("playtest no-such-script").status, 1);
    EXPECT_EQ(Run("playtest --clock noon -").status, 2);
}

TEST_F(Playtest, ALoggedErrorFailsTheRunUnlessAllowed) {
    Files::Write(InFolder("more/test/Faulty.xml"), R"(<node name="Faulty"><Image sprite="no_such_picture"/></node>)");
    for (const std::string ending : {"quit", "kill"}) {
        // Allowing "other" does not cover this error, because the allowed words have to occur in
        // the message. The run must fail whichever way the script ends it.
        const Outcome outcome = Play("TouchScene", "allow-error other\nshow Faulty\n" + ending, "--content more");
        EXPECT_EQ(outcome.status, 1);
        EXPECT_THAT(outcome.log, HasSubstr("line 2: the game logged an error"));
        // The unknown command "jump" would fail the run if it were read, so passing also shows
        // that nothing after quit or kill is carried out.
        Pass("TouchScene", "allow-error no_such_picture\nshow Faulty\n" + ending + "\njump", "--content more");
    }
}

TEST_F(Playtest, TapsGoThroughTheHitTestInWindowsOfAnyShape) {
    // A tap on a node that something else covers fails the script, but try-tap lets it go on, even
    // for a node that does not exist. The last line then checks that the covered node got no
    // click.
    const char* const script = R"(
        expect gone Corner/Mark
        tap Corner
        expect shown Corner/Mark
        tap Peeping
        expect shown Peeping/Mark
        try-tap Covered
        try-tap Nobody
        expect gone Covered/Mark)";
    Pass("TouchScene", script);
    Pass("TouchScene", script, "--size 1280x720");
    Pass("TouchScene", "tap 0.05,0.02\nexpect shown Corner/Mark");
    // Bare numbers are fractions of the window, not of the scene. In the wide window 0.05 across
    // misses Corner, which the tap at 0.3 reaches.
    Pass("TouchScene", "tap 0.05,0.02\nexpect gone Corner/Mark\ntap 0.3,0.02\nexpect shown Corner/Mark",
         "--size 1280x720");
}

TEST_F(Playtest, ATapScrollsToItsNodeAndClicksNothingOnTheWay) {
    Pass("TouchScene", R"(
        tap Last
        expect shown Last/Mark
        expect gone First/Mark
        expect gone Middle/Mark
        try-tap First
        expect shown First/Mark
        expect shown Last/Mark)");
}

TEST_F(Playtest, AnAuditNamesEveryFaultAndNothingElse) {
    // The two audits are on separate lines, so the line number in the log tells which of them
    // found a fault.
    const Outcome outcome = Play("AuditScene", "audit\naudit-texts Fine @5301 @6003-@6004", "--size 1280x720");
    EXPECT_EQ(outcome.status, 1);
    const char* const faults[] = {
        "line 1: the game logged an error: Audit: AuditScene/Key shows a key",
        "Spilling leaves its box",
        "Shrunk is too small to read",
        "Scaled is too small to read at 16 units",
        "Astray leaves the screen",
        "Small is too small to press at 200x80 units",
        "Outside is off the screen",
        "Covered is covered by AuditScene/Lid",
        "line 2: the game logged an error: Audit: AuditScene/Fine",
    };
    for (const char* fault : faults)
        EXPECT_THAT(outcome.log, HasSubstr(fault));
    // These nodes and this text are in order, and an audit that named one would be raising a false
    // alarm.
    EXPECT_THAT(outcome.log, testing::Not(testing::ContainsRegex("Behind|Peeping|FarDown|PutAway|\"Yes\"")));

    Files::Write(InFolder("more/test/Rune.xml"), R"(<node name="Rune"><Text text="&#x16A0;"/></node>)");
    EXPECT_THAT(Play("PathScene", "show Rune\naudit", "--content more").log, HasSubstr("has no glyph for U+16A0"));
}

TEST_F(Playtest, AToastCoversTheButtonsUnderItButNotThoseBesideIt) {
    // Only the front of the message is cut off by AuditOf, so the second path keeps its stage
    // part.
    EXPECT_THAT(AuditOf("Toasted"),
                testing::ElementsAre("Toasted/Under is covered by PlaytestStage/PlaytestCanvas/Toasted/Toast"));
}

TEST_F(Playtest, TermsAtRestShowWholeLinesClearOfTheArrowOverTheirWindow) {
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"CutTerms",
         {"CutTerms/Window/Content/Text has a line cut by the edge of PlaytestStage/PlaytestCanvas/CutTerms/Window"}},
        {"CoveredTerms",
         {"CoveredTerms/Window/Content/Text has a line under PlaytestStage/PlaytestCanvas/CoveredTerms/More"}},
        {"Terms", {}},
    };
    // The whole list is compared, so a further fault fails the test too, and Terms must have none.
    for (const auto& [blueprint, faults] : cases)
        EXPECT_EQ(AuditOf(blueprint), faults) << blueprint;
}

TEST_F(Playtest, AButtonsLabelShrinksNoSmallerThan28UnitsThoughABadgeMay) {
    EXPECT_THAT(
        AuditOf("Labels"),
        testing::ElementsAre(R"(Labels/Squeezed/Label is a button's label shrunk to 21 units: "Plant every seed")"));
}

TEST_F(Playtest, AWrappedTextLeavesNoCharacterAloneOnItsLastLine) {
    EXPECT_THAT(
        AuditOf("Wrapped"),
        testing::ElementsAre(R"(Wrapped/Alone leaves one character alone on its last line: "来转幸运转盘吧！")"));
}

TEST_F(Playtest, AWideWindowsBarsMustCarryOnABackdropThatTheyCanDraw) {
    const std::pair<const char*, bool> cases[] = {
        {"", true}, {"show Playtest/TouchableBackdrop", true}, {"show Playtest/Backdrop", false}};
    for (const auto& [show, isFlat] : cases) {
        // With nothing to show, the script begins with an empty line and the audit sees the scene
        // as it starts.
        const Outcome outcome = Play("PathScene", fmt::format("{}\naudit", show), "--size 1280x720");
        EXPECT_EQ(outcome.log.find("The window's bars are flat") != std::string::npos, isFlat) << show << outcome.log;
    }
    // A window of 720x1280 must bring no word about bars at all.
    EXPECT_THAT(Play("PathScene", "audit", "--size 720x1280").log, testing::Not(HasSubstr("bars")));
}

TEST_F(Playtest, ADragMovesAList) {
    const std::string before = Pass("TouchScene", "print tree First");
    // Both runs start afresh from the same scene, so the drag is the only thing that can have
    // moved First.
    EXPECT_NE(Pass("TouchScene", "drag List 0.5,0.1\nprint tree First"), before);
}

TEST_F(Playtest, TheMonkeyRepeatsItselfAndNoticesADeadEnd) {
    // The tree printed at the end stands for all that the monkey did: the same seed must give the
    // same text, and another seed a different one.
    const char* const script = "monkey 150\nprint tree";
    const std::string first = Pass("TouchScene", script, "--seed 7");
    EXPECT_EQ(Pass("TouchScene", script, "--seed 7"), first);
    EXPECT_NE(Pass("TouchScene", script, "--seed 8"), first);

    const Outcome stuck = Play("PathScene", "monkey 1000");
    EXPECT_EQ(stuck.status, 1);
    EXPECT_THAT(stuck.log, HasSubstr("nothing has been touchable for 30 s"));
}

TEST_F(Playtest, PicturesShowTheWindowAndTakeNoGameTime) {
    const std::string stats = Pass("TouchScene", R"(
        wait 0.5
        shot shots/window.png
        stats
        show Playtest/Switch #0000FF
        shot stage.png
        strip strip.png 3 1 Switch)",
                                   "--size 384x640");
    // Half a second at 60 frames a second is 30 frames, so the shot taken between wait and stats
    // has added none. The pattern must match the whole output, and draw calls, nodes and memory
    // may not be 0.
    EXPECT_THAT(stats, testing::MatchesRegex("frames=30 p50_ms=[0-9.]+ p99_ms=[0-9.]+ max_ms=[0-9.]+ "
                                             "draw_calls=[1-9][0-9]* nodes=[1-9][0-9]* rss_mb=[1-9][0-9]*\n"));
    constexpr Pixel kRose{0xFF, 0x8F, 0xB1, 0xFF};
    constexpr Pixel kGreen{0, 0xFF, 0, 0xFF};
    constexpr Pixel kBlue{0, 0, 0xFF, 0xFF};

    const Bitmap window = Png::Read(InFolder("shots/window.png")).value();
    EXPECT_EQ(window.Size(), IVec2(384, 640));
    EXPECT_EQ(window.At(5, 5), kRose);
    EXPECT_EQ(window.At(5, 635), kGreen);

    const Bitmap stage = Png::Read(InFolder("stage.png")).value();
    // The corner has the colour given to show, and the middle of the 384x640 window, at 192,320,
    // has the shown picture's.
    EXPECT_EQ(stage.At(5, 5), kBlue);
    EXPECT_EQ(stage.At(192, 320), kRose);

    const Bitmap strip = Png::Read(InFolder("strip.png")).value();
    // The whole window would be 640 high, so the strip holds just the part around the node.
    EXPECT_LT(strip.Height(), 100);
    // The odd sixths are the middles of three equal frames side by side: in a strip 300 wide, 50,
    // 150 and 250.
    for (const int sixth : {1, 3, 5})
        EXPECT_EQ(strip.At(strip.Width() * sixth / 6, strip.Height() / 2), kRose);
}

TEST_F(Playtest, StageCommandsReachTheActorsAnimatorAndSkeleton) {
    // Flag is checked before the trigger, after it and after the state is set, so that each
    // command is seen to have worked. The wait lets the skeleton's movement carry Hand to the
    // place printed.
    EXPECT_EQ(Pass("TouchScene", R"(
        show Playtest/Actor
        expect gone Flag
        trigger Actor Hello
        until shown Flag
        state Actor Rest
        expect gone Flag
        skin Actor plain
        play Actor reach
        wait 2
        print tree Hand)"),
              "Hand 0x0 at 1.000,0.500\n");
}
