/*
 * Opens the info panel for one object after another and checks its tabs, labels, stat rows, gene
 * icons, slides, scrolling and title, then the battle variant. A test first sets up the world,
 * because the panel reads the selection, the saved tab and the screen metrics as it opens. It then
 * lets frames pass, since the frames slide in over a fraction of a second, and reads the elements
 * by their path. Changes made later reach an open panel through a posted message or a touch.
 * Memory collection is tied to the slide, so its trace lines are checked along with the positions.
 */
#include "menus/host/InfoPanels.h"
#include "support/ScreenTest.h"

#include <algorithm>

namespace {

class ObjectInfoTest : public ScreenTest {
protected:
    // Opens the panel as the island screen does, from the object's own context.
    Element openFor(std::string_view object, std::string_view popup = "object_info")
    {
        // Each call starts the screen anew, which lets a loop open one panel after another. What a
        // test wants the panel to see in the world has to be set before this call.
        start();
        select(object);
        return open(popup);
    }

    long count(std::string_view line)
    {
        // A trace query also finds longer lines that contain more than the text asked for, as
        // "memory" finds "memory step 20". Only lines equal to the whole text are counted here.
        const std::vector<std::string> lines = trace(line);
        return std::count(lines.begin(), lines.end(), std::string(line));
    }

    // Where the info frame rests when fully open. The offset starts at 0 and runs to this negative
    // value, so a smaller number means further open.
    double infoFrameEndX() { return -300 * world.metrics.windowScaleX; }
};

// Views are numbered 0 for the bio, 1 for the stats and 2 for the likes. A saved tab that cannot
// show gives way to the bio, and the bio is then saved in its place. The battle panel is the
// exception: it opens on the bio but leaves the saved Stats untouched.
TEST_F(ObjectInfoTest, APanelOpensOnTheSavedTabWhereThatTabCanShow)
{
    constexpr EntityId puffling{101};
    const struct {
        std::string_view object, popup;
        InfoTab saved;
        bool hasLikes, likesHidden;
        int view;
        InfoTab savedAfter;
    } cases[] = {
        {"mossback", "object_info", InfoTab::Likes, false, false, 0, InfoTab::Bio},
        {"mossback", "object_info", InfoTab::Likes, true, true, 0, InfoTab::Bio},
        {"mossback", "object_info", InfoTab::Likes, true, false, 2, InfoTab::Likes},
        // The nexus info's layout has no likes tab.
        {"mossback", "object_info_nexus", InfoTab::Likes, true, false, 0, InfoTab::Bio},
        {"mossback", "object_info", InfoTab::Stats, false, false, 1, InfoTab::Stats},
        {"bakery", "object_info", InfoTab::Stats, false, false, 0, InfoTab::Bio},
        {"mossback", "battle_object_info", InfoTab::Stats, false, false, 0, InfoTab::Stats},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(std::string(expected.object) + " in " + std::string(expected.popup));
        world.infoTab = expected.saved;
        // Written in every row, with an empty list where there are no likes, so that the likes of
        // an earlier row cannot carry over.
        world.monsterTypes[MonsterTypeId{2}].likes =
            expected.hasLikes ? std::vector{puffling} : std::vector<EntityId>{};
        world.monster("mossback").likesHidden = expected.likesHidden;
        const Element panel = openFor(expected.object, expected.popup);
        // Longer than the slide-in, so the panel is at rest before its tabs are tapped.
        wait(0.5);

        EXPECT_EQ(panel.getInt("currentView"), expected.view);
        EXPECT_EQ(world.infoTab, expected.savedAfter);
        // The bio swipes only while it shows.
        EXPECT_EQ(shown("InfoContent/Text"), expected.view == 0);
        EXPECT_EQ(at("InfoFrame/Touch").isEnabled(), expected.view == 0);
        // The stat entries need not exist while another tab shows, so find guards the question
        // whether one is visible.
        EXPECT_EQ(find("StatsList/statEntry1") && shown("StatsList/statEntry1/Value"), expected.view == 1);
        EXPECT_EQ(canTap("StatsButton"), expected.view != 1);
        // These bios fit their box, so there is nothing to scroll on any tab, nor on a return to the bio.
        EXPECT_EQ(at("InfoFrame").getFloat("scrollSize"), 0);
        EXPECT_FALSE(shown("ScrollBar/Sprite") || shown("ScrollMarker/Marker"));
        // From the bio, the stats are visited first, so that the tap below is a real return. From
        // another tab the bio is one tap away already.
        if (expected.view == 0)
            tap("StatsButton");
        tap("BioButton");
        EXPECT_FALSE(shown("ScrollBar/Sprite") || shown("ScrollMarker/Marker"));
    }
}

// Every label shrinks to fit; the bio and countdown labels by the small factor, the stats label by its layout's.
TEST_F(ObjectInfoTest, TheLabelsShrinkToFitByTheirOwnFactors)
{
    openFor("mossback");
    for (const std::string_view label :
         {"TimeRemainingText/AvailableUntil", "TimeRemainingText/TimerText", "BioButton/Label", "StatsButton/Label"}) {
        SCOPED_TRACE(label);
        EXPECT_EQ(at(label).getInt("autoScale"), 1);
        if (label == "StatsButton/Label")
            EXPECT_FALSE(at(label).has("autoScaleFactor"));
        else
            EXPECT_EQ(at(label).getFloat("autoScaleFactor"), 0.01);
    }
}

TEST_F(ObjectInfoTest, ATabButtonSwitchesWhereverTheTouchEnds)
{
    // The likes have to be there before the panel opens, or it would offer no likes tab to switch
    // to.
    world.monsterTypes[MonsterTypeId{2}].likes = {EntityId{101}};
    const Element panel = openFor("mossback");
    wait(0.5);

    // The drag ends 200 points away from the button, and the switch happens all the same: no
    // release on the button is needed.
    drag("LikesButton", {0, 200});
    EXPECT_EQ(panel.getInt("currentView"), 2);
    EXPECT_TRUE(shown("InfoLikes/likeEntry0/Text"));
    EXPECT_FALSE(canTap("LikesButton"));
    EXPECT_EQ(world.infoTab, InfoTab::Likes);

    // A likes button without its face is left as it is.
    at("LikesButton/UpSprite").setVisible(false);
    tap("BioButton");
    EXPECT_FALSE(shown("InfoLikes/likeEntry0/Text"));
    EXPECT_FALSE(canTap("BioButton"));
    // The touch was switched off when the likes became the current tab. Leaving the tab would
    // normally switch it on again, but without the visible face it stays off.
    EXPECT_FALSE(at("LikesButton/Touch").isEnabled());
}

// The rows of a monster that changes are refreshed where they stand, and keep their look.
TEST_F(ObjectInfoTest, AMonsterUpdateRefreshesTheStatRowsInPlace)
{
    world.infoTab = InfoTab::Stats;
    openFor("mossback");
    wait(0.5);
    // Both elements are fetched once and kept across the update. Reading the new text through the
    // old handle shows that the row was refreshed and not replaced.
    const Element list = at("StatsList");
    const Element level = list["statEntry3"];
    EXPECT_EQ(level["Value"].getString("text"), "5");

    world.monster("mossback").level = 6;
    // The message only says which monster has changed, while the new level is read from the world.
    // That is why the world is altered first.
    post(msg::MsgMonsterUpdated{world.object("mossback").monster});
    EXPECT_EQ(level["Value"].getString("text"), "6");
    // Rows appended by mistake would raise the number of children above NumStats.
    EXPECT_EQ(list.children().size(), static_cast<std::size_t>(list.getInt("NumStats")));
    EXPECT_TRUE(shown("StatsList/statEntry3/Value"));
}

TEST_F(ObjectInfoTest, AMonsterShowsItsGenesAndACastleWithAMonsterOnlyFire)
{
    world.addMonster("fernwing", MonsterTypeId{5}, "MONSTER");
    world.addStructure("castle", EntityKind::Castle, "CASTLE");
    world.addStructure("CASTLE_MONSTER_N", EntityKind::Castle, "CASTLE");
    // Only the first row spells out the tuple; the bare braces after it are converted to the same
    // type. The two castles share kind and context, so the name alone makes the difference between
    // no icon and one.
    for (const auto& [object, icons, first] : {std::tuple{"fernwing", 2, "gene_air"},
                                               {"castle", 0, ""},
                                               {"CASTLE_MONSTER_N", 1, "gene_fire"},
                                               {"bakery", 0, ""}}) {
        SCOPED_TRACE(object);
        openFor(object);
        const Element frame = at("ImageFrame");
        int count = 0;
        // The icons are numbered from 0 without gaps, so the first missing number is also their
        // count.
        while (frame.child({"geneItem", count}))
            ++count;
        EXPECT_EQ(count, icons);
        if (count > 0) {
            const Element icon = frame.child("geneItem0");
            EXPECT_EQ(icon.getString("Layer"), "PopUps");
            EXPECT_EQ(icon.priority(), -4);
            EXPECT_NEAR(icon.y() + icon.height() / 2, frame.rect().bottom() - 4 * world.metrics.menuScaleY, 1e-9);
            EXPECT_EQ(icon.getString("SpriteName"), first);
        }
    }
}

TEST_F(ObjectInfoTest, BothFramesSlideInWhileTheMemoryIsCollectedByHand)
{
    // The two scales differ so that a mix-up of the axes shows in the clip rectangle below.
    world.metrics.deviceScaleX = 2;
    world.metrics.deviceScaleY = 3;
    openFor("mossback");
    // The collector is stopped as soon as the panel opens, before a frame has run. The animation
    // stays hidden until the first frame.
    EXPECT_TRUE(traced({"memory stop"}));
    EXPECT_FALSE(at("Animation/Sprite").isVisible());
    EXPECT_EQ(at("InfoFrame").offset().x, 0);

    frame();
    EXPECT_TRUE(at("Animation/Sprite").isVisible());
    EXPECT_TRUE(traced({"memory step 20"}));
    EXPECT_FALSE(traced({"memory restart"}));
    const Rect top = at("FadeSprite/Sprite").rect();
    const Rect bottom = at("BotFadeSprite/Sprite").rect();
    // The clip reaches from the top of the upper fade to the bottom of the lower one, in device
    // pixels. With those edges at 10 and 110, it would start at 10 * 3 = 30 and be (110 - 10) * 3
    // = 300 high.
    EXPECT_EQ(engine().stage.layerClip("Clipping"),
              (Rect{top.x * 2, top.y * 3, top.width * 2, (bottom.bottom() - top.y) * 3}));

    wait(0.3);
    EXPECT_EQ(at("InfoFrame").offset().x, infoFrameEndX());
    EXPECT_EQ(at("ImageFrame").offset().x, -160 * world.metrics.windowScaleX);
    // The end of the slide makes up for the small steps: one full collection, and then the
    // collector runs by itself again.
    EXPECT_TRUE(traced({"memory collect", "memory restart"}));

    // At rest nothing moves, and nothing is collected by hand.
    clearTrace();
    frame();
    EXPECT_THAT(trace("memory"), IsEmpty());
}

TEST_F(ObjectInfoTest, ACloseDuringTheSlideInSlidesOutFromTheOpenEndAndReturns)
{
    // Opened by the bar's own button instead of openFor, since the close must find its way back to
    // MONSTER.
    start();
    select("mossback");
    tap("btn_info");
    frame();
    const double early = at("InfoFrame").offset().x;

    close();
    EXPECT_TRUE(traced({"bar hidden"}));
    frame();
    // The slide-in had barely begun, yet after one frame of closing the frame stands further open
    // than before. The way out starts at the open end, not at the place where the slide was broken
    // off.
    EXPECT_LT(at("InfoFrame").offset().x, early);
    EXPECT_GT(at("InfoFrame").offset().x, infoFrameEndX());
    // The image frame too goes back one frame's share of its way from its open end, wherever it stood.
    const double imageStart = 30 * world.metrics.hudScale;
    const double imageEnd = -160 * world.metrics.windowScaleX;
    // The way back is linear and takes 0.25 seconds. With both scales at 1 and a frame of 0.025
    // seconds, a tenth of the 190 points is covered, which gives -160 + 19 = -141.
    EXPECT_NEAR(at("ImageFrame").offset().x, imageEnd + (imageStart - imageEnd) * frameSeconds / 0.25, 1e-6);

    // The object may be sold while its panel closes. A second request starts the way out again.
    world.selected.clear();
    // After 0.2 of the 0.25 seconds the panel is nearly out. The second close throws it back to
    // the open end, so the offset drops below this value again.
    wait(0.2);
    const double halfway = at("InfoFrame").offset().x;
    close();
    frame();
    EXPECT_LT(at("InfoFrame").offset().x, halfway);

    wait(1);
    EXPECT_FALSE(find("object_info"));
    EXPECT_EQ(context(), "MONSTER");
    // One broken slide-in and two starts of the way out still give a single collection, a single
    // restart and a single removal.
    EXPECT_EQ(count("memory collect"), 1);
    EXPECT_EQ(count("memory restart"), 1);
    EXPECT_EQ(count("remove object_info"), 1);
}

TEST_F(ObjectInfoTest, APanelThatIsDestroyedEarlyStillLetsTheCollectorRun)
{
    openFor("mossback");
    // Removed without a single frame, so neither slide can end and restart the collector. The
    // removal itself has to do it, or memory would stay uncollected after the panel has gone.
    act([&] { engine().popups.removeTop(); });
    EXPECT_TRUE(traced({"memory collect", "memory restart"}));
    EXPECT_TRUE(world.collectingMemory);
}

TEST_F(ObjectInfoTest, OnlyAMonsterThatFitsNowhereMovesBothFramesUp)
{
    // Three sizes that separate the conditions: 300 by 260 is both too wide and too tall, and each
    // of the others is only one of the two. The bakery in the large panel shows that the object
    // must be a monster as well.
    addLayouts(R"(
        <Popup name="wide_tall" template="template_object_info" script="ObjectInfo"><Element name="InfoFrame" width="300" height="260"/></Popup>
        <Popup name="wide_short" template="template_object_info" script="ObjectInfo"><Element name="InfoFrame" width="300" height="150"/></Popup>
        <Popup name="narrow_tall" template="template_object_info" script="ObjectInfo"><Element name="InfoFrame" width="200" height="260"/></Popup>)");
    world.metrics.deviceMarginY = 10;
    // The ordinary position is 1.1 times the device margin upwards, here -11.
    const double usual = -1.1 * 10;
    for (const auto& [object, popup, moved] : {std::tuple{"mossback", "wide_tall", true},
                                               {"mossback", "wide_short", false},
                                               {"mossback", "narrow_tall", false},
                                               {"bakery", "wide_tall", false}}) {
        SCOPED_TRACE(std::string(object) + " in " + popup);
        openFor(object, popup);
        wait(0.5);
        const double space = world.metrics.screenHeight - 2 * engine().contexts.barHeight();
        const double height = at("InfoFrame").height();
        // A moved frame goes up by half of what exceeds the space between the bars, less the
        // margin. At a height of 260 and a space of 200, that is -(60 / 2) + 10 = -20 instead of
        // -11.
        const double expected = moved ? -(height - space) / 2 + 10 : usual;
        EXPECT_NEAR(at("InfoFrame").offset().y, expected, 1e-9);
        EXPECT_NEAR(at("ImageFrame").offset().y, expected, 1e-9);
    }
}

TEST_F(ObjectInfoTest, TheMarkerScrollsTheBioAndTheTextFollowsTheSwiper)
{
    // This world's bio is longer than its box. With the usual one scrollSize is 0 and there would
    // be nothing to drag.
    world = soulLinkedWorld();
    openFor("mossback");
    wait(0.5);

    const Element bar = at("ScrollBar");
    const Element marker = at("ScrollMarker");
    const double bookend = marker.getInt("originalYOffset");
    // The marker's travel: the bar's height without a bookend at either end and without the marker
    // itself.
    const double track = bar.height() - 2 * bookend - marker.height();
    const double size = at("InfoFrame").getFloat("scrollSize");
    // Stops the test here, because with a size of 0 the comparisons below would say nothing about
    // scrolling.
    ASSERT_GT(size, 0);
    EXPECT_NEAR(size, at("InfoContent/Text").height() - at("InfoContent").height(), 1e-9);

    // Drags at the height y, lets a frame pass so that the text can follow, and returns the
    // swiper's offset. This runs from 0 at the top to -size at the bottom.
    const auto dragTo = [&](double y) {
        act([&] { at("ScrollMarker/Touch").run("onTouchDrag", Touch{.position = {marker.x(), y}}); });
        frame();
        return host().components.scrollOffset(at("InfoFrame/Swiper").id());
    };
    EXPECT_EQ(dragTo(bar.y() + 2 * bookend), 0);
    // Five points beyond the end of the track change nothing: the offset stops at -size and the
    // marker at bookend + track.
    EXPECT_EQ(dragTo(bar.y() + 2 * bookend + track + 5), -size);
    EXPECT_EQ(at("InfoContent/Text").offset().y, -size);
    EXPECT_EQ(marker.getInt("yOffset"), static_cast<int>(bookend + track));

    // The middle of the track scrolls half the size. With a bookend of 5 and a track of 80, the
    // touch lies 50 below the bar's top and the marker's offset is 50 - 5 = 45.
    const double touch = bar.y() + 2 * bookend + track / 2;
    EXPECT_NEAR(dragTo(touch), -size / 2, 1e-9);
    EXPECT_EQ(marker.getInt("yOffset"), static_cast<int>(touch - bar.y() - bookend));
}

TEST_F(ObjectInfoTest, TheTitleAsksAMonsterForItsNameAndShowsTheNewOne)
{
    world = soulLinkedWorld();
    openFor("mossback");
    wait(0.5);
    // The player's name stands as it was typed, in the title and in the bio.
    EXPECT_EQ(at("ImageTitle/Text").getString("text"), "XXX the Mossy");
    EXPECT_THAT(at("InfoContent/Text").getString("text"), testing::HasSubstr("When XXX the Mossy is happy"));

    tap("ImageTitle");
    EXPECT_TRUE(traced({"request askForName MONSTER_NAME Name your monster XXX the Mossy 16"}));
    EXPECT_EQ(at("ImageTitle/Sprite").color(), color::white);

    world.monster("mossback").name = "Moss";
    // The name in the world has changed already, but a message about another monster must not
    // refresh this title.
    post(msg::MsgRequestNameMonster{world.object("drizzle").monster});
    EXPECT_EQ(at("ImageTitle/Text").getString("text"), "XXX the Mossy");
    post(msg::MsgRequestNameMonster{world.object("mossback").monster});
    EXPECT_EQ(at("ImageTitle/Text").getString("text"), "Moss");
    // The flag must hold for the new name too, so that it is shown as typed and not looked up for
    // translation.
    EXPECT_EQ(at("ImageTitle/Text").getInt("noTranslate"), 1);

    // A structure has no name to ask for, so a tap on the same title sends no request.
    openFor("bakery");
    wait(0.5);
    clearTrace();
    tap("ImageTitle");
    EXPECT_THAT(trace("request askForName"), IsEmpty());
}

TEST_F(ObjectInfoTest, TheBattlePanelShowsItsMovesAndBearsAnEmptySelection)
{
    const Element panel = openFor("mossback", "battle_object_info");
    EXPECT_TRUE(traced({"log Refresh Current View: 0", "log Show Bio"}));
    wait(0.5);
    // The battle panel has a fixed height of its own and does not use the margin rule of the other
    // panels.
    EXPECT_NEAR(at("InfoFrame").offset().y, -26 * world.metrics.menuScaleY, 1e-9);
    // Spans the buttons from the left edge of the first to the right edge of the last. Only x and
    // width count; the middle of the row must meet the middle of the frame.
    const Rect row{at("BioButton").x(), 0, at("MovesButton").rect().right() - at("BioButton").x(), 0};
    EXPECT_NEAR(row.x + row.width / 2, at("InfoFrame").x() + at("InfoFrame").width() / 2, 1e-9);

    tap("MovesButton");
    // In this panel view 2 is the moves, where the ordinary panel has the likes.
    EXPECT_EQ(panel.getInt("currentView"), 2);
    EXPECT_TRUE(shown("MovesList/Text"));
    tap("StatsButton");
    EXPECT_TRUE(traced({"log Refresh Current View: 1"}));
    EXPECT_FALSE(shown("MovesList/Text"));
    EXPECT_TRUE(canTap("MovesButton"));

    // The panel's own rule for the animation, which also holds while nothing is selected.
    world.addMonster("box", MonsterTypeId{2}, "MONSTER").box.state = BoxState::Active;
    const double sx = world.metrics.menuScaleX;
    const double usualDrop = 15 * world.metrics.hudScale;
    // Both monsters are of type 2 and share one animation file; the box state picks the animation
    // and its scale. With all screen scales at 1, the box is 44 * 0.3 = 13.2 wide and sits at 6.6
    // and 6.6 + 3.3 = 9.9. Mossback is 33 wide and sits at 16.5 and 16.5 + 15 = 31.5.
    for (const auto& [object, animation, scale, quarterDrop] :
         {std::tuple{"box", "Activate", 0.3, true}, {"mossback", "Store", 0.75, false}}) {
        SCOPED_TRACE(object);
        openFor(object, "battle_object_info");
        const Element image = at("Animation");
        const double width = 44 * world.metrics.hudScale * scale * sx; // the layout draws an animation 44 points wide
        EXPECT_EQ(image["Sprite"].getString("animationName"), "xml_bin/monster_B.bin");
        EXPECT_EQ(image["Sprite"].getString("animation"), animation);
        EXPECT_NEAR(image.offset().x, width / 2, 1e-9);
        EXPECT_NEAR(image.offset().y, width / 2 + (quarterDrop ? width / 4 : usualDrop), 1e-9);
    }

    // openFor would select an object, so the panel is opened directly after the selection has been
    // cleared.
    start();
    world.selected.clear();
    open("battle_object_info");
    wait(0.1);
    // With no object there is no animation to load, and the sprite stays hidden even after the
    // frames that would otherwise reveal it. Its layer is set regardless.
    EXPECT_FALSE(at("Animation/Sprite").has("animationName"));
    EXPECT_FALSE(at("Animation/Sprite").isVisible());
    EXPECT_EQ(at("Animation/Sprite").getString("layer"), "PopUps");
}

} // namespace
