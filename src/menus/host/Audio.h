#pragma once

#include "menus/host/Service.h"

#include <string_view>

namespace menus {

// Sound effects and music, by asset path. Times are in seconds, and a fade over 0 s is immediate.
class Audio : public Service {
public:
    virtual void playSound(std::string_view path) = 0;

    virtual void playMusic(std::string_view path) = 0;
    virtual double musicPosition() const = 0;
    virtual double musicDuration() const = 0;
    virtual void seekMusic(double position) = 0;

    virtual void fadeMusic(double level, double seconds) = 0;
    virtual void fadeMidi(double level, double seconds) = 0;
    // The island's own tune, and the music track.
    virtual void stopMidi() = 0;
    virtual void stopMusic() = 0;
};

} // namespace menus
