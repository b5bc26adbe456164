// The bar's help, mail, notification and news buttons. Where the host has the support FAQ, a help button opens it at
// the page that fits the island, the structure or the monster; elsewhere it opens a help context, whose oninit pushes
// the help list and loads the news flashes that fit.

#include "menus/host/Device.h"
#include "menus/host/Dialogs.h"
#include "menus/host/Islands.h"
#include "menus/host/Monsters.h"
#include "menus/host/Placements.h"
#include "menus/host/Player.h"
#include "menus/host/Popups.h"
#include "menus/host/Selection.h"
#include "menus/host/Social.h"
#include "menus/host/SupportFaq.h"
#include "menus/host/WorldMap.h"
#include "menus/island/bar/Topics.h"

#include <algorithm>

namespace menus::bar {

namespace {

// Answers the help taps and fills the contexts they open, mostly by looking up rows in constant
// tables keyed by island, structure kind or handler name. A tap function tests the host's FAQ
// pointer and, where it is null, switches context; the oninit function of that context then pushes
// the shared list popup named below and asks for its news flash. The island and structure tables
// serve both roads, so one row holds the FAQ page and the list together. An oninit that pushes the
// list loads nothing when pushOnce reports false.
constexpr std::string_view helpList = "help_newslist";

// --- Islands ---

constexpr IslandId composerIslandId = 11;
// This range is used by the island table and by isComposerIsland, so island help and castle help
// agree on which islands count as composer islands.
constexpr IslandId firstComposerMirror = 106;
constexpr IslandId lastComposerMirror = 109;
constexpr IslandId battleIslandId = 20;
constexpr IslandId magicalNexusIslandId = 25;

// Tells which service receives the page name: Tag goes to openTag, Section to openSection, and
// None opens no page.
enum class FaqPage { None, Tag, Section };

// One row covers the ids from first to last, both included; a single island has the same id twice.
// The faq name is used where the FAQ services exist, and list is the news flash loaded where they
// don't.
struct IslandHelp {
    IslandId first;
    IslandId last;
    FaqPage page;
    std::string_view faq;
    std::string_view list;
};

// Mirror islands have their base island's id plus 100.
constexpr IslandHelp islandHelps[] = {
    {1, 1, FaqPage::Section, "GAMEPLAY", "help_island_plant"},
    {2, 2, FaqPage::Section, "GAMEPLAY", "help_island_cold"},
    {3, 3, FaqPage::Section, "GAMEPLAY", "help_island_air"},
    {4, 4, FaqPage::Section, "GAMEPLAY", "help_island_water"},
    {5, 5, FaqPage::Section, "GAMEPLAY", "help_island_earth"},
    {6, 6, FaqPage::Section, "GOLD_ISLAND", "help_island_gold"},
    {7, 7, FaqPage::Tag, "ethereal", "help_island_ethereal"},
    {8, 8, FaqPage::Tag, "ruzedarar", "help_island_shuga"},
    {9, 9, FaqPage::Section, "TRIBAL_ISLAND", "help_island_tribal"},
    {10, 10, FaqPage::Tag, "vezora", "help_island_underling"},
    {composerIslandId, composerIslandId, FaqPage::Section, "COMPOSER_ISLAND", "help_island_composer"},
    {firstComposerMirror, lastComposerMirror, FaqPage::Section, "COMPOSER_ISLAND", "help_island_composer"},
    {12, 12, FaqPage::Tag, "celestial", "help_island_celestial"},
    {13, 13, FaqPage::Section, "FIRE_ISLANDS", "help_island_fire"},
    {14, 14, FaqPage::Section, "FIRE_ISLANDS", "help_island_fire2"},
    {15, 15, FaqPage::Section, "MAGICAL_ISLANDS", "help_island_fire3"},
    {16, 16, FaqPage::Section, "MAGICAL_ISLANDS", "help_island_fire4"},
    {17, 17, FaqPage::Section, "MAGICAL_ISLANDS", "help_island_fire5"},
    {18, 18, FaqPage::Section, "MAGICAL_ISLANDS", "help_island_fire6"},
    {19, 19, FaqPage::Tag, "sanctum", "help_island_magical"},
    {20, 20, FaqPage::Section, "THE_COLOSSINGUM", "help_island_battle"},
    {21, 21, FaqPage::Tag, "seasonal-shanty", "help_island_seasonal"},
    {22, 22, FaqPage::Section, "AMBER_ISLAND", "help_island_amber"},
    {23, 23, FaqPage::Tag, "mythical", "help_island_mythical"},
    {24, 24, FaqPage::Section, "ETHEREAL_WORKSHOP", "help_island_workshop"},
    {25, 25, FaqPage::Section, "MAGICAL_NEXUS", "help_island_nexus"},
    {101, 105, FaqPage::Section, "MIRROR_ISLANDS", "help_island_mirror"},
    {115, 118, FaqPage::Section, "MIRROR_ISLANDS", "help_island_mirror"},
};

// The fallback for an id outside the table's ranges. It has no FAQ page, but its list still gives
// the help popup something to load.
constexpr IslandHelp otherIslandHelp{0, 0, FaqPage::None, {}, "help_island_default"};

// Finds the first row whose range holds the id. Island 107 lies within 106 to 109 and gets the
// composer help, 103 lies within 101 to 105 and gets the mirror help. The result refers to a
// constant, so it stays valid and is never null.
const IslandHelp& islandHelp(IslandId island)
{
    const auto* found = std::find_if(std::begin(islandHelps), std::end(islandHelps), [&](const IslandHelp& help) {
        return help.first <= island && island <= help.last;
    });
    return found != std::end(islandHelps) ? *found : otherIslandHelp;
}

bool isComposerIsland(IslandId island)
{
    return island == composerIslandId || (island >= firstComposerMirror && island <= lastComposerMirror);
}

// --- Structures ---

struct StructureHelp {
    EntityKind kind;
    bool (*onIsland)(IslandId) = nullptr; // null for every island
    std::string_view tag;
    std::string_view list;
};

// The first matching row wins, so a row bound to certain islands must stand before the general row
// of its kind. A castle on island 107 fails the gold test, passes isComposerIsland and gets
// "castle-composer"; with the general castle row first, it would get "castle" instead. A Hotel
// gets "mess-hall" on island 20 and "hotel" elsewhere.
constexpr StructureHelp structureHelps[] = {
    {EntityKind::Castle, [](IslandId island) { return island == goldIslandId; }, "castle-gold", "help_castle_gold"},
    {EntityKind::Castle, isComposerIsland, "castle-composer", "help_castle_composer"},
    {EntityKind::Castle, nullptr, "castle", "help_castle"},
    {EntityKind::Nursery, [](IslandId island) { return island == magicalNexusIslandId; }, "stair-shaper",
     "help_stairshaper"},
    {EntityKind::Nursery, nullptr, "nursery", "help_nursery"},
    {EntityKind::Breeding, nullptr, "breeding", "help_breeding"},
    {EntityKind::Bakery, nullptr, "bakery", "help_bakery"},
    {EntityKind::Fuzer, nullptr, "fuzer", "help_fuzor"},
    {EntityKind::HappinessTree, nullptr, "unity-tree", "help_happiness_tree"},
    {EntityKind::Mine, nullptr, "mine", "help_mine"},
    {EntityKind::RecordingStudio, nullptr, "recording-studio", "help_recording_studio"},
    {EntityKind::Warehouse, nullptr, "storage-shed", "help_warehouse"},
    {EntityKind::Hotel, [](IslandId island) { return island == battleIslandId; }, "mess-hall", "help_messhall"},
    {EntityKind::Hotel, nullptr, "hotel", "help_hotel"},
    {EntityKind::Torch, nullptr, "wishing-torch", "help_torch"},
    {EntityKind::BattleGym, nullptr, "conservatory", "help_conservatory"},
    {EntityKind::Crucible, nullptr, "crucible", "help_crucible"},
    {EntityKind::Awakener, nullptr, "coloss-eye", "help_awakener"},
    {EntityKind::Attuner, nullptr, "attuner", "help_attuner"},
    {EntityKind::Synthesizer, nullptr, "synthesizer", "help_synthesizer"},
    {EntityKind::Nucleus, nullptr, "nucleus", "help_nucleus"},
};

// Null for a kind that has no help of its own.
const StructureHelp* structureHelp(const ContextBar& bar)
{
    const EntityKind kind = bar.selection().kind();
    const IslandId island = bar.island().id;
    const auto* found = std::find_if(std::begin(structureHelps), std::end(structureHelps), [&](const auto& help) {
        // The null test must come first: a row for every island has no function to call.
        return help.kind == kind && (!help.onIsland || help.onIsland(island));
    });
    return found != std::end(structureHelps) ? found : nullptr;
}

// The illustrated help that a device other than a desktop computer fetches as a placement. The answer frees the lock.
void requestPlacementHelp(ContextBar& bar)
{
    // A tap is dropped while allowClick is not 1, or when the selected kind has no placement. In
    // the second case the lock is left alone, since no answer would come to free it.
    const std::string_view placement = helpPlacementOf(bar.selection().kind());
    if (bar.self().getInt("allowClick") != 1 || placement.empty())
        return;

    // The lock is taken before the request, so a second tap can't ask again, and an answer that
    // came during the call would not have its release overwritten.
    bar.self().setInt("allowClick", 0);
    bar.host().placements.loadNewsFlash(placement);
}

// --- Help buttons ---

bool isZapMonster(const ContextBar& bar)
{
    const MonsterType* type = bar.selection().monsterType();
    return type && type->zap;
}

void show_box_help(ContextBar& bar)
{
    const Island& island = bar.island();
    const bool zap = isZapMonster(bar);
    if (SupportFaq* faq = bar.host().supportFaq) {
        // This tag stays for islands that keep no underlings, whatever the monster. Where
        // underlings are kept, the island's kind matters only for a zap monster: one on an Amber
        // island gets "amber", while any other monster there gets "vezora".
        std::string_view tag = "vezodo";
        if (island.keepsUnderlings())
            tag = !zap                               ? "vezora"
                  : island.is(IslandKind::Celestial) ? "celestial"
                  : island.is(IslandKind::Amber)     ? "amber"
                                                     : "vezora";
        faq->openTag(tag);
    } else if (island.keepsUnderlings()) {
        bar.openWithReturn(zap ? "UNDERLING_HELP" : "BOX_UNDERLING_HELP");
    } else {
        bar.openWithReturn("BOX_MONSTER_HELP");
    }
}

void show_underling_evolution_help(ContextBar& bar)
{
    if (SupportFaq* faq = bar.host().supportFaq)
        faq->openTag(bar.island().is(IslandKind::Celestial) ? "ascend-celestial" : "evolve-vezora");
    else
        bar.openWithReturn("EVOLUTION_HELP");
}

// Help buttons that differ only in their names: the tag is for the FAQ, the context for a host
// without it. A new button of this sort needs just a row below.
struct TaggedHelp {
    std::string_view handler;
    std::string_view tag;
    std::string_view context;
};

constexpr TaggedHelp taggedHelps[] = {
    {.handler = "show_box_gold_help", .tag = "gold", .context = "BOX_GOLD_HELP"},
    {.handler = "show_friend_help", .tag = "friends", .context = "FRIEND_HELP"},
    {.handler = "show_time_machine_help", .tag = "time-machine", .context = "TIME_MACHINE_HELP"},
};

void showTaggedHelp(ContextBar& bar, const TaggedHelp& help)
{
    if (SupportFaq* faq = bar.host().supportFaq)
        faq->openTag(help.tag);
    else
        bar.openWithReturn(help.context);
}

void map_show_help(ContextBar& bar)
{
    // The FAQ road leaves the bar's context as it was, so the tutorial arrow is updated only after
    // the switch to the map's help, and only while the world map is up.
    if (SupportFaq* faq = bar.host().supportFaq) {
        faq->openTag("map");
        return;
    }
    bar.openWithReturn("MAP_HELP");
    if (bar.host().worldMap.isUp())
        bar.host().worldMap.updateTutorialArrow();
}

// Its close goes back to the costume menu, so it keeps no return context.
void show_costume_help(ContextBar& bar)
{
    if (SupportFaq* faq = bar.host().supportFaq) {
        faq->openTag("costumes");
        return;
    }
    // The costume popup gives way to the help here; close_costume_help brings it back.
    if (bar.isOnTop("costumes_popup"))
        bar.closeTopPopup();
    bar.switchTo("COSTUME_HELP");
}

void show_tribal_help(ContextBar& bar)
{
    if (SupportFaqSections* sections = bar.host().supportFaqSections)
        sections->openSection("TRIBAL_ISLAND");
    else
        bar.openWithReturn("TRIBAL_HELP");
}

// An island's FAQ page may be a tag or a section, so the FAQ road needs both services.
void show_island_help(ContextBar& bar)
{
    const Host& host = bar.host();
    // With either service absent, the whole function takes the context road, even for an island
    // whose page needs only the one that is present. The info popup is closed first if it is on
    // top.
    if (!host.supportFaq || !host.supportFaqSections) {
        if (bar.isOnTop("popup_island_info"))
            bar.closeTopPopup();
        bar.openWithReturn("ISLAND_HELP");
        return;
    }

    const IslandId island = bar.island().id;
    const IslandHelp& help = islandHelp(island);
    if (help.page == FaqPage::Tag)
        host.supportFaq->openTag(help.faq);
    else if (help.page == FaqPage::Section)
        host.supportFaqSections->openSection(help.faq);
    // On this road no help list opens, so the first-time tutorial is ended here; on the other road
    // island_help_list_oninit does it.
    host.islands.endFirstTimeTutorial(island);
}

void show_structure_help(ContextBar& bar)
{
    // The roads are tried in order: the FAQ, then the illustrated placement on a device that isn't
    // a desktop, then the help context. A kind without a row opens the FAQ's start page. Once the
    // placement road is chosen, a tap refused by the lock does not fall through to the context.
    if (SupportFaq* faq = bar.host().supportFaq) {
        if (const StructureHelp* help = structureHelp(bar))
            faq->openTag(help->tag);
        else
            faq->openStart();
    } else if (!bar.host().device.isDesktop() && !helpPlacementOf(bar.selection().kind()).empty()) {
        requestPlacementHelp(bar);
    } else {
        bar.openWithReturn("STRUCTURE_HELP");
    }
}

void show_titansoul_help(ContextBar& bar)
{
    bar.openWithReturn("TITANSOUL_HELP");
}

void show_structure_guide(ContextBar& bar)
{
    // Unlike show_structure_help, this never asks for the FAQ. Off the desktop it relies on the
    // placement alone, so a kind without one shows nothing.
    if (!bar.host().device.isDesktop()) {
        requestPlacementHelp(bar);
        return;
    }
    if (bar.selection().kind() == EntityKind::Breeding && bar.isOnTop("breeding"))
        bar.closeTopPopup();
    bar.openWithReturn("STRUCTURE_HELP");
}

// --- Help lists ---

// The list of the island's kind where it has one of its own.
struct HelpListOninit {
    // Each row ties an oninit name to the list it loads. The two island variants are optional, and
    // an empty one means that the general list serves that kind of island too.
    std::string_view handler;
    std::string_view list;
    std::string_view onCelestial = {};
    std::string_view onAmber = {};
};

constexpr HelpListOninit helpListOninits[] = {
    {.handler = "underling_help_list_oninit",
     .list = "help_underling",
     .onCelestial = "help_celestial",
     .onAmber = "help_vessel"},
    {.handler = "box_underling_help_list_oninit", .list = "help_box_underling"},
    {.handler = "evolution_help_list_oninit", .list = "help_evolve_underling", .onCelestial = "help_ascend_celestial"},
    {.handler = "box_monster_help_list_oninit", .list = "help_box_monster"},
    {.handler = "box_gold_help_list_oninit", .list = "help_box_gold"},
    {.handler = "friend_help_oninit", .list = "help_friends"},
    {.handler = "map_help_list_oninit", .list = "help_map"},
    {.handler = "tribal_help_oninit", .list = "help_island_tribal"},
    {.handler = "time_machine_help_list_oninit", .list = "help_time_machine"},
    {.handler = "faq_help_list_oninit", .list = "help_faq"},
    {.handler = "costume_help_list_oninit", .list = "help_costumes"},
    {.handler = "titansoul_monster_help_oninit", .list = "help_titansoul"},
};

void openHelpList(ContextBar& bar, const HelpListOninit& help)
{
    if (!bar.pushOnce(helpList))
        return;

    const Island& island = bar.island();
    // Starts from the general list and replaces it only when the island's kind has a variant. For
    // evolution_help_list_oninit, a Celestial island loads "help_ascend_celestial", while an Amber
    // one finds onAmber empty and keeps "help_evolve_underling".
    std::string_view list = help.list;
    if (island.is(IslandKind::Celestial) && !help.onCelestial.empty())
        list = help.onCelestial;
    else if (island.is(IslandKind::Amber) && !help.onAmber.empty())
        list = help.onAmber;
    bar.host().placements.loadNewsFlash(list);
}

void island_help_list_oninit(ContextBar& bar)
{
    if (!bar.pushOnce(helpList))
        return;

    const Host& host = bar.host();
    const IslandId island = bar.island().id;
    if (island == tribalIslandId)
        host.social.hideTribalTutorialArrow();
    host.placements.loadNewsFlash(islandHelp(island).list);
    host.islands.endFirstTimeTutorial(island);
}

void structure_help_list_oninit(ContextBar& bar)
{
    // The crucible menu is tested for and closed before the push; once the help list lay on top,
    // this test would no longer find it.
    if (bar.selection().kind() == EntityKind::Crucible && bar.isOnTop("crucible_menu"))
        bar.closeTopPopup();
    if (!bar.pushOnce(helpList))
        return;
    // A kind without a row leaves the list popup open with no news flash requested.
    if (const StructureHelp* help = structureHelp(bar))
        bar.host().placements.loadNewsFlash(help->list);
}

// --- Mail, notifications and news ---

void show_mail(ContextBar& bar)
{
    const Host& host = bar.host();
    // Opening is the only case that marks the mail as read. A locked mailbox explains itself
    // during the battle tutorial; in any other tutorial the tap has no effect.
    if (!host.player.tutorial().disablesMailbox) {
        host.social.markMailRead();
        bar.openWithReturn("MAIL");
    } else if (host.player.tutorial().battleTutorialActive) {
        host.dialogs.notify("NOTIFICATION_FINISH_BATTLE_TUTORIAL");
    }
}

void mail_oninit(ContextBar& bar)
{
    if (bar.pushOnce("mail"))
        bar.host().placements.loadNewsFlash("mailbox");
}

void close_mail(ContextBar& bar)
{
    bar.host().social.closeMail();
}

void notifications_oninit(ContextBar& bar)
{
    // Returning here also skips the settings check, so it runs only when the popup is about to be
    // pushed.
    if (bar.isOnTop("notifications"))
        return;
    bar.host().device.checkNotificationSettings();
    bar.push("notifications");
}

void newsflash_oninit(ContextBar& bar)
{
    if (bar.pushOnce("newsflash"))
        bar.host().placements.loadNewsFlash("news_on_launch", true, 0, 1);
}

void show_support(ContextBar& bar)
{
    bar.pushOnce("help");
}

void close_help(ContextBar& bar)
{
    // show_support pushes its popup without a change of context, so closing it is what moves the
    // bar to the options.
    bar.closeTopPopup();
    bar.switchTo("OPTIONS");
}

void show_gold_help(ContextBar& bar)
{
    bar.pushOnce("help_gold");
}

void close_costume_help(ContextBar& bar)
{
    // Restores what show_costume_help put away. The help list is removed at once rather than
    // closed, so that the costume popup takes its place directly; if another popup is on top, it
    // stays and the costumes go above it. When the costumes are already on top, only the context
    // changes.
    if (!bar.isOnTop("costumes_popup")) {
        if (bar.isOnTop(helpList))
            bar.host().popups.removeTop();
        bar.push("costumes_popup");
    }
    bar.switchTo("COSTUME_MENU");
}

struct HelpText {
    std::string_view handler;
    std::string_view notification;
};

constexpr HelpText helpTexts[] = {
    {.handler = "goals_help", .notification = "GOALS_HELP_DESC"},
    {.handler = "show_rank_help", .notification = "RANK_HELP_DESC"},
    {.handler = "show_key_info", .notification = "KEY_MENU_HELP_DESC"},
};

void showHelpText(ContextBar& bar, const HelpText& text)
{
    bar.host().dialogs.notify(text.notification);
}

} // namespace

// Binds the handler names to the functions above. The table-driven handlers take their names from
// their rows, so a row's handler must not repeat a name that is added singly here.
void addHelp(HandlerTable& handlers)
{
    handlers.add("show_box_help", show_box_help);
    handlers.add("show_underling_evolution_help", show_underling_evolution_help);
    addRows<TaggedHelp>(handlers, taggedHelps, showTaggedHelp);
    handlers.add("map_show_help", map_show_help);
    handlers.add("show_costume_help", show_costume_help);
    handlers.add("show_tribal_help", show_tribal_help);
    handlers.add("show_island_help", show_island_help);
    handlers.add("show_structure_help", show_structure_help);
    handlers.add("show_titansoul_help", show_titansoul_help);
    handlers.add("show_structure_guide", show_structure_guide);

    addRows<HelpListOninit>(handlers, helpListOninits, openHelpList);
    handlers.add("island_help_list_oninit", island_help_list_oninit);
    handlers.add("structure_help_list_oninit", structure_help_list_oninit);

    handlers.add("show_mail", show_mail);
    handlers.add("mail_oninit", mail_oninit);
    handlers.add("close_mail", close_mail);
    handlers.add("notifications_oninit", notifications_oninit);
    handlers.add("newsflash_oninit", newsflash_oninit);
    handlers.add("show_support", show_support);
    handlers.add("close_help", close_help);
    handlers.add("show_gold_help", show_gold_help);
    handlers.add("close_costume_help", close_costume_help);
    addRows<HelpText>(handlers, helpTexts, showHelpText);
}

} // namespace menus::bar
