#include "menus/host/Editing.h"

#include "standin/game/Backend.h"
#include "standin/game/Services.h"

namespace standin {

namespace {

std::string_view outcome(EditOutcome result)
{
    return result == EditOutcome::Accepted ? "accepted" : "rejected";
}

class EditingService final : public Serves<Editing> {
public:
    using Serves::Serves;

    EditState state() const override { return world.editState; }

    bool startMove() override
    {
        request("startMove", world.selected);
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
        world.paintMode = !world.refusesPaintMode;
        return world.paintMode;
    }

    void store() override { request("store", world.selected); }
    void showNoWarehouseError() override
    {
        request("showNoWarehouseError");
        engine.dialogs.notify("Build a warehouse first.");
    }

    bool hasBedsForHotelMonster() const override { return world.hotelHasBeds; }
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
