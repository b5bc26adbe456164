// The requests that change what the player sees or what the game does each leave a line, and a test may give a screen
// layouts of its own.

#include "menus/host/Book.h"
#include "menus/host/Contexts.h"
#include "menus/host/Editing.h"
#include "menus/host/InfoPanels.h"
#include "menus/host/Monsters.h"
#include "menus/host/Player.h"
#include "menus/host/Store.h"
#include "menus/host/WorldMap.h"
#include "menus/script/Task.h"
#include "menus/toolkit/shaders/Catalogue.h"
#include "support/ScreenTest.h"

namespace {

using TraceTest = ScreenTest;

TEST_F(TraceTest, EachRequestAndEachCheckLeavesALine)
{
    world.balances[Currency::Coins] = 500;
    world.nurseryRoom = false;
    struct Case {
        void (*request)(const Host&);
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {[](const Host& host) { host.contexts.setButtonEnabled("btn_market", false); }, {"button btn_market disabled"}},
        {[](const Host& host) { host.contexts.setButtonEnabled("btn_market", true); }, {"button btn_market enabled"}},
        {[](const Host& host) { host.contexts.setButtonVisible("btn_market", false); }, {"button btn_market hidden"}},
        {[](const Host& host) { host.contexts.setButtonVisible("btn_market", true); }, {"button btn_market shown"}},
        {[](const Host& host) { host.contexts.removeButton("btn_market"); }, {"button btn_market removed"}},
        {[](const Host& host) {
             host.contexts.insertButton("btn_market", {"button_market", "MARKET", "show_market"});
         },
         {"button btn_market inserted"}},
        {[](const Host& host) { host.store.checkAffordable(500, Currency::Coins); },
         {"check affordable 500 " + std::to_string(static_cast<int>(Currency::Coins)) + " yes"}},
        {[](const Host& host) { host.store.checkAffordable(501, Currency::Coins); },
         {"check affordable 501", "request notEnoughCurrency 501"}},
        {[](const Host& host) { host.store.nurseryHasRoom(); }, {"check nurseryRoom no"}},
        {[](const Host& host) { host.editing.hasBedsForHotelMonster(); }, {"check hotelBeds yes"}},
        {[](const Host& host) {
             host.worldMap.setFocusOffset({12, -4});
         },
         {"request setMapFocusOffset 12 -4"}},
        {[](const Host& host) { host.worldMap.setMinimizeXOffset(30); }, {"request setMapMinimizeXOffset 30"}},
        {[](const Host& host) { host.worldMap.setPulseFade("poi_cave", 0.5); },
         {"request setMapPulseFade poi_cave 0.5"}},
        {[](const Host& host) { host.book.setRarity(Rarity::Rare); },
         {"request setBookRarity " + std::to_string(static_cast<int>(Rarity::Rare))}},
        {[](const Host& host) { host.infoPanels.saveTab(InfoTab::Bio); },
         {"request saveInfoTab " + std::to_string(static_cast<int>(InfoTab::Bio))}},
        {[](const Host& host) { host.components.setTouchInput(false); }, {"touches off"}},
        {[](const Host& host) { host.components.setTouchInput(true); }, {"touches on"}},
    };
    start();
    for (const Case& each : cases) {
        clearTrace();
        act([&] { each.request(host()); });
        EXPECT_TRUE(traced(each.lines)) << each.lines.front();
    }
}

TEST_F(TraceTest, APlainSwitchShowsAsItIsAskedForAndAgainOnceItIsMade)
{
    start();
    clearTrace();
    act([&] {
        host().contexts.switchTo("BLANK");
        EXPECT_THAT(trace(), ElementsAre("switch BLANK"));
    });
    EXPECT_THAT(trace(), ElementsAre("switch BLANK", "context BLANK"));
}

TEST_F(TraceTest, AProgramShowsAsItIsAttachedOrTakenOff)
{
    const Element root = openLayout("<Element name='Art'><Sprite name='Sprite'/><Animation name='Anim'/></Element>");
    const Program program = loadShader(root, Shader::Colorize);
    clearTrace();
    const std::string sprite = std::string(root.name()) + "/Art/Sprite";
    act([&] { at("Art/Sprite").attachProgram(program); });
    act([&] { at("Art/Sprite").attachProgram(program); }); // no change, no line
    act([&] { at("Art/Sprite").attachProgram({}); });
    EXPECT_THAT(trace("program"), ElementsAre("program " + sprite + " ShaderColorize", "program " + sprite + " none"));

    // So do an animation's remapped layers, its reset and its seek, and a layer's clip.
    const std::string animation = std::string(root.name()) + "/Art/Anim";
    const NodeId anim = at("Art/Anim").id();
    act([&] {
        host().components.remapLayer(anim, "eye", "eye_shut");
        host().components.remapLayer(anim, "eye", "eye_shut");
        host().components.resetAnimation(anim);
        host().components.setAnimationTime(anim, 1.5);
        host().tree.setLayerClip("Clipping", {1, 2, 30, 40});
    });
    EXPECT_THAT(trace("remap"), ElementsAre("remap " + animation + " eye eye_shut"));
    EXPECT_TRUE(
        traced({"animation " + animation + " reset", "animation " + animation + " at 1.5", "clip Clipping 1 2 30 40"}));
}

Task waitForever()
{
    for (;;)
        co_await Task::Wait();
}

TEST_F(TraceTest, TheLayersScrollsZoomsPostsAndKillsShowAsItAsksForThem)
{
    const Element root = openLayout("<Element name='List'><Swipe name='Swiper'/><Zoom name='Zoomer'/></Element>");
    const std::string list = std::string(root.name()) + "/List";
    const NodeId swiper = at("List/Swiper").id();
    const NodeId zoomer = at("List/Zoomer").id();
    clearTrace();
    act([&] {
        host().components.setScrollOffset(swiper, -40);
        host().components.setScrollOffset(swiper, -40); // no change, no line
        host().components.setScrollPosition(swiper, {-12, -30});
        host().components.setScrollPosition(swiper, {-12, -50}); // down only
        host().components.setScrollPosition(swiper, {-12, -50});
        host().components.setZoom(zoomer, 1.5);
        host().components.setZoom(zoomer, 1.5);
        engine().components.scrollAsHost(swiper, -60); // the host's own
    });
    EXPECT_THAT(trace(), ElementsAre("scroll " + list + "/Swiper -40", "scroll " + list + "/Swiper -12 -30",
                                     "scroll " + list + "/Swiper -12 -50", "zoom " + list + "/Zoomer 1.5"));
    EXPECT_EQ(host().components.scrollOffset(swiper), -60);
    act([&] { host().components.setScrollPosition(swiper, {-12, -30}); });
    // A scenario reads where they stand as though they were variables.
    const LiveComponents& components = engine().components;
    EXPECT_EQ(components.stateAsVariable(swiper, "scrollOffset"), -12);
    EXPECT_EQ(components.stateAsVariable(swiper, "scrollOffsetY"), -30);
    EXPECT_EQ(components.stateAsVariable(zoomer, "zoom"), 1.5);
    EXPECT_EQ(components.stateAsVariable(zoomer, "scrollOffset"), std::nullopt);
    EXPECT_EQ(components.stateAsVariable(swiper, "scrollSize"), std::nullopt);

    // A message that the layer posts shows, one that the host posts does not; so does the kill of a coroutine, but
    // not that of an empty handle.
    clearTrace();
    CoroutineId running = CoroutineId::None;
    act([&] {
        host().bus.post(msg::MsgNextTutorialStep{});
        running = startCoroutine(host(), waitForever());
        host().scheduler.kill(running);
        host().scheduler.kill(CoroutineId::None);
    });
    post(msg::MsgNextTutorialStep{});
    EXPECT_THAT(trace(), ElementsAre("post game::msg::MsgNextTutorialStep",
                                     "request killCoroutine " + std::to_string(raw(running))));
    EXPECT_FALSE(host().scheduler.isRunning(running));
}

TEST_F(TraceTest, ATestsOwnTemplateOrPopupTakesThePlaceOfTheSourceTrees)
{
    replaceLayouts(R"(<Template name="template_spritesheetbutton" width="300 * px" height="20 * px"/>
                      <Template name="template_screen_resolution_entry" template="picker_row" height="120 * px"/>
                      <Popup name="popup_select_language"><Element name="Only" width="5" height="5"/></Popup>)");
    const Element root = openLayout("");
    EXPECT_DOUBLE_EQ(root.create("template_spritesheetbutton", "Wide").width(), 300);
    open("popup_select_screen_size");
    EXPECT_DOUBLE_EQ(at("popup_select_screen_size/entry0").height(), 120);
    EXPECT_EQ(at("popup_select_screen_size/entry0/Text").getString("text"), "1024 x 768");
    open("popup_select_language");
    EXPECT_TRUE(find("popup_select_language/Only"));
    EXPECT_FALSE(find("popup_select_language/SMP_LIST"));

    // Elsewhere a second definition is still refused, and so is one given twice in the same replacement.
    EXPECT_THROW(addLayouts("<Popup name='popup_select_language'/>"), Failure);
    EXPECT_THROW(replaceLayouts("<Template name='twice'/><Template name='twice'/>"), Failure);
    EXPECT_GT(sharedLayouts().popups.at("popup_select_language")->parts.size(), 1u);
}

} // namespace
