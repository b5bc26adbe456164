#pragma once

#include "menus/host/Ids.h"
#include "menus/host/Name.h"
#include "menus/host/Service.h"

#include <cstdint>
#include <string>
#include <vector>

namespace menus {

// What the host knows of the selected object while it is being edited.
struct EditState {
    bool placeable = true;  // where it stands now
    bool inStorage = false; // taken out of the hotel or the warehouse
    bool isNew = false;     // bought, and not placed yet
};

// A path tile that the paint mode lays.
struct PaintTile {
    EntityId structureId = EntityId::None;
    int storedAmount = 0;
    int startingStoredAmount = 0; // when painting began
    std::int64_t salePrice = 0;
    std::int64_t diamondPrice = 0;
    std::int64_t coinPrice = 0;
    std::string animationFile;
    int requiredLevel = 0;
    bool native = false; // to the current island
};

enum class EditOutcome { Rejected, Accepted };

// The island world's edit modes over the selected object: moving, scaling, tuning its volume, lighting a buddy and
// painting; and the hotel and warehouse, from which stored objects are placed again.
class Editing : public Service {
public:
    virtual EditState state() const = 0;

    // False where there is no island world, or when the host does not start the move.
    virtual bool startMove() = 0;
    virtual void endMove(EditOutcome) = 0;
    virtual void startDecorationScaling() = 0;
    virtual void cancelDecorationScaling() = 0;
    // Of the selected monster; 1 is its own.
    virtual void setVolume(double) = 0;
    virtual void startBuddyLighting() = 0;
    virtual void endBuddyLighting(EditOutcome) = 0;

    virtual bool hasSavedPaint() const = 0;
    // Whether the host entered it. The flag is the host's.
    virtual bool enterPaintMode(bool) = 0;
    // The tile that the paint mode lays; None when none is chosen.
    virtual EntityId paintSelection() const = 0;
    virtual void setPaintSelection(EntityId) = 0;
    virtual std::vector<PaintTile> paintTiles() const = 0;
    virtual void refreshPaintCounters() = 0;
    // A mode of the paint buttons, such as "place" or "sell".
    virtual void setPaintState(std::string_view mode) = 0;

    // Into the warehouse, the hotel or the fuzer, as the object is.
    virtual void store() = 0;
    virtual void showNoWarehouseError() = 0;

    // Of the monster or the item chosen in the hotel's or the warehouse's list.
    virtual bool hasBedsForHotelMonster() const = 0;
    virtual void placeHotelMonster() = 0;
    virtual void placeStoredDecoration() = 0;
    virtual void placeStoredBuddy() = 0;
    virtual void sellHotelMonster() = 0;
    virtual void sellStoredDecoration() = 0;
};

namespace msg {

// The pending cost of the paint changes; below 0 where the changes are yet to be paid.
struct MsgPaintCurrencyAdjust {
    static constexpr Name type = "game::msg::MsgPaintCurrencyAdjust";
    std::int64_t coins = 0;
    std::int64_t diamonds = 0;
};

// How far the changes have moved a tile's stored amount since painting began.
struct MsgPaintInventoryAdjust {
    static constexpr Name type = "game::msg::MsgPaintInventoryAdjust";
    EntityId structureId = EntityId::None;
    int storedAmount = 0;
};

struct MsgPaintCancelPrompt {
    static constexpr Name type = "game::msg::MsgPaintCancelPrompt";
};

} // namespace msg

} // namespace menus
