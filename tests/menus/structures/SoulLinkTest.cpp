/*
 * Opens the titansoul's link screen and checks its rarity sets, level meters, monster picker and
 * unlink question. The fixture's world holds the soul and its monsters; tests change it before
 * opening, or while the screen is up and then post a link message to make it refresh. A tap on an
 * empty slot leads to the picker, one on a filled slot to a confirmation, and one on a locked slot
 * to nothing. Slots, meters and list entries are read by path, the slots and meters numbered from
 * 1 and the entries from 0.
 */
#include "menus/structures/SoulLink.h"
#include "menus/host/Monsters.h"
#include "support/ScreenTest.h"

namespace {

class SoulLinkTest : public ScreenTest {
protected:
    SoulLinkTest() { world = titansoulWorld(); }

    UserMonsterId id(std::string_view label) { return world.monster(label).id; }
    // A reference into the world, so a change made through it while the screen is open is there to
    // be read at the next refresh. at() throws if the world has no such titansoul.
    Titansoul& soul() { return world.titansouls.at(id("titan")); }

    // Goes through the structure's own button, so the screen knows which titansoul it belongs to.
    // The wait covers the slide, after which slots can be tapped.
    void openSoulLinks()
    {
        select("titan");
        tap("btn_soullink");
        ASSERT_EQ(topPopupName(), "soul_link");
        wait(1);
    }

    std::string slotPath(std::string_view set, int number)
    {
        return "soul_link/" + std::string(set) + "/Link" + std::to_string(number);
    }
    UserMonsterId slotMonster(std::string_view set, int number)
    {
        return at(slotPath(set, number)).as<SoulLinkSlot>().monsterId;
    }
    // The share of the full mask width that is showing, from 0 to 1, which makes it independent of
    // the sprite's size.
    double fill(int meter)
    {
        const Element sprite = at("soul_link/Meter" + std::to_string(meter) + "/Sprite");
        return sprite.getFloat("maskWidth") / sprite.getInt("FullMaskW");
    }
};

// A link whose monster has another rarity leaves its slot empty; a locked set takes no taps.
TEST_F(SoulLinkTest, TheSetsShowTheirLinksInPlaceAndALockedSetTakesNoTaps)
{
    const UserMonsterId common = id("drizzle");
    // The middle link has the wrong rarity for this set. Its slot stays empty and the third
    // monster keeps slot 3 instead of moving up.
    soul().sets[0].monsters = {id("mossback"), id("rare_mossback"), common};
    openSoulLinks();

    EXPECT_EQ(slotMonster("Common", 1), id("mossback"));
    EXPECT_EQ(slotMonster("Common", 2), UserMonsterId::None);
    EXPECT_EQ(slotMonster("Common", 3), common);
    EXPECT_FALSE(shown(slotPath("Common", 2) + "/MonsterImage"));
    EXPECT_EQ(at(slotPath("Common", 1) + "/Rate").getString("text"), "1,200/min");
    // The animation counts the links themselves, the mismatched one included, so it is number 3
    // although only two slots are filled.
    EXPECT_EQ(at("soul_link/CommonAnim/Sprite").getString("animation"), "soulink_common_03");
    EXPECT_FALSE(shown("soul_link/RareAnim/Sprite"));

    for (int number = 1; number <= 4; ++number) {
        EXPECT_TRUE(shown(slotPath("Epic", number) + "/LockedIcon"));
        EXPECT_FALSE(shown(slotPath("Epic", number) + "/Sprite"));
    }
    // Whatever was logged while the screen opened must not count as an effect of the tap.
    clearTrace();
    tap(slotPath("Epic", 1));
    EXPECT_FALSE(traced({"log Populating"}));
    EXPECT_EQ(topPopupName(), "soul_link");
}

// Each count has an animation of its own, and the host places the sprite again for it; a set without links has none.
TEST_F(SoulLinkTest, ASetsAnimationFollowsItsCountAndIsPlacedAgain)
{
    soul().sets[0].monsters = {id("mossback"), id("drizzle"), id("puffling")};
    openSoulLinks();
    EXPECT_EQ(at("soul_link/CommonAnim/Sprite").getString("animation"), "soulink_common_03");
    // Placed for the new animation, not the old one.
    EXPECT_TRUE(traced({"animation soul_link/bg/CommonAnim/Sprite reset", "layout soul_link/bg/CommonAnim/Sprite"}));
    // The trace names the full path, with the "bg" that lookups by path may leave out.
    EXPECT_THAT(trace("layout soul_link/bg/RareAnim"), IsEmpty());

    clearTrace();
    // The link is in the world before the message is posted, because the screen counts the world's
    // links when it hears the message.
    soul().sets[0].monsters.push_back(id("titan"));
    post(msg::MsgSoulLinkAdded{id("titan")});
    EXPECT_TRUE(traced({"sound audio/sfx/menu_titansoul_link.wav"}));
    EXPECT_EQ(at("soul_link/CommonAnim/Sprite").getString("animation"), "soulink_common_04");
    EXPECT_TRUE(traced({"layout soul_link/bg/CommonAnim/Sprite"}));
}

// A set counts the rarity of its "setRarity", whatever its name; a number that names no rarity has no links, as the
// set's slots show none.
TEST_F(SoulLinkTest, ASetsCountAndAnimationFollowItsRarity)
{
    soul().sets[0].monsters = {id("mossback"), id("drizzle"), id("puffling")};
    soul().sets[1].monsters = {id("rare_mossback")};
    openSoulLinks();
    // The Epic set takes each rarity in turn: 0 finds the three common links, 1 the one rare link,
    // while 7 and -1 name no rarity and hide the sprite. The valid 1 comes last to show that a
    // hidden sprite returns.
    for (const auto& [rarity, animation] :
         {std::pair<int, std::string_view>{0, "soulink_common_03"}, {7, ""}, {-1, ""}, {1, "soulink_rare_01"}}) {
        SCOPED_TRACE(rarity);
        at("soul_link/Epic").setInt("setRarity", rarity);
        // Nothing was removed; the message only makes the sets read their rarity and count again.
        post(msg::MsgSoulLinkRemoved{});
        EXPECT_EQ(shown("soul_link/EpicAnim/Sprite"), !animation.empty());
        if (!animation.empty()) {
            EXPECT_EQ(at("soul_link/EpicAnim/Sprite").getString("animation"), animation);
        }
    }
}

TEST_F(SoulLinkTest, TheMetersWeighPowerAndLinksBeyondThePreviousLevel)
{
    world.songLevels = {{.level = 2, .power = 100, .minLinks = 2},
                        {.level = 3, .power = 300, .minLinks = 5},
                        {.level = 4, .power = 400, .minLinks = 5}};
    // For power 150 and 3 links, the second meter has 50 of 200 power, or 0.25 * 0.9 = 0.225, and
    // 1 of 3 links, or 0.1 / 3. For power 101 and 2 links the sum is only 0.0045, which is raised
    // to 0.1, the least that a started meter shows.
    const struct {
        int power;
        int links;
        int level;
        std::array<double, 3> fills;
    } rows[] = {
        {150, 3, 1, {0.9, 0.225 + 0.1 / 3, 0}},
        {100, 3, 1, {0.9, 0, 0}}, // no power beyond the first level's
        {101, 1, 1, {0.9, 0, 0}}, // too few links for the first level's
        {101, 2, 1, {0.9, 0.1, 0}},
        {301, 5, 1, {0.9, 0.9, 0.009 + 0.1}}, // the third needs no further links
        {150, 3, 2, {1, 0.225 + 0.1 / 3, 0}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.power);
        // Each row starts from its own copy, so power, level and links of one row never reach the
        // next.
        World fresh = world;
        fresh.titansouls.at(id("titan")).power = row.power;
        fresh.titansouls.at(id("titan")).level = row.level;
        // The meters take the number of links from the monster, so the soul's sets can stay as
        // they are.
        fresh.monster("titan").soulLinkCount = row.links;
        restart(fresh);
        openSoulLinks();
        for (int meter = 1; meter <= 3; ++meter)
            EXPECT_NEAR(fill(meter), row.fills[meter - 1], 1e-9) << meter;
        // The first flame belongs to level 2. No row goes beyond that level, so the second stays
        // hidden throughout.
        EXPECT_EQ(shown("soul_link/Flame1/Sprite"), row.level >= 2);
        EXPECT_FALSE(shown("soul_link/Flame2/Sprite"));
    }
}

TEST_F(SoulLinkTest, ThePickerOffersTheRichestFirstAndKeepsTheHostsOrderForEqualRates)
{
    world.resourceRates[id("drizzle")] = 1'500; // as much as the puffling, which comes after it
    openSoulLinks();
    clearTrace();
    tap(slotPath("Common", 2));
    EXPECT_TRUE(traced({"sound audio/sfx/menu_slide.wav", "sound audio/sfx/menu_titansoul_open.wav"}));
    EXPECT_EQ(at("soul_link/MonsterSelectPopup/List/entry0").getInt("MonsterID"), raw(id("drizzle")));
    EXPECT_EQ(at("soul_link/MonsterSelectPopup/List/entry1").getInt("MonsterID"), raw(id("puffling")));
    EXPECT_EQ(at("soul_link/MonsterSelectPopup/Panel/Title").getString("text"), "COMMON_SOUL_LINK_SELECT_TITLE");
    EXPECT_EQ(at("soul_link/MonsterSelectPopup").getInt("IsShowing"), 1);
    // While the picker is up the bar's close button is off, so the screen cannot be closed from
    // under it.
    EXPECT_FALSE(host().contexts.isButtonEnabled("btn_close"));

    // With nothing to scroll, a drag of the marker puts the list back at its top.
    wait(1);
    const Element marker = at("soul_link/MonsterSelectPopup/Panel/ScrollMarker");
    marker.setFloat("scrollOffset", -50);
    drag("soul_link/MonsterSelectPopup/Panel/ScrollMarker", {0, 40});
    EXPECT_EQ(marker.getFloat("scrollOffset"), 0);
    EXPECT_EQ(at("soul_link/MonsterSelectPopup/List").getFloat("scrollOffset"), 0);

    // Layout data may move the swiper to the marker by either name.
    const Element swiper = at("soul_link/MonsterSelectPopup/List/Swiper");
    for (const char* handler : {"setSwiperScrollOffset", "setScrollOffsetToMarker"}) {
        SCOPED_TRACE(handler);
        // Back to 0 before each handler, or the second would pass on the value that the first one
        // left.
        host().components.setScrollOffset(swiper.id(), 0);
        marker.setFloat("scrollOffset", -30);
        act([&] { swiper.run(Name(handler)); });
        EXPECT_EQ(host().components.scrollOffset(swiper.id()), -30);
    }

    // The picker's own close gives the bar its button back.
    tap("soul_link/MonsterSelectPopup/Panel/CloseButton");
    EXPECT_EQ(at("soul_link/MonsterSelectPopup").getInt("IsShowing"), 0);
    EXPECT_TRUE(host().contexts.isButtonEnabled("btn_close"));
}

TEST_F(SoulLinkTest, WithNothingToLinkTheHostSaysSoAndThePickerStaysHidden)
{
    openSoulLinks();
    clearTrace();
    tap(slotPath("Rare", 2));
    EXPECT_EQ(at("soul_link/MonsterSelectPopup").getInt("numMonsters"), 1);
    // The picker must have finished sliding in before its button is tapped, and sliding out before
    // the next slot is.
    wait(1);
    tap("soul_link/MonsterSelectPopup/Panel/CloseButton");
    wait(1);

    // The monster's own flag is enough to take it off the offer, although no set holds it. It was
    // the only rare one, so a notice comes up in place of an empty picker.
    world.monster("rare_mossback").soulLinked = true;
    tap(slotPath("Rare", 1));
    EXPECT_TRUE(traced({"notify You have no Rare monster to link."}));
    EXPECT_EQ(at("soul_link/MonsterSelectPopup").getInt("IsShowing"), 0);
}

// The result goes to the slot tapped last, and a declined question changes nothing.
TEST_F(SoulLinkTest, AFilledSlotIsUnlinkedOnlyOnAYes)
{
    openSoulLinks();
    tap(slotPath("Common", 1));
    ASSERT_EQ(topPopupName(), "titansoul_link_confirmation");
    EXPECT_EQ(at("titansoul_link_confirmation").getString("messageID"), "CONFIRM_SOUL_UNLINK");
    tap("titansoul_link_confirmation/Panel/No");
    // The question has to be gone before the slot is tapped a second time.
    wait(0.1);
    EXPECT_THAT(trace("request removeSoulLink"), IsEmpty());

    tap(slotPath("Common", 1));
    tap("titansoul_link_confirmation/Panel/Yes");
    EXPECT_TRUE(traced({"request removeSoulLink " + std::to_string(raw(id("mossback")))}));
    EXPECT_THAT(trace("post"), IsEmpty()); // the answer is the host's own message
    // The slot empties only when the host's answer arrives, which is some time after the tap on
    // Yes.
    wait(0.1);
    EXPECT_EQ(slotMonster("Common", 1), UserMonsterId::None);
    // The mossback was the set's only link, so the animation goes with it.
    EXPECT_FALSE(shown("soul_link/CommonAnim/Sprite"));
}

TEST_F(SoulLinkTest, ASetUnlockedMeanwhileOpensAtTheNextRefresh)
{
    openSoulLinks();
    soul().sets[2].unlocked = true;
    // The set keeps the lock it read when the screen opened; the change in the world shows only
    // after a link message, even one about a removal.
    EXPECT_TRUE(at("soul_link/Epic").as<SoulLinkRaritySet>().isLocked);
    post(msg::MsgSoulLinkRemoved{});
    EXPECT_FALSE(at("soul_link/Epic").as<SoulLinkRaritySet>().isLocked);
    EXPECT_FALSE(shown(slotPath("Epic", 1) + "/LockedIcon"));
}

TEST_F(SoulLinkTest, TheBarClosesItWithASlideOut)
{
    openSoulLinks();
    tap("btn_close");
    // The context changes at once, while the pop-up remains until its slide has ended.
    EXPECT_EQ(context(), "TITANSOUL_MONSTER");
    EXPECT_TRUE(find("soul_link"));
    wait(1);
    EXPECT_FALSE(find("soul_link"));
}

} // namespace
