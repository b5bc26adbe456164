#pragma once

#include "menus/Menus.h"
#include "standin/engine/Builder.h"
#include "standin/engine/ContextManager.h"
#include "standin/engine/CoroutineScheduler.h"
#include "standin/engine/DialogQueue.h"
#include "standin/engine/ElementTree.h"
#include "standin/engine/Input.h"
#include "standin/engine/LiveComponents.h"
#include "standin/engine/Localisation.h"
#include "standin/engine/MessageBus.h"
#include "standin/engine/PopupStack.h"
#include "standin/engine/ShaderRegistry.h"
#include "standin/engine/Stage.h"
#include "standin/engine/Trace.h"

namespace standin {

// The stand-in's menu system: everything of a host that is not the game.
class Engine {
public:
    // Both outlive the engine.
    Engine(const Layouts& allLayouts, const Metrics& screen) : layouts(allLayouts), metrics(screen) {}

    // The layer is made from the engine's services, so it comes second.
    void connect(Menus& layer) { layer_ = &layer; }
    Menus& layer() const { return *layer_; }

    // Moves the components, posts the frame update, and ticks every node that answers "onTick", the bottom popup first
    // and parents first.
    void frame(double seconds);
    // Posts a message as one of the host's outermost callbacks.
    void post(const Message&);
    // What follows each outermost callback: a pending context switch, then the freeing of what was removed.
    void settle();
    // Removes all elements and ends all coroutines, as a host must before it destroys the layer.
    void shutDown();

    const Layouts& layouts;
    const Metrics& metrics;
    Trace trace;
    ShaderRegistry shaders{trace};
    Localisation text{*this};
    ElementTree tree{*this};
    Builder builder{*this};
    Stage stage{*this};
    LiveComponents components{*this};
    Input input{*this};
    PopupStack popups{*this};
    DialogQueue dialogs{*this};
    MessageBus bus{*this};
    LayerBus layerBus{*this};
    CoroutineScheduler scheduler{*this};
    ContextManager contexts{*this};

private:
    void reorderTicksAfter(std::size_t index);

    Menus* layer_ = nullptr;
    std::vector<NodeId> ticked_; // kept for its capacity
};

} // namespace standin
