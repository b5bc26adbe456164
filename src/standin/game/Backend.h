#pragma once

#include "standin/engine/Engine.h"
#include "standin/game/World.h"

namespace standin {

// What the game's services share: the world, the engine, and a server that answers on the next frame.
class Backend {
public:
    Backend(World& state, Engine& menuSystem) : world(state), engine(menuSystem) {}

    // Makes a service, which lives as long as the backend.
    template<class SomeService>
    SomeService& add()
    {
        return static_cast<SomeService&>(*services_.emplace_back(std::make_unique<SomeService>(*this)));
    }

    // Both run as outermost callbacks at the start of a frame: the first once, the second in every frame.
    void nextFrame(Callback<void()> answer) { answers_.push_back(std::move(answer)); }
    void everyFrame(Callback<void(double seconds)> work) { frameWork_.push_back(std::move(work)); }
    void beginFrame(double seconds);

    World& world;
    Engine& engine;

private:
    std::vector<std::unique_ptr<Service>> services_;
    std::vector<Callback<void()>> answers_;
    std::vector<Callback<void(double)>> frameWork_;
};

// The base of the stand-in's implementation of one of the host's interfaces.
template<class Interface>
class Serves : public Interface {
public:
    explicit Serves(Backend& owner) : backend(owner), world(owner.world), engine(owner.engine) {}

protected:
    // Puts a request into the trace, named as its method is.
    template<class... Details>
    void request(std::string_view name, const Details&... details) const
    {
        engine.trace.add("request", name, details...);
    }
    // Puts the answer to a question that decides whether the player may go on into the trace, and gives it.
    template<class... Details>
    bool check(std::string_view name, bool answer, const Details&... details) const
    {
        engine.trace.add("check", name, details..., answer ? "yes" : "no");
        return answer;
    }

    Backend& backend;
    World& world;
    Engine& engine;
};

} // namespace standin
