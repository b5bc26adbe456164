/*
 * Notes the menus' calls for script memory collection in the engine's trace and keeps one flag in
 * the world, which stopping clears and restarting sets.
 */
#include "menus/host/ScriptMemory.h"

#include "standin/game/Backend.h"
#include "standin/game/Services.h"

namespace standin {

namespace {

// Collects nothing; World::collectingMemory tells whether the collection runs by itself.
class ScriptMemoryService final : public Serves<ScriptMemory> {
public:
    using Serves::Serves;

    void stopCollection() override
    {
        engine.trace.add("memory", "stop");
        world.collectingMemory = false;
    }

    void restartCollection() override
    {
        engine.trace.add("memory", "restart");
        world.collectingMemory = true;
    }

    // A single step or a full collection leaves the flag as it is, so both work while collection
    // is stopped.
    void stepCollection(int size) override { engine.trace.add("memory", "step", size); }
    void collectAll() override { engine.trace.add("memory", "collect"); }
};

} // namespace

ScriptMemory& serveScriptMemory(Backend& backend)
{
    return backend.add<ScriptMemoryService>();
}

} // namespace standin
