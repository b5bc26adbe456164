/*
 * Decides how one species looks in the book of monsters and what a tap on it opens. Refresh sorts
 * the cell into hidden, collected or unowned, and refreshUnowned splits the last case further by
 * availability, filter, player level and limited offer. The members pulsing and faint_ carry the
 * last look from one refresh to the next, so that the greyed and pulsing programs are attached
 * only on a change. A tap passes the species to the info view and then pushes the popup that fits.
 */
#include "menus/collection/book/BOMEntry.h"

#include "menus/host/Audio.h"
#include "menus/host/Book.h"
#include "menus/host/Entities.h"
#include "menus/host/Player.h"
#include "menus/host/Popups.h"
#include "menus/toolkit/shaders/Catalogue.h"

namespace menus {

namespace {

// The greyed image of an unowned species that the player can get, the pulsing one of a limited offer, and the faint
// one of a filtered-out species.
constexpr double greyedBlack = 0.5;
constexpr double filteredPulseBlack = 1;
constexpr double filteredBlack = 0.75;
constexpr double filteredAlpha = 0.25;

// One row of the colour table: a test on the species and the tint to use when it holds. Order
// matters, because a seasonal epic matches the first row and gets the seasonal colour.
struct SilhouetteColour {
    bool (*holds)(const MonsterType&);
    Color colour;
};

// The first that holds; a common silhouette keeps the template's colour.
constexpr SilhouetteColour silhouetteColours[] = {
    {[](const MonsterType& type) { return type.seasonal; }, {0.859, 0.529, 0.49}},
    {[](const MonsterType& type) { return type.rarity == Rarity::Epic; }, {0.984, 0.78, 0.373}},
    {[](const MonsterType& type) { return type.rarity == Rarity::Rare; }, {0.529, 0.89, 0.757}},
};

constexpr std::string_view ownedPopup = "monster_book_info_owned";
constexpr std::string_view availablePopup = "monster_book_info_unowned_avail";
constexpr std::string_view unavailablePopup = "monster_book_info_unowned_unavail";

} // namespace

// These strings are the names under which the two methods can be called as handlers, so they must
// stay in step with whatever calls them.
void BOMEntry::describe(HandlerTable& handlers)
{
    handlers.add("Refresh", &BOMEntry::Refresh);
    handlers.add("touch", &BOMEntry::touch);
}

void BOMEntry::onInit()
{
    visible = true;
    pulsing = 0;
}

// An empty pulsing compares unequal to both 0 and 1, so the still and the pulsing branch each see
// a change. Left at the 0 from onInit, the still branch would attach nothing.
void BOMEntry::onPostInit()
{
    // The first refresh attaches the program of whatever case applies.
    pulsing.reset();
    Refresh();
}

void BOMEntry::Refresh()
{
    const Element picture = image();
    const Element shape = silhouette();
    // The cell's own flag outranks every other case, and pulsing and faint_ stay as they were for
    // when the cell is shown again.
    if (!visible) {
        picture.setVisible(false);
        shape.setVisible(false);
        return;
    }
    if (host().book.hasCollected(MonsterID)) {
        // The image keeps whatever program it has.
        picture.setVisible(true);
        shape.setVisible(false);
        pulsing = 0;
        return;
    }
    shape.setVisible(true);
    refreshUnowned(picture);
    // The type may be null for an unknown species; the silhouette then keeps the colour it has.
    colourSilhouette(host().monsters.type(MonsterID));
}

// The cases are tested in order and the first match returns. Availability comes before the filter,
// so an unavailable species shows only its silhouette even when filtered out, and the filter comes
// before the level, so a filtered-out species shows its faint image even if still locked.
void BOMEntry::refreshUnowned(Element picture)
{
    const Book& book = host().book;
    if (!book.isAvailable(MonsterID, BookForm::Ordinary) && !book.isAvailable(MonsterID, BookForm::Second)) {
        picture.setVisible(false);
        pulsing = 0;
        return;
    }
    if (FilteredOut) {
        picture.setVisible(true);
        if (pulsing != 0) {
            pulsing = 0;
            loadShader(self(), Shader::DesaturateAndFade).setFloat("blackIntensity", filteredPulseBlack);
        }
        // Attached on every refresh of this case.
        if (const Program faint = loadShader(self(), Shader::DesaturateAlpha)) {
            faint.setFloat("blackIntensity", filteredBlack);
            faint.setFloat("alpha", filteredAlpha);
            picture.attachProgram(faint);
            // Since pulsing is 0 in this case too, it can't tell the faint look from the still
            // one; this flag is what makes the still branch attach its program again.
            faint_ = true;
        }
        return;
    }

    const MonsterType* type = host().monsters.type(MonsterID);
    const Entity* entity = type ? host().entities.find(type->entity) : nullptr;
    // A species without a known type or entity counts as unlock level 0, so it isn't held back
    // here. At player level 4 and unlock level 7 the image stays hidden and only the silhouette
    // shows.
    if (host().player.level() < (entity ? entity->unlockLevel : 0)) {
        picture.setVisible(false);
        return;
    }

    const Island* island = host().islands.find(book.island());
    // On these two kinds of island a limited species gets the still greyed look, the same as one
    // that isn't limited.
    const bool offersNoPulse = island && island->is(IslandKind::Gold, IslandKind::MagicalNexus);
    const bool limited = book.isLimited(MonsterID, BookForm::Ordinary) || book.isLimited(MonsterID, BookForm::Second);
    if (offersNoPulse || !limited) {
        picture.setVisible(true);
        // Leaving the faint filtered look, too, means the greyed program again.
        if (pulsing != 0 || faint_) {
            pulsing = 0;
            faint_ = false;
            if (const Program grey = loadShader(self(), Shader::Desaturate)) {
                grey.setFloat("blackIntensity", greyedBlack);
                picture.attachProgram(grey);
            }
        }
        return;
    }
    if (pulsing != 1) {
        pulsing = 1;
        faint_ = false;
        if (const Program pulse = loadShader(self(), Shader::DesaturateAndFade)) {
            pulse.setFloat("blackIntensity", greyedBlack);
            picture.attachProgram(pulse);
        }
    }
    picture.setVisible(true);
}

// If no row holds, no colour is set at all, so a common species keeps its current tint.
void BOMEntry::colourSilhouette(const MonsterType* type) const
{
    if (!type)
        return;
    for (const SilhouetteColour& rule : silhouetteColours) {
        if (rule.holds(*type)) {
            silhouette().setColor(rule.colour);
            return;
        }
    }
}

void BOMEntry::touch()
{
    const Host& game = host();
    game.audio.playSound("audio/sfx/menu_click_small.wav");

    const Element list = self().parent();
    const Element book = list.parent();
    // The species is written before any popup is pushed, so the selection is already in place when
    // the popup opens.
    book["SelectedMonsterView"].setInt("selectedMonst", raw(MonsterID));
    // Swiping and zooming are switched off on every tap, even when no new popup is pushed, and are
    // still off when this method returns.
    list["Swiper"].setEnabled(false);
    list["Zoomer"].setEnabled(false);

    // Comparing with the topmost popup keeps a second tap from stacking the same popup twice.
    const auto pushOnce = [&](std::string_view popup) {
        if (game.popups.topName() != popup)
            game.popups.push(popup);
    };
    // This is a different query from the hasCollected that chooses the cell's look, so the two
    // need not agree.
    if (game.book.hasCollectedForInfo(MonsterID)) {
        // The check is written out here rather than left to pushOnce because the monster's sound
        // must also be skipped when the popup is already on top.
        if (game.popups.topName() != ownedPopup) {
            game.book.playSound(MonsterID);
            game.popups.push(ownedPopup);
        }
    } else if (game.book.isAvailable(MonsterID, BookForm::Ordinary) ||
               game.book.isAvailable(MonsterID, BookForm::Second)) {
        pushOnce(availablePopup);
    } else {
        pushOnce(unavailablePopup);
    }
}

} // namespace menus
