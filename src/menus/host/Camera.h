#pragma once

#include "menus/host/Geometry.h"
#include "menus/host/Ids.h"
#include "menus/host/Service.h"

namespace menus {

// Where the camera stands in the island's world, always at depth 0.
struct CameraView {
    Point position;
    double zoom = 1;

    friend constexpr bool operator==(const CameraView&, const CameraView&) = default;
};

// The camera over the island. Every request returns at once and plays out over its seconds.
class Camera : public Service {
public:
    virtual CameraView view() const = 0;

    virtual void moveTo(CameraView, double seconds) = 0;
    virtual void moveToStructure(UserStructureId, double zoom, double seconds) = 0;
    virtual void moveToSelection(double zoom, double seconds) = 0;
    virtual void shake(double magnitude, double damping, double seconds) = 0;
    // Puts the camera back into the island screen's own settings, at once.
    virtual void applyDefaultSettings() = 0;
    // The part of the island's world that its grid covers; the cutscenes aim from its x, y and width.
    virtual Rect gridView() const = 0;
};

} // namespace menus
