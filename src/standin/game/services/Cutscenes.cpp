// The camera, the cutscene mode and the island's eyes. They draw nothing: they write the trace.

#include "menus/host/Cutscenes.h"
#include "menus/host/EyeController.h"
#include "standin/game/Backend.h"
#include "standin/game/Services.h"

namespace standin {

namespace {

// Arrives at once. The island's objects have no positions, so a move to one changes only the zoom.
class CameraService final : public Serves<Camera> {
public:
    using Serves::Serves;

    CameraView view() const override { return world.camera; }

    void moveTo(CameraView view, double seconds) override
    {
        engine.trace.add("camera", "moveTo", view.position.x, view.position.y, view.zoom, seconds);
        // The seconds go only into the trace. view() gives the target right after this call,
        // however long the move is said to take.
        world.camera = view;
    }

    void moveToStructure(UserStructureId id, double zoom, double seconds) override
    {
        engine.trace.add("camera", "moveToStructure", id, zoom, seconds);
        // The position stays where the last moveTo() or the defaults put it.
        world.camera.zoom = zoom;
    }

    void moveToSelection(double zoom, double seconds) override
    {
        engine.trace.add("camera", "moveToSelection", zoom, seconds);
        world.camera.zoom = zoom;
    }

    void shake(double magnitude, double damping, double seconds) override
    {
        // A shake is traced but leaves the camera's view alone, so nothing has to be put back
        // afterwards.
        engine.trace.add("camera", "shake", magnitude, damping, seconds);
    }

    void applyDefaultSettings() override
    {
        engine.trace.add("camera", "defaults");
        // Both position and zoom go back to the world's defaults, which undoes a zoom left over
        // from a move to a structure or a selection.
        world.camera = world.defaultCamera;
    }

    Rect gridView() const override { return world.gridView; }
};

class CutsceneService final : public Serves<Cutscenes> {
public:
    using Serves::Serves;

    void start() override { engine.trace.add("cutscene", "start"); }
    void end() override { engine.trace.add("cutscene", "end"); }
    void showBorders(double height, double seconds) override
    {
        engine.trace.add("cutscene", "showBorders", height, seconds);
    }
    void hideBorders(double seconds) override { engine.trace.add("cutscene", "hideBorders", seconds); }
    // Only the ends of a fade go into the trace.
    void setGameObjectsAlpha(double alpha) override
    {
        // The comparison is exact on purpose of the ends: a fade through 0, 0.25, 0.5 and 1 writes
        // two lines. A fade has to finish on exactly 0 or 1 to show up, as 0.999 writes nothing.
        if (alpha == 0 || alpha == 1)
            engine.trace.add("cutscene", "gameObjectsAlpha", alpha);
    }
};

class EyeService final : public Serves<EyeController> {
public:
    using Serves::Serves;

    // Locking is traced only; setState() doesn't look at it and writes the states it is given
    // while locked too.
    void setLocked(bool locked) override { engine.trace.add("eyes", locked ? "locked" : "unlocked"); }

    void setState(EyeState state) override
    {
        // The state's number is the index, so the names must keep the order of EyeState. A state
        // added there needs its name here, or the lookup reads past the end.
        constexpr std::string_view names[] = {"closed", "closing", "opening", "opened", "blinking"};
        engine.trace.add("eyes", names[raw(state)]);
    }
};

} // namespace

Camera& serveCamera(Backend& backend)
{
    return backend.add<CameraService>();
}

Cutscenes& serveCutscenes(Backend& backend)
{
    return backend.add<CutsceneService>();
}

EyeController& serveEyeController(Backend& backend)
{
    return backend.add<EyeService>();
}

} // namespace standin
