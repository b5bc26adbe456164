#pragma once

#include "menus/host/Handler.h"
#include "menus/host/Tree.h"

#include <initializer_list>
#include <optional>
#include <vector>

namespace menus {

class Element;
class ElementScript;
class Runtime;
class ShaderProgram;
struct Host;
struct Placement;

// Wraps a function with typed parameters as a Handler; see HandlerAdapter.h.
template<class Function>
Handler makeHandler(Function function, Runtime* runtime = nullptr);

// A weak handle to an element or a component of the host's tree. It is cheap, and safe to keep, copy and capture: once
// the element is freed, or when the handle is empty, writes do nothing and reads give 0 or "".
class Element {
public:
    Element() = default;
    Element(Runtime& runtime, NodeId id) : runtime_(&runtime), id_(id) {}

    // False once the element has been removed, although it can be read until the outermost callback returns.
    explicit operator bool() const;
    friend bool operator==(const Element& left, const Element& right) { return left.id_ == right.id_; }

    NodeId id() const { return id_; }
    NodeKind kind() const;
    const std::string& name() const;

    // Both throw on a default-constructed handle, the only kind that belongs to no layer.
    Runtime& runtime() const;
    const Host& host() const;

    // --- Look-up ---

    // The own component, else the direct child, else the first descendant of that name. For what may be absent.
    Element find(Name) const;
    // The same for what must be there: a miss is reported to the log.
    Element operator[](Name) const;
    // A direct child only, or an own component only; either may be absent.
    Element child(Name) const;
    Element component(Name) const;

    // A component's parent is its element.
    Element parent() const;
    // The root of the popup. Removing it removes the popup.
    Element root() const;
    std::vector<Element> children() const;
    std::vector<Element> components() const;
    // While off, a search from above does not enter this element's subtree.
    void setSearchable(bool) const;

    // --- Building ---

    // A new child from a template. Write its variables and place it, then initialise it.
    Element create(std::string_view templateName, Name name) const;
    void place(const Placement&) const;
    // Each always runs, and covers the subtree.
    void init() const;
    void postInit() const;
    void setPositionBroadcast(bool on = true) const;
    // Asks the host to lay out this element's subtree again.
    void recomputeLayout() const;
    // The usual end of building: init, position broadcast, postInit.
    void launch() const;

    void setParent(Element parent) const;
    void remove() const;

    // --- Variables ---

    bool has(Name variable) const;
    bool getBool(Name variable) const { return getInt64(variable) != 0; }
    int getInt(Name variable) const;
    std::int64_t getInt64(Name variable) const;
    double getFloat(Name variable) const;
    // The string is the variable's own: copy it to keep it past the next write.
    const std::string& getString(Name variable) const;
    // An id or a kind.
    template<class Enum>
    Enum get(Name variable) const
    {
        return static_cast<Enum>(getInt64(variable));
    }

    template<WholeNumber T>
    void setInt(Name variable, T value) const
    {
        setInteger(variable, static_cast<std::int64_t>(value));
    }
    // Writes in integer form, cut towards zero.
    void setInt(Name variable, double value) const { setInteger(variable, toInteger(value)); }
    void setFloat(Name variable, double value) const;
    void setString(Name variable, std::string_view value) const;

    // Several at once, in order and each in its value's own form: set({{"size", 0.5}, {"layer", "HUD"}}).
    struct Variable {
        Name name;
        Argument value;
    };
    void set(std::initializer_list<Variable>) const;

    // The variables that everything uses. Each writes on this node alone.
    void setVisible(bool visible) const { setInt("visible", visible); }
    void setEnabled(bool enabled) const { setInt("enabled", enabled); }
    void setAlpha(double alpha) const { setFloat("alpha", alpha); }
    void setText(std::string_view text) const { setString("text", text); }
    void setColor(Color) const;  // "red", "green", "blue"
    void setOffset(Point) const; // "xOffset", "yOffset"
    bool isVisible() const { return getBool("visible"); }
    bool isEnabled() const { return getBool("enabled"); }
    Color color() const;
    Point offset() const;

    // --- Geometry and drawing ---

    // Absolute, on the screen.
    Rect rect() const;
    double x() const { return rect().x; }
    double y() const { return rect().y; }
    double width() const { return rect().width; }
    double height() const { return rect().height; }

    void setSize(Size) const;
    void setScale(double x, double y) const;
    Point scale() const;
    void setRelativeTo(Element target) const;
    void setAnchors(Anchors own) const;
    void setTargetAnchors(Anchors onTarget) const;
    // Among siblings, the lower priority is drawn in front.
    double priority() const;
    void setPriority(double) const;
    void setClip(Rect) const;
    // Null draws without a program.
    void attachProgram(ShaderProgram*) const;

    // --- Handlers ---

    // Runs the handler installed at run time, else the script's, else the template's, else nothing.
    template<class... Values>
    Value run(Name handler, const Values&... values) const
    {
        const Argument arguments[]{Argument(values)..., Argument()};
        return runWith(handler, Arguments(arguments, sizeof...(values)));
    }
    Value runWith(Name handler, Arguments) const;
    // Runs the template's own handler, whatever has replaced it.
    template<class... Values>
    Value runTemplate(Name handler, const Values&... values) const
    {
        const Argument arguments[]{Argument(values)..., Argument()};
        return runTemplateWith(handler, Arguments(arguments, sizeof...(values)));
    }
    Value runTemplateWith(Name handler, Arguments) const;

    bool hasHandler(Name) const;
    // What the name resolves to now. It stays callable after it is replaced, and is empty when there is none.
    Handler handler(Name) const;

    // The function lives as long as the element. One that captures a script other than the element's own or an
    // ancestor's belongs in ElementScript::handle, which guards it.
    template<class Function>
    void setHandler(Name name, Function function) const
    {
        install(name, makeHandler(std::move(function), runtime_));
    }
    // Installs a handler that runs the function before, or after, what the name resolves to now.
    template<class Function>
    void before(Name name, Function function) const
    {
        chain(name, makeHandler(std::move(function), runtime_), handler(name));
    }
    template<class Function>
    void after(Name name, Function function) const
    {
        chain(name, handler(name), makeHandler(std::move(function), runtime_));
    }
    // Takes the installed handler away, so that the script's or the template's answers again.
    void clearHandler(Name) const;

    // Runs the handler of that name for each message of the type, until the element is removed.
    void subscribe(Name messageType, Name handler) const;

    // --- The script ---

    // Null when the element carries no script of that class.
    template<class Script>
    Script* script() const
    {
        return dynamic_cast<Script*>(anyScript());
    }
    // For a script that layout data should give, where the caller can skip its step without it: without it, this
    // logs what is missing, as `as` would, and gives null. An empty handle gives null unlogged: the look-up that
    // gave it has told of the miss.
    template<class Script>
    Script* needScript() const
    {
        Script* found = script<Script>();
        if (!found && *this)
            logMissingScript();
        return found;
    }
    // For a script that must be there: without it, this throws and so ends the host's callback.
    template<class Script>
    Script& as() const
    {
        Script* found = script<Script>();
        if (!found)
            throwMissingScript();
        return *found;
    }

private:
    Tree* tree() const;
    Element sibling(NodeId id) const;
    void setInteger(Name, std::int64_t) const;
    void install(Name, Handler) const;
    void chain(Name, Handler first, Handler second) const;
    ElementScript* anyScript() const;
    [[noreturn]] void throwMissingScript() const;
    void logMissingScript() const;

    Runtime* runtime_ = nullptr;
    NodeId id_ = NodeId::None;
};

// Where an element stands: its own anchor lies at the offset from an anchor of the element it is placed against.
struct Placement {
    Element relativeTo; // the parent when empty
    Point offset;
    double priority = 0;
    Anchors anchors;
    std::optional<Anchors> targetAnchors; // the same as the element's own when absent
};

} // namespace menus

#include "menus/script/HandlerAdapter.h"
