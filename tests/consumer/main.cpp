// The smallest client that runs the island's context bar and a second screen, the language picker: the least menu
// system, the layer's do-nothing answers for the rest of the host, and the layer on top. It opens the island, taps the
// options button and its close button, and checks that their handlers switched the context; then it opens the picker,
// chooses a language, closes the picker and checks that the language was switched. docs/hosting.md follows it step by
// step.
#include "Layouts.h"
#include "MenuSystem.h"

#include "menus/host/Quiet.h"

#include <array>
#include <cstdio>

namespace {

using namespace client;

// The two contexts that this client visits, as src/standin/layouts/contexts.xml defines them.
std::vector<ContextRecord> contextTable()
{
    return {
        {.name = "DEFAULT",
         .oninit = "default_context_oninit",
         .buttons = {{"btn_market", "button_market", "CONTEXTBAR_MARKET_LABEL", "show_market"},
                     {"btn_collect_all", "button_collect_all", "CONTEXTBAR_COLLECT_ALL_LABEL", "collect_all"},
                     {"btn_map", "button_map", "CONTEXTBAR_MAP_LABEL", "show_map"},
                     {"btn_book", "button_book", "CONTEXTBAR_BOOK_LABEL", "show_book"},
                     {"btn_friends", "button_friends", "CONTEXTBAR_FRIENDS_LABEL", "show_friends"},
                     {"btn_mail", "button_mail", "CONTEXTBAR_MAIL_LABEL", "show_mail"},
                     {"btn_info", "button_info", "CONTEXTBAR_INFO_LABEL", "show_island_info"},
                     {"btn_options", "button_options", "CONTEXTBAR_OPTIONS_LABEL", "show_options"}}},
        {.name = "OPTIONS",
         .oninit = "options_oninit",
         .buttons = {{"btn_close", "button_no", "CONTEXTBAR_CLOSE_LABEL", "close_to_default"},
                     {"btn_support", "button_help", "CONTEXTBAR_SUPPORT_LABEL", "show_support"},
                     {"btn_logout", "button_logout", "CONTEXTBAR_LOGOUT_LABEL", "logout"}}},
    };
}

// The one concern that the language picker needs of the game beyond the do-nothing answers: its languages. Keys stay
// their own text, as the quiet answer has it.
class ClientText final : public quiet::Text {
public:
    std::string_view language() const override { return language_; }
    std::span<const std::string> supportedLanguages() const override { return languages_; }
    void setLanguage(std::string_view code) override
    {
        language_ = code;
        ++switches;
    }

    int switches = 0;

private:
    const std::array<std::string, 3> languages_{"en", "fr", "de"};
    std::string language_ = "en";
};

// A script of the client's own, beside the layer's.
class Greeting : public ElementScript {
public:
    using ElementScript::ElementScript;
};

int failures = 0;

void check(bool holds, const char* what)
{
    std::printf("%s: %s\n", holds ? "ok" : "FAILED", what);
    failures += holds ? 0 : 1;
}

void runFrames(MenuSystem& system, int count)
{
    constexpr double frameSeconds = 1.0 / 60;
    for (int frame = 0; frame < count; ++frame)
        system.frame(frameSeconds);
}

// The list's row that stands for the language.
Element rowOf(Element list, std::string_view code)
{
    for (int index = 0; index < list.getInt("numEntries"); ++index) {
        const Element row = list.child(Name("entry", index));
        if (row.getString("Info") == code)
            return row;
    }
    return {};
}

} // namespace

int main()
{
    // 2. The services: the menu system, and do-nothing answers for everything else. The optional ones stay null.
    MenuSystem system(contextTable());
    addBarLayouts(system);
    addLanguagePickerLayouts(system);
    quiet::Services quiet;
    ClientText text;
    const Metrics metrics{.screenWidth = 1136, .screenHeight = 640};
    const BuildFlags build;
    const Host host{
        .tree = system.tree,
        .components = quiet.components,
        .popups = system.popups,
        .dialogs = quiet.dialogs,
        .bus = system.bus,
        .scheduler = system.scheduler,
        .contexts = system.contexts,
        .metrics = metrics,
        .build = build,
        .analytics = quiet.analytics,
        .audio = quiet.audio,
        .clock = quiet.clock,
        .device = quiet.device,
        .log = system.log,
        .particles = quiet.particles,
        .random = quiet.random,
        .memory = quiet.memory,
        .settings = quiet.settings,
        .shaders = quiet.shaders,
        .text = text,
        .battleIsland = quiet.battleIsland,
        .battles = quiet.battles,
        .book = quiet.book,
        .buffs = quiet.buffs,
        .calendar = quiet.calendar,
        .camera = quiet.camera,
        .collectAll = quiet.collectAll,
        .costumes = quiet.costumes,
        .cutscenes = quiet.cutscenes,
        .editing = quiet.editing,
        .entities = quiet.entities,
        .eyeController = quiet.eyeController,
        .fanfares = quiet.fanfares,
        .hud = quiet.hud,
        .infoPanels = quiet.infoPanels,
        .islands = quiet.islands,
        .miniGames = quiet.miniGames,
        .monsters = quiet.monsters,
        .placements = quiet.placements,
        .player = quiet.player,
        .processes = quiet.processes,
        .quests = quiet.quests,
        .screens = quiet.screens,
        .selection = quiet.selection,
        .social = quiet.social,
        .store = quiet.store,
        .structures = quiet.structures,
        .themes = quiet.themes,
        .visits = quiet.visits,
        .worldMap = quiet.worldMap,
    };

    // 3. The layer, and the way back: the tree and the popups call into it from now on.
    Menus layer(host);
    system.connect(layer);
    layer.registry().addScript<Greeting>("Greeting");
    check(layer.registry().script("ContextBar") && layer.registry().script("Greeting"),
          "the layer's scripts and the client's are registered");

    // 5. The island's root, then its default context; every switch rebuilds the bar.
    system.contexts.setDefaultContext("DEFAULT");
    system.popups.push("MenuReduxElement_Root");
    system.settle();
    system.contexts.switchNow("DEFAULT");
    system.settle();
    runFrames(system, 3);

    const Element bar = system.contexts.bar();
    check(bar.getInt("numItems") == 8 && bar.child("barItem7").getString("FunctionName") == "show_options",
          "the bar holds the eight buttons of \"DEFAULT\"");
    check(static_cast<bool>(bar.child("InfoElement")), "the bar holds its context info");

    // A tap runs the bar's handler that the button names: "show_options" switches to "OPTIONS", whose oninit pushes
    // the "options" popup.
    check(system.tap("btn_options"), "the options button takes the tap");
    runFrames(system, 3);
    check(system.contexts.current() == "OPTIONS", "the options button switched to \"OPTIONS\"");
    check(system.popups.topName() == "options", "\"OPTIONS\" pushed its popup");
    check(bar.getInt("numItems") == 3 && bar.child("barItem0").getString("FunctionName") == "close_to_default",
          "the bar was rebuilt with the buttons of \"OPTIONS\"");

    check(system.tap("btn_close"), "the close button takes the tap");
    runFrames(system, 3);
    check(system.contexts.current() == "DEFAULT" && system.popups.topName() == "MenuReduxElement_Root",
          "the close button closed the popup and went back to \"DEFAULT\"");

    check(system.log.errors == 0, "nothing was logged as an error");

    // The second screen. Its rows are the host's languages, each labelled with the upper-case text of "LANGUAGE_" and
    // its code; the current one is chosen.
    system.popups.push("popup_select_language");
    system.settle();
    runFrames(system, 3);
    const Element picker = system.layer().element(system.popups.fromTop(0));
    const Element list = picker.child("SMP_LIST");
    check(system.popups.topName() == "popup_select_language" && list.getInt("numEntries") == 3,
          "the language picker holds a row for each of the host's languages");
    check(rowOf(list, "en")["Text"].getString("text") == "LANGUAGE_EN" &&
              rowOf(list, "de")["Text"].getString("text") == "LANGUAGE_DE",
          "each row is labelled with its language's key");
    check(rowOf(list, "en")["Sprite"].getString("spriteName") == "button_yes" &&
              rowOf(list, "fr")["Sprite"].getString("spriteName") == "button",
          "the current language's row is chosen");

    // A tap only marks the choice; closing the picker applies it.
    check(system.touch(rowOf(list, "fr")["Touch"]), "the row of \"fr\" takes the tap");
    check(rowOf(list, "fr")["Sprite"].getString("spriteName") == "button_yes" &&
              rowOf(list, "en")["Sprite"].getString("spriteName") == "button" && text.switches == 0,
          "the tap chose \"fr\" and switched nothing yet");
    system.popups.closeTop();
    system.settle();
    runFrames(system, 60);
    check(text.switches == 1 && text.language() == "fr", "closing the picker switched the language to \"fr\"");
    check(system.popups.topName() == "MenuReduxElement_Root", "the picker went once its panel had hidden");

    // The misspelt marker was reported once, not each frame, and it was the only fault.
    const std::vector<std::string>& errors = system.log.errorLines;
    check(errors.size() == 1 && errors.front().find("SMP_SCROLLMARKER") != std::string::npos,
          "the missing scroll marker was logged once, and nothing else was");

    // 4.7. Before the layer goes.
    system.shutDown();
    std::puts(failures == 0 ? "The smallest client runs the island's bar and the language picker."
                            : "The smallest client failed.");
    return failures == 0 ? 0 : 1;
}
