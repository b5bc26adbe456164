#pragma once

#include "menus/host/Book.h"
#include "menus/script/ElementScript.h"
#include "menus/toolkit/FadeTransition.h"
#include "menus/toolkit/MenuElementPositionOffsetTransition.h"

#include <optional>
#include <vector>

namespace menus {

class BOMEntry;

// The book of monsters on one page: every species of the book island as a cell at the place that the host's book
// layout gives it, in one collage that the player pinches between a start scale and twice that and drags freely.
//
// An opener that hands a new species over writes the spotlight variables on the book just after the push. The book
// then flies that species' cell from the opener's monster into its place, glowing white and shrinking to its size,
// counts it with a burst, flashes white, and ends itself so that the host can show its hatch or evolve popup.
//
// The paged book derives from it, and changes the steps that are virtual.
//
// The popup "book_o_monsters". Parts: on the root the sprite "flash"; "MonsterList", the cells' parent, with "Touch",
// "Swiper" and "Zoomer"; "BackButton" and "IslandSelectButton", each with an "Overlay" and the template handler
// "setInvisible", which the spotlight runs; "SelectedMonsterView", whose "selectedMonst" the cells write; and the
// counters "CommonCount", "RareCount", "EpicCount" and "SeasonalCount", each with a "Text"; and in each cell the
// "Sprite" of "CharacterImage" and of "Silhouette", whose "size" follows the zoom, and which the spotlight glows
// and grows.
// Variables from the opener, written on the root right after the push: "FromWorld" (1 from the island screen),
// "SpotlightMonster", "SpotlightCostume", "SpotlightStartX", "SpotlightStartY" and "isCrucibleEvolve". It keeps
// "NumMonsters" on the list.
// Handlers that it installs: on the list "onInit" (the build); on the zoom "onInit", "onPostInit" and "finalizeZoom";
// on the swipe "onPostInit", "onTick" and "updateScrollSize".
// Templates it creates: "template_book_o_monsters_entry" (BOMEntry.h) for each species, as the list's children
// "monsterEntry" and a number, with "List", "MonsterID" and "MonsterFlip"; it runs "Refresh" on the spotlight's cell.
// Layout data: the info popups that a cell's tap opens enable the list's "Swiper" and "Zoomer" again as they close.
// Of the host: the book island's species, positions and counts (`Book`), the species records, the island records, the
// metrics and device margins, the map version; the programs ShaderDesaturate and ShaderColorize; a particle burst at
// a counter; asks to show the HUD, for the hatch or evolve popup (`Book::showHatchPopup`, `showEvolvePopup`) and
// switches the context as it goes ("ISLAND_MAP" and the carousel "island_select" on a carousel map).
class BookOfMonsters : public ElementScript {
public:
    explicit BookOfMonsters(Element self);

    static void describe(HandlerTable&);

    void onInit() override;
    void onTick(double seconds) override;
    void queuePop() override;
    void onDestroy() override;

    // Records the zoom component's zoom and where its last pinch was.
    void updateZoom();
    // Places the cells again when the scroll size or an offset has changed.
    void updateScrollSize();
    // The counter of the spotlight species, with one less than the true count while it flies.
    virtual void UpdateCounters(int offset);

    double startScale() const { return startScale_; }

protected:
    // The collage's room on the screen, in menu units, from the metrics at the script's creation. They keep the names
    // under which the layout's designers know them.
    struct Collage {
        double MARGIN_X = 0;
        double MARGIN_Y = 0;
        double DEVICE_MARGIN_X = 0;
        double SPACE_X = 0;
        double TEXT_SPACE = 0;
        double BOTTOM_SPACE = 0;
        double SPACE_Y = 0;
        double COLLAGE_Y_OFFSET = 0;
    };

    // The cells' extent, in collage units: it starts inside out, so that a book without species keeps it wide.
    struct Box {
        double minX = 99999;
        double minY = 99999;
        double maxX = -99999;
        double maxY = -99999;
    };

    Element list() const { return self()["MonsterList"]; }
    const Island* bookIsland() const;
    IslandKind bookIslandKind() const;

    // The list's initialisation: the cells, the box and the start scale.
    virtual void build();
    // Creates and places the cell "monsterEntry" and the number, and widens the box by it.
    void addCell(int number, MonsterTypeId, Box&, std::optional<Rarity>);
    double scaleFor(Box) const;
    void finishBuild(int cells);
    // The single-page book never grows its collage past its natural size.
    virtual double capStartScale(double scale) const { return std::min(scale, 1.0); }

    // The row of the counters that counts the species: on a celestial book island, by the species' stage.
    static Rarity counterRarity(const MonsterType&, bool celestialBook);
    // Writes a counter's text, collected + offset, "/" and the total, and plays a burst at its middle.
    void showCounter(Element counter, BookCount, int offset) const;

    // What the paged book adds to the spotlight.
    virtual void hideButtonsForSpotlight();
    virtual void onFlightEnded() {}
    virtual bool mayShowHatchPopup() const;

    Collage collage_;
    double startScale_ = 1;

private:
    enum class Spotlight { Waiting, Flying, Resting, Flashing, Over };

    void initZoomer();
    void initSwiper();
    void startSpotlight();
    void tickSpotlight(double seconds, Spotlight phase);
    void endFlight();
    void handOver();

    double zoom_ = 1;
    Point zoomPoint_;
    double collageScreen = 1;
    Size appliedSize_{-1, -1};
    Point appliedOffset_;
    std::vector<BookPosition> positions_; // of the cells, by number

    Spotlight spotlight_ = Spotlight::Waiting;
    Element spotlightCell_;
    MonsterTypeId spotlightMonster_ = MonsterTypeId::None;
    CostumeId spotlightCostume_ = CostumeId::None;
    double restLeft_ = 0;
    double spotlightPriority_ = 0;
    FadeTransition spotlightFader;
    FadeTransition flashFader_;
    MenuElementPositionOffsetTransition::TickOptions flight_;
};

} // namespace menus
