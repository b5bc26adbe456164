// The parts of the book of monsters' layouts that bindings cannot say: what the host's info popups do as they close,
// which species are on offer for a time, and the row of the book's counters.

#include "menus/host/Book.h"
#include "menus/collection/book/BOMUnownedAvail.h"
#include "standin/behaviours/Behaviours.h"

namespace standin {

namespace {

// A closing info popup gives the book back its swipe and zoom, which the tap on a cell took away.
void bookInfoPopup(const Behaviour& behaviour)
{
    const Element popup = behaviour.self;
    behaviour.on("queuePop", [popup] {
        const Element list = BOMHelpers::bookList(popup);
        list.find("Swiper").setEnabled(true);
        list.find("Zoomer").setEnabled(true);
        popup.remove();
    });
}

// The host marks a species that is on offer only for a time.
void timedAvailability(const Behaviour& behaviour)
{
    const Element remaining = behaviour.self;
    behaviour.on("onInit", [remaining] {
        const MonsterTypeId species = BOMHelpers::selectedSpecies(remaining);
        const bool timed = remaining.host().book.secondsAvailable(species) > 0;
        remaining.setInt("PrevTimedAvail", timed);
        remaining.setVisible(timed);
        remaining.root().find("LimitedTimeLabel").setVisible(timed);
    });
}

// Lines up, from the left, the counters below it that show: those whose element has "counter" 1.
void counterRow(const Behaviour& behaviour)
{
    const Element row = behaviour.self;
    behaviour.on("Refresh", [row] {
        constexpr double gap = 8;
        double x = 0;
        const auto visit = [&](const auto& again, Element parent) -> void {
            for (const Element child : parent.children()) {
                if (!child.isVisible())
                    continue;
                if (!child.getBool("counter")) {
                    again(again, child);
                    continue;
                }
                child.setOffset({x, child.offset().y});
                x += child.width() + gap;
            }
        };
        visit(visit, row);
    });
}

} // namespace

void addBookBehaviours(Behaviours& behaviours)
{
    behaviours["bookInfoPopup"] = bookInfoPopup;
    behaviours["timedAvailability"] = timedAvailability;
    behaviours["counterRow"] = counterRow;
}

} // namespace standin
