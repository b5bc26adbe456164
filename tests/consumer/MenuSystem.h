#pragma once

// The least menu system on which the island's context bar and the language picker run: an element tree, a popup stack,
// a message bus, a coroutine scheduler, a context manager and a log. It draws nothing and reads no layout files: each
// screen hands its popups and templates to the tree as small functions (Layouts.h). docs/hosting.md follows it step by
// step.

#include "menus/Menus.h"

#include <functional>
#include <map>
#include <unordered_map>

namespace client {

using namespace menus;

class MenuSystem;
class LayoutBuilder;

// Lays out one popup or template below its root, which the tree has made already.
using Layout = std::function<void(LayoutBuilder&)>;

class ElementTree final : public Tree {
public:
    explicit ElementTree(MenuSystem& system) : system_(system) {}

    // The layout data of one popup or template, under its name. A second one of the same name replaces the first.
    void addLayout(std::string name, Layout);
    // Builds the popup or template of that name whole, and attaches the scripts that it names.
    NodeId build(std::string_view layout, NodeId parent, std::string_view name);
    // The nodes below the root in the order of a frame: each element before its components and its children.
    std::vector<NodeId> frameOrder(NodeId root) const;
    // Whether the script, an installed handler or the template answers "onTick" on the node.
    bool ticks(NodeId) const;
    // Calls Menus::release for each node removed since the last time, and frees it.
    void freeRemoved();
    // Runs the template's handler, as the touch component of a bar button defines one.
    void defineTemplateHandler(NodeId, Name, std::function<void()>);

    NodeId create(NodeId parent, std::string_view templateName, Name name) override;
    void init(NodeId node) override { walk(node, "onInit", &Node::initialised); }
    void postInit(NodeId node) override { walk(node, "onPostInit", &Node::postInitialised); }
    void remove(NodeId) override;

    bool exists(NodeId node) const override { return find(node) != nullptr; }
    bool isAlive(NodeId node) const override { return find(node) && find(node)->alive; }

    NodeKind kind(NodeId) const override;
    const std::string& name(NodeId) const override;
    NodeId parent(NodeId) const override;
    void setParent(NodeId, NodeId parent) override;

    NodeId childAt(NodeId, std::size_t index) const override;
    NodeId componentAt(NodeId, std::size_t index) const override;
    NodeId child(NodeId, Name) const override;
    NodeId component(NodeId, Name) const override;
    NodeId descendant(NodeId, Name) const override;
    void setSearchable(NodeId, bool searchable) override;

    const Value* variable(NodeId, Name) const override;
    void setInteger(NodeId node, Name name, std::int64_t value) override { write(node, name, value); }
    void setReal(NodeId node, Name name, double value) override { write(node, name, value); }
    void setText(NodeId node, Name name, std::string_view value) override { write(node, name, value); }

    // This host draws nothing, so it keeps no geometry beyond what scripts read back.
    Rect absoluteRect(NodeId) override { return {}; }
    void setSize(NodeId, Size) override {}
    void setScale(NodeId, double x, double y) override;
    Point scale(NodeId) const override;
    void setRelativeTo(NodeId, NodeId) override {}
    void setAnchors(NodeId, Anchors) override {}
    void setTargetAnchors(NodeId, Anchors) override {}
    double priority(NodeId) const override;
    void setPriority(NodeId, double) override;
    void setPositionBroadcast(NodeId, bool) override {}
    void recomputeLayout(NodeId) override {}
    void setClip(NodeId, Rect) override {}
    void setLayerClip(std::string_view, Rect) override {}

    bool hasTemplateHandler(NodeId, Name) const override;
    Value runTemplateHandler(NodeId, Name, Arguments) override;

    void setTicking(NodeId, bool ticking) override;

private:
    friend class LayoutBuilder;

    struct Node {
        NodeKind kind = NodeKind::Element;
        std::string name;
        NodeId parent = NodeId::None;
        std::vector<NodeId> children;
        std::vector<NodeId> components;
        std::unordered_map<std::uint64_t, Value> variables;
        std::unordered_map<std::uint64_t, std::function<void()>> templateHandlers;
        Point scale{1, 1};
        double priority = 0;
        bool alive = true;
        bool searchable = true;
        bool ticking = false;
        bool initialised = false;
        bool postInitialised = false;
    };

    Node* find(NodeId);
    const Node* find(NodeId) const;
    NodeId add(NodeId parent, NodeKind, std::string_view name);
    void detach(NodeId);
    template<class T>
    void write(NodeId node, Name name, T value)
    {
        if (Node* found = find(node))
            found->variables[name.hash()] = Value(value);
    }
    // The callback on the node, then on its components and children, skipping the removed and those that have had it.
    void walk(NodeId, Name callback, bool Node::*done);

    MenuSystem& system_;
    std::map<std::string, Layout, std::less<>> layouts_;
    std::unordered_map<NodeId, Node> nodes_;
    std::uint64_t lastId_ = 0;
    std::vector<NodeId> removed_;
};

// What a layout writes: the nodes below the root, their variables, the scripts that they name and the handlers that
// they define. The scripts are attached once the whole tree stands.
class LayoutBuilder {
public:
    LayoutBuilder(MenuSystem& system, NodeId root) : system(system), root_(root) {}

    NodeId root() const { return root_; }
    // A child element, or a component of that kind.
    NodeId add(NodeId parent, std::string_view name, NodeKind = NodeKind::Element);
    LayoutBuilder& set(NodeId, Name variable, Value);
    LayoutBuilder& script(NodeId, std::string_view script);
    // A template handler, which the tree's runTemplateHandler runs and hasTemplateHandler reports.
    LayoutBuilder& handler(NodeId, Name, std::function<void()>);

    const std::vector<std::pair<NodeId, std::string>>& scripts() const { return scripts_; }

    MenuSystem& system;

private:
    NodeId root_;
    std::vector<std::pair<NodeId, std::string>> scripts_;
};

class PopupStack final : public Popups {
public:
    explicit PopupStack(MenuSystem& system) : system_(system) {}

    // A popup leaves the stack when its root is removed.
    void forget(NodeId root);
    std::vector<NodeId> roots() const;

    NodeId push(std::string_view name) override;
    void closeTop() override;
    void closeContextPopup() override { closeTop(); }
    void removeTop() override;
    std::size_t count() const override { return stack_.size(); }
    std::string_view topName() const override { return stack_.empty() ? std::string_view() : stack_.back().name; }
    NodeId fromTop(std::size_t depth) const override;

private:
    struct Entry {
        std::string name;
        NodeId root;
    };

    MenuSystem& system_;
    std::vector<Entry> stack_;
};

class MessageBus final : public Bus {
public:
    explicit MessageBus(MenuSystem& system) : system_(system) {}

    void subscribe(NodeId element, Name type, Name handler) override;
    void post(const Message&) override;

private:
    struct Subscription {
        NodeId element;
        std::string handler;
    };

    MenuSystem& system_;
    std::unordered_map<std::uint64_t, std::vector<Subscription>> byType_;
};

// It needs nothing of the rest of the menu system: the bus offers it each message.
class CoroutineScheduler final : public Scheduler {
public:
    // Those that wait now, taken as a message's delivery begins.
    std::vector<CoroutineId> waiting() const;
    // Offers the message to each of them that still runs.
    void offer(NodeId receiver, const Message&, const std::vector<CoroutineId>& waiting);
    void killOwnedBy(NodeId owner);
    // Destroys the coroutines that have ended, after the outermost callback.
    void freeEnded();
    void killAll();

    CoroutineId start(std::unique_ptr<Coroutine>, NodeId owner) override;
    void kill(CoroutineId) override;
    bool isRunning(CoroutineId id) const override;

private:
    struct Running {
        std::unique_ptr<Coroutine> coroutine;
        NodeId owner;
        bool ended = false;
    };

    std::map<CoroutineId, Running> running_;
    std::uint64_t lastId_ = 0;
};

// One button of a context, as the context table gives it.
struct ContextButton {
    std::string_view id;
    std::string_view image;
    std::string_view label;
    std::string_view handler;
};

struct ContextRecord {
    std::string_view name;
    std::string_view oninit;
    std::vector<ContextButton> buttons;
};

class ContextManager final : public Contexts, private BarSource {
public:
    ContextManager(MenuSystem& system, std::vector<ContextRecord> table) : system_(system), table_(std::move(table)) {}

    void setDefaultContext(std::string_view context) { default_ = context; }
    // Carries out a plain switch once the outermost callback is over. False when none was pending.
    bool applyPendingSwitch();
    // The bar element: "ContextBar" on the island's root.
    Element bar() const;

    std::string_view current() const override { return current_; }
    std::string_view defaultContext() const override { return default_; }
    std::string_view returnContext() const override { return return_.empty() ? default_ : return_; }
    void setReturnContext(std::string_view context) override { return_ = context; }
    std::string_view oninitHandler() const override { return record().oninit; }
    bool isIdle() const override { return current_ == default_; }

    void switchTo(std::string_view context) override { pending_ = context; }
    void switchNow(std::string_view context) override;
    void switchNowFromTap(std::string_view context) override { switchNow(context); }

    NodeId hud() const override { return NodeId::None; }
    void setBarVisible(bool visible) override { bar().setVisible(visible); }
    double barHeight() const override;
    BarSource& barSource(NodeId root) override;

    void setButtonVisible(std::string_view id, bool) override;
    void setButtonEnabled(std::string_view id, bool) override;
    void setButtonImage(std::string_view id, std::string_view image, std::string_view sheet) override;
    void setButtonLabel(std::string_view id, std::string_view key) override;
    void setButtonHandler(std::string_view id, std::string_view handler) override;
    void setButtonAttachedTemplate(std::string_view id, std::string_view templateName) override;
    void setButtonFlipped(std::string_view id, bool horizontally) override;
    void setButtonKey(std::string_view id, Key) override;
    void changeButton(std::string_view id, const ButtonLook&) override;
    void removeButton(std::string_view id) override;
    void insertButton(std::string_view id, const ButtonLook&) override;
    NodeId button(std::string_view id) const override { return content(id).id(); }
    ButtonLook buttonLook(std::string_view id) const override;
    bool isButtonEnabled(std::string_view id) const override { return content(id).getBool("enabled"); }
    std::string_view findButtonByImage(std::string_view image) const override;

    // This bar's context info shows no progress bars.
    void setInfoVisible(bool visible) override { bar().child("InfoElement").setVisible(visible); }
    void setProgress(std::string_view, double) override {}
    void setProgressLabel(std::string_view, std::string_view) override {}

private:
    // The bar source: the current context's buttons.
    int buttonCount() const override { return static_cast<int>(record().buttons.size()); }
    BarButtonRecord buttonRecord(int index) const override;
    std::string_view sheetName() const override { return "xml_resources/context_buttons.xml"; }
    std::string_view upSpriteName() const override { return "button_up"; }
    Anchors anchors() const override { return anchor::bottomRight; }
    void takeButton(int index, NodeId element) override;

    const ContextRecord& record() const;
    // Past the filled slots for an id that the context lacks.
    std::size_t slotOf(std::string_view id) const;
    Element content(std::string_view id) const;
    // Lines the shown buttons up from the right; a hidden one takes no room.
    void arrange();

    MenuSystem& system_;
    const std::vector<ContextRecord> table_;
    std::string current_;
    std::string default_;
    std::string return_;
    std::string pending_;
    NodeId screenRoot_ = NodeId::None;
    std::vector<Element> slots_;
    std::size_t filled_ = 0; // the slots from here on have been emptied by a shifting removal
};

class ConsoleLog final : public Log {
public:
    void write(std::string_view line) override;
    void error(std::string_view line) override;

    int errors = 0;
    std::vector<std::string> errorLines;
};

// The menu system as a whole, and the order in which a host drives the layer.
class MenuSystem {
public:
    explicit MenuSystem(std::vector<ContextRecord> contexts) : contexts(*this, std::move(contexts)) {}

    // The layer is made from these services, so it comes second; from then on they can call into it.
    void connect(Menus& layer) { layer_ = &layer; }
    Menus& layer() const { return *layer_; }

    // The frame update, then "onTick" on each node that ticks, the bottom popup first.
    void frame(double seconds);
    // Touches the bar button of that id and lifts the finger on it. False when it is hidden or cannot be touched.
    bool tap(std::string_view buttonId);
    // Touches the touch component and lifts the finger on it. False when it or its element is hidden or it is disabled.
    bool touch(Element touch);
    // What follows each outermost callback: a pending context switch, then the freeing of what was removed.
    void settle();
    // Removes every popup and ends every coroutine, as a host must before it destroys the layer.
    void shutDown();

    ElementTree tree{*this};
    PopupStack popups{*this};
    MessageBus bus{*this};
    CoroutineScheduler scheduler;
    ContextManager contexts;
    ConsoleLog log;

private:
    Menus* layer_ = nullptr;
};

} // namespace client
