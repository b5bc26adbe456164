/*
 * Checks how a row of icons follows the active buffs and themes, and how the row hands its
 * visibility, alpha, colour and clip to the icons. A test sets up the world, opens a row from its
 * template and then runs the row's handlers by name. The set of icons changes when the row is
 * populated, while an open icon's tooltip text keeps following the world. One table test puts the
 * gene row through the same verbs, since both rows must treat their icons alike.
 */
#include "menus/gamedata/BuffWidget.h"
#include "menus/gamedata/Genes.h"

#include "support/ScreenTest.h"

namespace {

class BuffWidgetTest : public ScreenTest {
protected:
    // Themes can contribute entries too, so without them the icon counts depend on the buffs that
    // a test activates.
    BuffWidgetTest() { world.themes.clear(); }

    Element openRow()
    {
        return openLayout(R"(<Element name="Row" template="template_buff_row" x="40" y="60"/>)")["Row"];
    }
    void activate(BuffKind kind, double seconds = 600) { world.buffs[kind] = {.active = true, .secondsLeft = seconds}; }
    std::string tooltip() { return at("Row/entry0/Tooltip/Text").getString("text"); }
    void run(Element row, Name handler)
    {
        act([&] { row.run(handler); });
    }
};

TEST_F(BuffWidgetTest, ActiveBuffsStandInTableOrderUntilTheNextPopulation)
{
    // The buffs are switched on in another order than the one expected below, so the row cannot be
    // passing on the order of activation.
    activate(BuffKind::WelcomeBack);
    activate(BuffKind::NurseryTimeReduction);
    activate(BuffKind::BakingTimeReduction);
    // Time left is not enough: a buff that is not active gets no icon.
    world.buffs[BuffKind::BreedingTimeReduction] = {.active = false, .secondsLeft = 600};
    const Element row = openRow();

    const double width = row["entry0"].width();
    const double step = width + 4 * world.metrics.hudScale;
    ASSERT_GT(width, 0);
    std::vector<std::string> sprites;
    for (const Element icon : row.children()) {
        // The sprite is pushed after this check, so the vector's size is the index of the current
        // icon: the third one must stand two steps from the row's left edge.
        EXPECT_NEAR(icon.x() - row.x(), step * static_cast<double>(sprites.size()), 1e-6);
        EXPECT_EQ(icon["Sprite"].getString("layer"), "MidFrontPopUps");
        sprites.push_back(icon["Sprite"].getString("spriteName"));
    }
    EXPECT_THAT(sprites, ElementsAre("buff_incubreduc.png", "buff_bakingreduc.png", "buff_welcomeback.png"));
    // Three icons span two steps plus one width, because no gap follows the last icon.
    EXPECT_NEAR(row.width(), 2 * step + width, 1e-6);

    world.buffs.clear();
    run(row, "repopulate");
    EXPECT_THAT(row.children(), IsEmpty());
    EXPECT_THAT(row.as<BuffWidget>().buffs, IsEmpty());
    EXPECT_EQ(row.width() + row.height(), 0);
}

TEST_F(BuffWidgetTest, ThemesCountByOwnershipOfferAndModifiers)
{
    // An ordinary theme counts when owned, even without modifiers, but not when merely on offer. A
    // seasonal one needs modifiers text and must be either owned or on offer; an offer also adds
    // its remaining time. An empty expectation means that the theme adds no text.
    const std::pair<Theme, std::string> cases[] = {
        {{.owned = true}, "Island skin\n\n"},
        {{.timedAvailable = true, .modifiersText = "More coins"}, ""},
        {{.seasonal = true, .owned = true}, ""},
        {{.seasonal = true, .modifiersText = "More coins"}, ""},
        {{.seasonal = true, .owned = true, .modifiersText = "More coins"}, "Seasonal skin\n\nMore coins"},
        {{.seasonal = true, .timedAvailable = true, .secondsLeft = 30, .modifiersText = "More coins"},
         "Seasonal skin\n\nMore coins\n\n30s"},
    };
    for (const auto& [theme, expected] : cases) {
        // Each case overwrites the same key, so a single theme exists at a time and the joined
        // descriptions belong to it.
        world.themes[1] = theme;
        world.themes[1].island = 1;
        std::string descriptions;
        for (const BuffEntry* entry : activeBuffs(host()))
            descriptions += entry->description(host());
        EXPECT_EQ(descriptions, expected);
    }
}

TEST_F(BuffWidgetTest, APressShowsATooltipWhoseTimeFollowsTheEvent)
{
    // The waits of 0.3 and 5 seconds leave at most 25.2 of these 30.5, which is why the text below
    // is built from about 25 seconds.
    activate(BuffKind::WelcomeBack, 30.5);
    const Element bubble = openRow()["entry0"]["Tooltip"]["Text"];
    EXPECT_EQ(bubble.getFloat("alpha"), 0);

    tap("Row/entry0");
    wait(0.3);
    EXPECT_GT(bubble.getFloat("alpha"), 0);
    wait(5);
    EXPECT_EQ(bubble.getFloat("alpha"), 0);
    EXPECT_EQ(tooltip(), "Welcome back!\n\n" + host().text.timeLeft(25.1));

    drag("Row/entry0", {300, 0});
    // The icon outlives its buff here, as nothing repopulates the row, and its text must fall to
    // zero time left.
    world.buffs.clear();
    wait(5);
    EXPECT_EQ(bubble.getFloat("alpha"), 0);
    EXPECT_EQ(tooltip(), "Welcome back!\n\n" + host().text.timeLeft(0));
}

TEST_F(BuffWidgetTest, NewIconsTakeTheRowsVisibilityAndAlpha)
{
    // No buff is active yet, so the row opens empty and the later icon can get its state from
    // nowhere but the row.
    const Element row = openRow();
    run(row, "setInvisible");
    row.setAlpha(0.25);
    activate(BuffKind::CostumeChanceIncrease);
    run(row, "populate");
    EXPECT_FALSE(shown("Row/entry0/Sprite") || canTap("Row/entry0"));
    EXPECT_EQ(at("Row/entry0/Sprite").getFloat("alpha"), 0.25);

    run(row, "setVisible");
    run(row, "disable");
    // Disabling greys the icon but does not stop it from taking taps.
    EXPECT_TRUE(shown("Row/entry0/Sprite") && canTap("Row/entry0"));
    EXPECT_EQ(at("Row/entry0/Sprite").color(), color::grey);

    // Without repopulating, a second set of icons stands over the first, under the same names.
    run(row, "populate");
    ASSERT_EQ(row.children().size(), 2u);
    // With equal names a path cannot tell the two icons apart, so they are reached by index.
    EXPECT_EQ(row.children()[0].name(), row.children()[1].name());
}

// Its initialisation, also by hand, starts the row afresh: the post-initialisation that follows populates it again.
TEST_F(BuffWidgetTest, InitialisingTheRowStartsItAfresh)
{
    activate(BuffKind::WelcomeBack);
    const Element row = openRow();
    auto& widget = row.as<BuffWidget>();
    run(row, "setInvisible");
    widget.layer = "Elsewhere";
    // Initialising empties the widget's list and resets its layer, but leaves the old icon element
    // in place. That is why two children stand in the row afterwards, while the list holds one
    // buff.
    run(row, "onInit");
    EXPECT_THAT(widget.buffs, IsEmpty());
    EXPECT_EQ(widget.layer, "MidFrontPopUps");

    run(row, "onPostInit");
    ASSERT_EQ(row.children().size(), 2u);
    // The second child is the new icon. It is visible although the row was hidden earlier, so that
    // state was reset as well.
    const Element fresh = row.children()[1]["Sprite"];
    EXPECT_TRUE(fresh.isVisible());
    EXPECT_EQ(fresh.getString("layer"), "MidFrontPopUps");
    EXPECT_EQ(widget.buffs.size(), 1u);
}

TEST_F(BuffWidgetTest, NewIconsTakeTheRowsClip)
{
    activate(BuffKind::NurseryTimeReduction);
    activate(BuffKind::WelcomeBack);
    const Element row = openRow();
    const Rect first = row["entry0"].rect();
    act([&] {
        // The clip covers the left half of the first icon. That icon still counts as shown, while
        // the second lies wholly outside. The clip is set before repopulating so that the new
        // icons can take it over.
        row.set({{"clipX", first.x}, {"clipY", first.y}, {"clipW", first.width / 2}, {"clipH", first.height}});
        row.run("repopulate");
    });
    EXPECT_TRUE(shown("Row/entry0/Sprite"));
    EXPECT_FALSE(shown("Row/entry1/Sprite"));
}

// Both icon rows carry the same verbs; each runs its own work on the icons, whatever the others do.
TEST_F(BuffWidgetTest, EachVerbOfBothIconRowsDoesItsOwnWork)
{
    enum class Effect { Shows, Hides, TakesAlpha, Whitens, Greys, Clips, AddsASet, ReplacesTheSet };
    // The gene row spells its verbs "show" and "hide", the buff row "Show" and "Hide". A null log
    // means that no message is checked.
    const struct {
        bool buffRow;
        const char* handler;
        Effect effect;
        const char* log = nullptr;
    } cases[] = {
        {false, "show", Effect::Shows},
        {false, "setVisible", Effect::Shows},
        {false, "hide", Effect::Hides},
        {false, "setInvisible", Effect::Hides},
        {false, "update", Effect::TakesAlpha},
        {false, "enable", Effect::Whitens},
        {false, "disable", Effect::Greys},
        {false, "updateClipping", Effect::Clips},
        {false, "populate", Effect::AddsASet},
        {false, "repopulate", Effect::ReplacesTheSet},
        {true, "Show", Effect::Shows, "log == Show Buff Widget"},
        {true, "setVisible", Effect::Shows, "log == Set Buffs Visible"},
        {true, "Hide", Effect::Hides, "log == Hide Buff Widget"},
        {true, "setInvisible", Effect::Hides, "log == Set Buffs Invisible"},
        {true, "update", Effect::TakesAlpha},
        {true, "enable", Effect::Whitens},
        {true, "disable", Effect::Greys},
        {true, "updateClipping", Effect::Clips},
        {true, "populate", Effect::AddsASet},
        {true, "repopulate", Effect::ReplacesTheSet},
    };
    activate(BuffKind::WelcomeBack);
    for (const auto& row : cases) {
        SCOPED_TRACE(std::string(row.buffRow ? "buff row " : "gene row ") + row.handler);
        // Every case starts again with its own row, so that no handler is judged on icons changed
        // by an earlier one.
        start();
        const Element icons =
            row.buffRow ? openRow()
                        : openLayout(R"(<Element name="Row" template="template_gene_row" GeneString="AB"/>)")["Row"];
        const std::size_t count = icons.children().size();
        ASSERT_GT(count, 0u);
        // The icon is first put in the opposite state, or the row given a new value, because a
        // handler that did nothing would otherwise pass.
        if (row.effect == Effect::Shows)
            icons["entry0"]["Sprite"].setVisible(false);
        if (row.effect == Effect::Whitens)
            icons["entry0"]["Sprite"].setColor(color::grey);
        if (row.effect == Effect::TakesAlpha)
            icons.setFloat("alpha", 0.25);
        if (row.effect == Effect::Clips)
            icons.set({{"clipX", -10.0}, {"clipY", -10.0}, {"clipW", 1.0}, {"clipH", 1.0}});
        // Messages logged while the row was opening must not be taken for the handler's own.
        clearTrace();
        run(icons, Name(row.handler));

        const Element sprite = icons["entry0"]["Sprite"];
        // All properties are checked for every verb, so one that also did another's work fails:
        // "hide" must leave alpha at 1, the colour white and the count unchanged.
        EXPECT_EQ(sprite.isVisible(), row.effect != Effect::Hides);
        EXPECT_EQ(sprite.getFloat("alpha"), row.effect == Effect::TakesAlpha ? 0.25 : 1);
        EXPECT_EQ(sprite.color(), row.effect == Effect::Greys ? color::grey : color::white);
        // A clipped icon keeps its visible flag and yet is not shown, which sets clipping apart
        // from hiding.
        EXPECT_EQ(shown("Row/entry0/Sprite"), row.effect != Effect::Hides && row.effect != Effect::Clips);
        EXPECT_EQ(icons.children().size(), row.effect == Effect::AddsASet ? 2 * count : count);
        if (row.log) {
            ASSERT_FALSE(trace("log ==").empty());
            EXPECT_EQ(trace("log ==").front(), row.log);
        }
    }
}

// An icon whose template lacks its script still takes its place, and the row is sized to all of them.
TEST_F(BuffWidgetTest, IconsWithoutTheirScriptStillMakeTheRow)
{
    replaceLayouts(R"(<Template name="template_buff" width="20" height="20"><Sprite name="Sprite"/></Template>)");
    activate(BuffKind::WelcomeBack);
    activate(BuffKind::NurseryTimeReduction);
    const Element row = openRow();
    expectFault("lacks the script that it needs");
    // The width comes from the template, not the script, so the usual step of one width plus four
    // HUD units still holds.
    const double width = row["entry0"].width();
    const double step = width + 4 * world.metrics.hudScale;
    ASSERT_GT(width, 0);
    EXPECT_NEAR(row["entry1"].x() - row.x(), step, 1e-6);
    EXPECT_NEAR(row.width(), step + width, 1e-6);
}

} // namespace
