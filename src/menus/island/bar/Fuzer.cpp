// The fuzer, which fuzes two buddies into one, and the buddies that stand on the island.

#include "menus/host/Device.h"
#include "menus/host/Player.h"
#include "menus/host/Selection.h"
#include "menus/host/Structures.h"
#include "menus/island/bar/Topics.h"

namespace menus::bar {

namespace {

// Sets up the fuzer's bars when their contexts open and carries out the taps on them. The oninit
// functions read the selected or hosted structure and the current offers, then show, hide, swap or
// tag buttons; the remaining handlers change popups and contexts or start the fuze. The sale rule
// and the tagging helper are shared by the bars, so a change there reaches them together. The
// count below is the number of buddies at which a standing buddy can no longer be stored.
constexpr int fullFuzer = 2; // buddies

// The sale must be running and the bar must not be below the feature level, so a player below that
// level sees no sale tag.
bool showsFuzingSale(const ContextBar& bar)
{
    return bar.host().structures.offers().fuzingSale && !bar.isBelowFeatureLevel();
}

// Shows a button's sale tag, where it has one.
void showSaleTag(const ContextBar& bar, std::string_view id, bool shown)
{
    if (bar[id].indicator())
        bar[id].showTag(shown);
}

// Recasts the bar while a fuze is running: the list slot finishes it, the create slot offers the
// video on devices other than desktops, and selling is disabled.
void offerSpeedUps(ContextBar& bar)
{
    bar["btn_place"].hide();
    bar["btn_list"].change({.image = "button_finish", .label = "CONTEXTBAR_SPEED_LABEL", .handler = "speed_up_buddy"});
    if (bar.host().device.isDesktop()) {
        bar["btn_create"].hide();
    } else {
        bar["btn_create"].change(
            {.image = "button_finish_video", .label = "CONTEXTBAR_SPEED_LABEL", .handler = "speed_up_buddy_video"});
    }
    if (bar.isBelowFeatureLevel() || !bar.isPlacementAvailable("speed_up_video"))
        bar["btn_create"].disable();
    bar["btn_sell"].disable();
}

// The look of one button, held beyond the next edit.
struct HeldLook {
    // Owned strings, because a look read from a button must survive that button's own change. A
    // look without a template is held, and handed back, with an empty one.
    std::string image, label, handler, attachedTemplate;

    explicit HeldLook(const ButtonLook& look)
        : image(look.image), label(look.label), handler(look.handler),
          attachedTemplate(look.attachedTemplate.value_or(""))
    {}
    ButtonLook look() const
    {
        return {.image = image, .label = label, .handler = handler, .attachedTemplate = attachedTemplate};
    }
};

void fuzer_oninit(ContextBar& bar)
{
    const Structure* fuzer = bar.selection().structure();
    bar["btn_sell"].setImage(bar.sellImage(ContextBar::Selling::Structure));

    // An empty fuzer has nothing to list: create moves into the list's slot, and fuze into create's.
    std::string_view createSlot = "btn_create";
    std::string_view fuzeSlot = "btn_place";
    if (fuzer && fuzer->fuzing) {
        offerSpeedUps(bar);
    } else {
        bar.rememberContext();
        if (fuzer && fuzer->buddies == 0) {
            // Both looks are copied before the first change, since btn_create is a source and a
            // target.
            const HeldLook create(bar["btn_create"].look());
            const HeldLook fuze(bar["btn_place"].look());
            bar["btn_list"].change(create.look());
            bar["btn_create"].change(fuze.look());
            bar["btn_place"].hide();
            createSlot = "btn_list";
            fuzeSlot = "btn_create";
        }
    }

    const bool sale = showsFuzingSale(bar);
    // The slots now name the buttons that hold create and fuze after the swap; a hidden button
    // gets its tag switched off.
    showSaleTag(bar, createSlot, sale && bar[createSlot].element().isVisible());
    showSaleTag(bar, fuzeSlot, sale && bar[fuzeSlot].element().isVisible());
}

void fuzer_inv_oninit(ContextBar& bar)
{
    showSaleTag(bar, "btn_place", showsFuzingSale(bar));
    bar.pushOnce("fuzer_list");
}

void fuzer_create_oninit(ContextBar& bar)
{
    bar.pushOnce("fuzer_create");
}

void list_fuzer_objects(ContextBar& bar)
{
    bar.closeTopPopup();
    bar.openWithReturn("FUZER_INVENTORY");
}

void create_fuzer_objects(ContextBar& bar)
{
    bar.closeTopPopup();
    bar.openWithReturn("FUZER_CREATE");
}

// While the shortened-fuzing promotion is new, the first fuze only tells of it.
void fuze_buddies(ContextBar& bar)
{
    Structures& structures = bar.host().structures;
    if (structures.offers().fuzingNoticeDue) {
        bar.push("popup_fuzer_event_notice").setInt("exitOption", 1);
        structures.markFuzingNoticeShown();
    } else {
        structures.fuzeBuddies();
    }
}

// A buddy that stands on the island.
void sellable_buddy_oninit(ContextBar& bar)
{
    bar["btn_sell"].setImage(bar.sellImage(ContextBar::Selling::Structure));

    const Structure* fuzer = bar.host().structures.fuzer();
    // With 2 buddies inside or a fuze running there is no room to store another; with 1 buddy and
    // no fuze the button stays.
    if (fuzer && (fuzer->fuzing || fuzer->buddies == fullFuzer))
        bar["btn_storage"].hide();
    else
        showSaleTag(bar, "btn_storage", showsFuzingSale(bar));
}

} // namespace

void addFuzer(HandlerTable& handlers)
{
    handlers.add("fuzer_oninit", fuzer_oninit);
    handlers.add("fuzer_inv_oninit", fuzer_inv_oninit);
    handlers.add("fuzer_create_oninit", fuzer_create_oninit);
    handlers.add("list_fuzer_objects", list_fuzer_objects);
    handlers.add("create_fuzer_objects", create_fuzer_objects);
    handlers.add("fuze_buddies", fuze_buddies);
    handlers.add("sellable_buddy_oninit", sellable_buddy_oninit);
}

} // namespace menus::bar
