/*
 * Plays the host's side of editing: moving, painting, storing and selling. Most calls just record
 * a request, some with the selected object or the hotel's monster from the world. Where a menu
 * needs an answer, switches in the world decide it, so a move or the paint mode can be refused.
 * The paint selection is kept in the world, and the paint counters are reported by a message one
 * frame after they are asked for.
 */
#include "menus/host/Editing.h"

#include "standin/game/Backend.h"
#include "standin/game/Services.h"

namespace standin {

namespace {

std::string_view outcome(EditOutcome result)
{
    // Any result but Accepted is written as "rejected".
    return result == EditOutcome::Accepted ? "accepted" : "rejected";
}

class EditingService final : public Serves<Editing> {
public:
    using Serves::Serves;

    EditState state() const override { return world.editState; }

    bool startMove() override
    {
        request("startMove", world.selected);
        // The request is recorded before the answer is known, so refused moves show up as well. A
        // move starts only on the island screen, with an object selected and moves not refused.
        return !world.refusesMoves && world.screen == Screen::Island && world.selectedObject();
    }

    void endMove(EditOutcome result) override { request("endMove", outcome(result)); }
    void startDecorationScaling() override { request("startDecorationScaling"); }
    void cancelDecorationScaling() override { request("cancelDecorationScaling"); }
    void setVolume(double volume) override { request("setVolume", volume); }
    void startBuddyLighting() override { request("startBuddyLighting"); }
    void endBuddyLighting(EditOutcome result) override { request("endBuddyLighting", outcome(result)); }

    bool hasSavedPaint() const override { return world.savedPaint; }

    bool enterPaintMode(bool flag) override
    {
        request("enterPaintMode", flag ? "true" : "false");
        // The world's switch alone decides; the flag goes no further than the request. A refusal
        // also turns off a paint mode that was on. The HUD reads the same field.
        world.paintMode = !world.refusesPaintMode;
        return world.paintMode;
    }

    EntityId paintSelection() const override { return world.paintSelection; }
    void setPaintSelection(EntityId id) override
    {
        request("setPaintSelection", id);
        world.paintSelection = id;
    }
    std::vector<PaintTile> paintTiles() const override { return world.paintTiles; }

    // The counters follow the pending cost, which the host reports.
    void refreshPaintCounters() override
    {
        request("refreshPaintCounters");
        backend.nextFrame([this] {
            // The cost is read when the frame runs, not when the refresh is asked for, so changes
            // made in between are part of the message.
            engine.post(msg::MsgPaintCurrencyAdjust{.coins = world.paintCoins, .diamonds = world.paintDiamonds});
        });
    }

    void setPaintState(std::string_view mode) override { request("setPaintState", mode); }

    void store() override { request("store", world.selected); }
    void showNoWarehouseError() override
    {
        request("showNoWarehouseError");
        engine.dialogs.notify("Build a warehouse first.");
    }

    bool hasBedsForHotelMonster() const override { return check("hotelBeds", world.hotelHasBeds); }
    void placeHotelMonster() override { request("placeHotelMonster", world.hotelMonster); }
    void placeStoredDecoration() override { request("placeStoredDecoration"); }
    void placeStoredBuddy() override { request("placeStoredBuddy"); }
    void sellHotelMonster() override { request("sellHotelMonster", world.hotelMonster); }
    void sellStoredDecoration() override { request("sellStoredDecoration"); }
};

} // namespace

Editing& serveEditing(Backend& backend)
{
    return backend.add<EditingService>();
}

} // namespace standin
