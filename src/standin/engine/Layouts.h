#pragma once

#include "menus/host/Contexts.h"
#include "menus/host/Tree.h"
#include "standin/engine/Formula.h"

#include <functional>
#include <map>

namespace standin {

// A variable that layout data writes: a constant, a formula, or a copy of another variable.
struct Setting {
    std::string name;
    Value constant;
    std::optional<Formula> formula;
    std::string copyOf;

    bool readsVariables() const { return !copyOf.empty() || (formula && formula->readsVariables()); }
};

// One action of a handler that layout data defines.
struct Step {
    enum class Verb { Set, Run, Close, Remove, Sound, Push, Switch, Open } verb = Verb::Set;
    std::string where; // file and line
    std::string target;
    std::string subject; // the handler, sound, popup or context
    std::optional<Formula> condition;
    std::vector<Setting> settings; // for Run, its arguments
};

struct Binding {
    std::uint64_t nameHash = 0;
    std::vector<Step> steps;
};

// An element or a component as a layout file describes it, with its template worked in.
struct Blueprint {
    NodeKind kind = NodeKind::Element;
    std::string where;
    std::string name;
    std::string script;
    std::string behaviour;
    std::string relativeTo;
    std::optional<Formula> x, y, width, height;
    Anchors anchors;
    std::optional<Anchors> targetAnchors;
    double priority = 0;
    bool group = false;
    std::vector<Setting> settings;
    std::vector<Binding> bindings;
    std::vector<Blueprint> parts;
};

struct ContextRecord {
    std::string where;
    std::string oninit;
    std::vector<BarButtonRecord> buttons;
};

// The stand-in's layout data, read from XML: popups, templates, translations and the context table. docs/layouts.md
// describes the files. Reading throws Failure, with the file and the line.
struct Layouts {
    // Changes a file's text before it is read: the path below the folder, and the text.
    using Amend = std::function<void(const std::string& file, std::string& xml)>;

    // Reads every XML file below the folder, which must hold contexts.xml.
    static Layouts load(const std::string& folder, const Amend& amend = {});
    // The folder in the source tree.
    static std::string defaultFolder();

    // Reads one more document, which may use the templates read so far.
    void add(const std::string& fileName, std::string xml);
    // The same, but its popups and templates take the place of those of their names. What was read before keeps the
    // template that it was built from; a template instanced by name from then on is the new one.
    void replace(const std::string& fileName, std::string xml);

    template<class T>
    using ByName = std::map<std::string, T, std::less<>>;

    ByName<std::shared_ptr<const Blueprint>> popups;
    ByName<std::shared_ptr<const Blueprint>> templates;
    ByName<std::string> translations;

    ByName<ContextRecord> contexts;
    std::string barSheet;
    std::string barUpSprite;
};

} // namespace standin
