/*
 * Runs the queued answers once, then the work of every frame, settling the engine after each call.
 */
#include "standin/game/Backend.h"

#include <utility>

namespace standin {

void Backend::beginFrame(double seconds)
{
    // The list is emptied first, so an answer queued by an answer waits for the next frame.
    for (const Callback<void()>& answer : std::exchange(answers_, {})) {
        answer();
        engine.settle();
    }
    for (std::size_t index = 0; index < frameWork_.size(); ++index) {
        frameWork_[index](seconds);
        engine.settle();
    }
}

} // namespace standin
