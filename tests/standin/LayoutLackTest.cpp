#include "standin/cli/Session.h"
#include "standin/engine/LayoutParts.h"
#include "support/ScreenTest.h"

#include <sstream>

namespace {

// A part that layout data lacks, by the path from its popup's or template's root and its kind.
const LayoutPart& partAt(std::string_view path, LayoutPart::Kind kind)
{
    static const std::vector<LayoutPart> parts = layoutParts(Layouts::defaultFolder());
    for (const LayoutPart& part : parts) {
        const bool isNamed = part.kind == LayoutPart::Kind::Element || part.kind == LayoutPart::Kind::Component;
        if (part.kind == kind && (isNamed ? part.owner + '/' + part.name : part.owner) == path)
            return part;
    }
    throw Failure("no part " + std::string(path));
}

// Each screen is played without one part, and must still do the rest of its work and close. The play says what the
// log may tell of the missing part, and what must hold at its end.
TEST(LayoutLackTest, EachScreenGoesOnWithoutAPartAndStillCloses)
{
    // A collect whose rewards fly into the overlay, which is dismissed back to the calendar, then a close request.
    constexpr std::string_view calendarCollect = R"(allow lacks the script that it needs
        world calendar
        tap ActivityButton
        wait 0.3
        tap CalendarButton
        wait 0.1
        tap daily_cumulative_login/MainPanel/CollectButton
        wait 8
        expect no fault Error in
        tap daily_cumulative_login/Rewards/Fade
        wait 1
        expect shown daily_cumulative_login/MainPanel/NextCollectMessage/Text
        close
        wait 1
        expect absent daily_cumulative_login)";
    using Kind = LayoutPart::Kind;
    const struct {
        std::string_view path;
        Kind kind;
        std::string_view play;
    } cases[] = {
        // The calendar collects without its rewards overlay, then closes.
        {"daily_cumulative_login/Rewards", Kind::Element, R"(allow No element "Rewards"
            world calendar
            tap ActivityButton
            wait 0.3
            tap CalendarButton
            wait 0.1
            tap daily_cumulative_login/MainPanel/CollectButton
            wait 8
            expect shown daily_cumulative_login/MainPanel/NextCollectMessage/Text
            close
            wait 1
            expect absent daily_cumulative_login)"},
        // Without its own dimmer the calendar dims nothing: the overlay's dimmer stays hidden until the rewards.
        {"daily_cumulative_login/Fade", Kind::Element, R"(allow No element "Fade" directly in the calendar
            world calendar
            tap ActivityButton
            wait 0.3
            tap CalendarButton
            wait 0.5
            expect hidden daily_cumulative_login/Rewards/Fade/Sprite
            tap daily_cumulative_login/MainPanel/CollectButton
            wait 8
            tap daily_cumulative_login/Rewards/Fade
            wait 1
            expect shown daily_cumulative_login/MainPanel/NextCollectMessage/Text
            close
            wait 1
            expect absent daily_cumulative_login)"},
        {"daily_cumulative_login/MainPanel", Kind::Element, R"(allow No element
            allow nothing is called
            allow lacks the script that it needs
            world calendar
            tap ActivityButton
            wait 0.3
            tap CalendarButton
            wait 1
            close
            wait 1
            expect absent daily_cumulative_login)"},
        {"buff_collect/Rewards", Kind::Element, R"(allow No element "Rewards"
            world home
            host push buff_collect
            close
            wait 1
            expect absent buff_collect)"},
        // Closed before its show, the buff popup without its dimmer still slides away with its sound.
        {"buff_collect/Fade", Kind::Element, R"(allow No element "Fade" directly in the buff popup
            world home
            host push buff_collect
            close
            expect sound audio/sfx/menu_slide.wav
            expect absent buff_collect)"},
        // The goals popup without its list still slides in and dims the island before it closes.
        {"goals/GoalEntries", Kind::Script, R"(allow GoalEntries" lacks the script that it needs
            world goals
            tap GoalsButton
            wait 1
            expect sound audio/sfx/quest_icon_open.wav
            expect value goals xOffset 0
            expect value goals/FadedBG/Sprite alpha 0.5
            close
            wait 1
            expect absent goals)"},
        // In the spin game the counters take no taps, whichever script the HUD's other parts lack.
        {"island_hud/ActivityCenter", Kind::Script, R"(allow ActivityCenter" lacks the script that it needs
            world activities
            host run Functions enableSpinGame
            wait 0.4
            expect untappable CoinCounter/Touch
            expect hidden TitleBG/Sprite)"},
        {"island_hud/PromoButton", Kind::Script, R"(allow PromoButton" lacks the script that it needs
            world activities
            host run Functions enableSpinGame
            wait 0.4
            expect untappable CoinCounter/Touch
            expect hidden TitleBG/Sprite)"},
        // A strip of reward tiles whose template lacks its script still holds every tile.
        {"template_daily_cumulative_login_reward", Kind::Script, R"(allow lacks the script that it needs
            world home
            host reward-strip coins 0 5 diamonds 0 3
            expect value reward_preview/Strip numEntries 2)"},
        {"store_bundle_rewards/Contents", Kind::Element, R"(allow No element "Contents"
            world home
            host bundle-bought
            wait 1
            close
            wait 1
            expect absent store_bundle_rewards)"},
        // A slow build of the store's row goes on to its end without the loading bar's script.
        {"template_load_overlay", Kind::Script, R"(allow LoadingBar" lacks the script that it needs
            world home
            host work-speed 100
            host store-category monsters
            wait 2
            expect value storeItem5 ID 5)"},
        // A rising popup without the panel that rises goes at once.
        {"soul_link/bg", Kind::Element, R"(allow No element
            world titansoul
            select titan
            tap btn_soullink
            wait 1
            close
            expect close soul_link
            expect sound audio/sfx/menu_slide.wav
            expect remove soul_link)"},
        {"template_object_info/ImageFrame", Kind::Element, R"(allow No element
            allow nothing is called
            world home
            host push object_info_nexus
            wait 1
            close
            wait 1
            expect absent object_info_nexus)"},
        // The map without its mirror list tells of it once, and still takes the host's choice of an island.
        {"world_map/MirrorIslandList", Kind::Element, R"(allow No element "MirrorIslandList"
            world map
            tap btn_map
            wait 0.5
            host map-node cold
            wait 1
            expect top world_map
            expect fault No element
            expect no fault No element)"},
        // The battle menus close by sliding their frame away; without it they go at once.
        {"battle_campaign_popup/Frame", Kind::Element, R"(allow No element
            allow lacks the script that it needs
            allow nothing is called
            world battle
            select battle_hotel
            tap btn_battle
            tap btn_campaign
            wait 1
            close
            wait 1
            expect absent battle_campaign_popup)"},
        {"battle_campaign_results_popup/Bg", Kind::Element, R"(allow No element
            world home
            host push battle_campaign_results_popup
            wait 1
            close
            wait 1
            expect absent battle_campaign_results_popup)"},
        // A badge without its star row still counts the stars won; the row's lack is the badge's to tell.
        {"template_battle_tier_badge/Stars", Kind::Element, R"(allow No element "Stars"
            world battle
            host versus-result yes 0 0 0 2 2 0 15 30
            wait 4
            expect value battle_versus_results_popup/Bg/Tier currentStars 2
            close
            wait 1
            expect absent battle_versus_results_popup)"},
        // Structures. The box inventory: a ladder whose stages lack their script still stands five stages high, one
        // without its own script leaves the tester's mark in place, and the eggs text follows the box without the
        // list's script.
        {"template_box_inventory_evolution_progress_entry", Kind::Script, R"(allow lacks the script that it needs
            world evolving-boxes
            select vezodo
            tap btn_inventory
            wait 0.1
            expect shown box_inventory/EvolutionProgress/entry4
            close
            expect absent box_inventory)"},
        {"box_inventory/EvolutionProgress", Kind::Script, R"(allow EvolutionProgress" lacks the script that it needs
            world evolving-boxes with qa-build
            host travel 12
            select comet
            tap btn_inventory
            wait 0.1
            expect shown box_inventory/EggListBg/qaComplete
            close
            expect absent box_inventory)"},
        {"box_inventory/EggList", Kind::Script, R"(allow EggList" lacks the script that it needs
            world box-eggs
            select thornbill
            tap btn_inventory
            wait 0.1
            host box-egg thornbill yes
            expect value box_inventory/EggsRequired/Text text 4/5
            close
            expect absent box_inventory)"},
        // The toolkit's button presses and bounces its default part about its default size before any script has
        // written them.
        {"template_button", Kind::Script, R"(allow lacks the script that it needs
            world home
            host push toolkit_menu
            wait 0.5
            press Done
            wait 0.2
            expect value Done/Sprite size 0.97
            release
            wait 0.2
            expect value Done/Sprite size 1
            wait 0.3
            expect absent toolkit_menu)"},
        // The world map sets up all that comes after a list without its script: the slides of a mirror switch and of
        // minimising, the options with their sorting, the arrows, the activate button, and the exit hole that travels
        // and so closes the map.
        {"world_map/IslandList", Kind::Script, R"(allow IslandList" lacks the script that it needs
            world map
            tap btn_map
            wait 0.5
            expect fault The element
            expect no fault The element
            expect log Now Playing: audio/music/map_song
            tap MirrorButton
            wait 1.6
            expect request showMapPins
            expect log Now Playing: audio/music/map_song_mirror
            tap MirrorButton
            wait 1.6
            expect request showMapPins
            tap MinimizeButton
            wait 1
            expect value MinimizeButton/Sprite spriteName button_show_hud
            expect value IslandList xOffset -430
            tap MinimizeButton
            wait 1
            expect value IslandList xOffset -24
            host map-node cold
            wait 1
            tap Main/RightButton
            wait 1
            expect value Main/IslandName/Text text ISLAND_2
            expect no fault Error in
            tap OptionsButton
            expect analytics map_options action=open_options
            wait 1
            tap SortButton
            expect analytics map_options action=toggle_sortmode_on
            wait 1
            tap SaveButton
            expect no setting mapCustomSorting
            expect no fault Error in
            tap ResetButton
            expect analytics map_options action=reset_island_sorting
            tap btn_back
            expect analytics map_options action=toggle_sortmode_off
            wait 1
            host map-node cold
            wait 1
            expect value Main/IslandName/Text text ISLAND_2
            expect no fault Error in
            tap ActivateButton
            expect current BLANK
            wait 1
            expect request activateIslandFromMap 2
            expect music stop
            expect absent world_map)"},
        // Without its exit hole the map cannot travel, but its songs play and its points of interest pulse.
        {"world_map/ExitHole", Kind::Element, R"(allow No element "ExitHole"
            world map
            tap btn_map
            wait 0.5
            expect log Now Playing:
            host map-poi mappoi_lighthouse Lighthouse A light
            wait 0.6
            expect request setMapPulseFade lighthouse 1
            tap btn_exit
            wait 1
            expect absent world_map)"},
        // Rows without their script stay blank, yet the map opens on the player's island and sorts.
        {"template_map_list_entry", Kind::Script, R"(allow lacks the script that it needs
            world map
            tap btn_map
            wait 0.5
            expect log Now Playing:
            tap OptionsButton
            wait 1
            tap SortButton
            wait 1
            expect shown IslandList/entry1/DownButton
            expect shown OptionsPanel/SaveButton
            tap btn_back
            wait 1
            tap btn_exit
            wait 1
            expect absent world_map)"},
        // Map buttons without their script take no action, yet the map still opens on the player's island.
        {"template_map_button", Kind::Script, R"(allow lacks the script that it needs
            world map
            tap btn_map
            wait 0.5
            expect log Now Playing:
            expect request deselectMapNode instant quiet
            tap btn_exit
            wait 1
            expect absent world_map)"},
        // The store's bundle offer without its rewards strip still slides in with its price, and sells.
        {"store_bundle_offer/MainPanel/Contents", Kind::Element, R"(allow No element "Contents"
            allow skipped The element "" lacks the script that it needs
            world home
            tap btn_market
            wait 0.5
            host store-category currency
            wait 0.5
            tap storeItem0
            wait 1
            expect sound audio/sfx/menu_slide.wav
            expect top store_bundle_offer
            tap BuyButton
            expect request buyStoreItem)"},
        // The toolkit's list entries without their script stay inert, yet the menu fills both panels and closes.
        {"template_common_list_entry", Kind::Script, R"(allow skipped lacks the script that it needs
            world home
            host push toolkit_menu
            wait 1
            expect shown toolkit_menu/bg/Choices/ScrollingList/entry3/bg/Text
            expect shown toolkit_menu/bg/Row/ScrollingList/entry0/bg/Text
            close
            wait 1
            expect absent toolkit_menu)"},
        // The calendar: reward tiles without their script stand blank in the overlay, and the collect goes back to
        // the calendar; so does the evolution day's tile.
        {"template_daily_cumulative_login_reward", Kind::Script, calendarCollect},
        {"template_daily_cumulative_login_reward_evo", Kind::Script, calendarCollect},
        // Without the popup's own script the calendar's board is still built.
        {"daily_cumulative_login", Kind::Script, R"(allow daily_cumulative_login" lacks the script that it needs
            world activities
            select awakener
            tap btn_calendar
            wait 1
            expect no fault Error in
            expect log using layout:
            close
            wait 1
            expect absent daily_cumulative_login)"},
        // Without it the collect still goes out, and the view button still flips its look.
        {"daily_cumulative_login", Kind::Script, R"(allow daily_cumulative_login" lacks the script that it needs
            world calendar
            tap ActivityButton
            wait 0.3
            tap CalendarButton
            wait 0.1
            tap daily_cumulative_login/MainPanel/CollectButton
            expect no fault Error in
            expect request collectDailyLogin 0
            tap daily_cumulative_login/ViewButton
            expect no fault Error in
            expect value daily_cumulative_login/ViewButton/Sprite spriteName button_show_hud
            close
            wait 1
            expect absent daily_cumulative_login)"},
        // The book: cells without their script keep their places in the collage, and the book opens and closes.
        {"template_book_o_monsters_entry", Kind::Script, R"(allow lacks the script that it needs
            world collector
            tap btn_book
            wait 1
            expect no fault Error in
            close
            wait 1
            expect absent book_o_monsters_paged)"},
        // Structures. The soul link rises and closes whichever of its sets or slots lack a script or a slot: each
        // set still fills the slots it has, and the popup still counts its links and fills its meters.
        {"template_soul_link_set", Kind::Script, R"(allow lacks the script that it needs
            world titansoul
            select titan
            tap btn_soullink
            expect no fault Error in
            expect sound audio/sfx/menu_slide.wav
            close
            wait 1
            expect remove soul_link)"},
        {"template_soul_link_slot", Kind::Script, R"(allow lacks the script that it needs
            world titansoul
            select titan
            tap btn_soullink
            expect no fault Error in
            expect sound audio/sfx/menu_slide.wav
            wait 1
            tap soul_link/bg/Common/Link1
            expect no fault Error in
            close
            wait 1
            expect remove soul_link)"},
        {"template_soul_link_set/Link2", Kind::Element, R"(allow No element "Link2"
            world titansoul
            select titan
            tap btn_soullink
            expect no fault Error in
            expect sound audio/sfx/menu_slide.wav
            wait 1
            expect shown soul_link/bg/Common/Link1/MonsterImage
            close
            wait 1
            expect remove soul_link)"},
        {"soul_link/bg/Rare", Kind::Element, R"(allow No element "Rare"
            allow nothing is called "Rare"
            world titansoul
            select titan
            tap btn_soullink
            expect no fault Error in
            expect sound audio/sfx/menu_slide.wav
            close
            wait 1
            expect remove soul_link)"},
        // Without the crucible's script its column is still built and greys the monster too young to evolve; the
        // evolve button then asks for nothing.
        {"crucible_menu", Kind::Script, R"(allow crucible_menu" lacks the script that it needs
            world structures
            select crucible
            tap btn_evolve
            expect no fault Error in
            expect value crucible_menu/LeftMonsterList NumEntries 2
            expect value crucible_menu/crucibleEntry1 disabled 1
            tap crucible_menu/EvolveButton
            expect no fault Error in
            expect no request startCrucibleEvolution
            close
            expect remove crucible_menu)"},
    };
    for (const auto& row : cases) {
        const LayoutPart& part = partAt(row.path, row.kind);
        const Layouts layouts = loadWithout(Layouts::defaultFolder(), part);
        std::ostringstream output;
        Session session(layouts, {}, output);
        std::istringstream play{std::string(row.play)};
        try {
            session.play(play, part.id());
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
        }
    }
}

// A base template is built only as a part of the templates built on it, so the sweep reaches it by their roads.
TEST(LayoutLackTest, ABaseIsWorkedInByEveryTemplateBuiltOnIt)
{
    const auto uses = templateUses(Layouts::defaultFolder());
    for (const std::string_view row : {"template_minetime", "template_bakerytime", "template_fuzertime",
                                       "template_breedingtime", "template_nurserytime"}) {
        const auto found = uses.find(row);
        ASSERT_NE(found, uses.end()) << row;
        EXPECT_THAT(found->second, testing::Contains("time_row")) << row;
    }
}

} // namespace
