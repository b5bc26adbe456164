/*
 * Turns layout XML into blueprints, translations and context records, and fails with file and line
 * at the first thing it can't read. Each public call makes one Reader over a Layouts, opens its
 * documents and then calls readAll once. Opening only parses; readAll gathers the popups and
 * templates of all documents before it reads either, so these may refer to each other in any
 * order. Contexts are read as they are met, so there the order counts. Results go straight into
 * the caller's Layouts, so a failure midway leaves in place what was read before it.
 */
#include "standin/engine/Layouts.h"

#include "standin/engine/KeyNames.h"

#include <pugixml.hpp>

#include <algorithm>
#include <deque>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace standin {

namespace {

template<class T>
struct Word {
    std::string_view text;
    T meaning;
};

// Tags that may stand for a part. Popup and Template are not among them: readRoot never looks up
// its own tag, so a root keeps the default kind, Element.
constexpr Word<NodeKind> partTags[] = {
    {"Element", NodeKind::Element},     {"Sprite", NodeKind::Sprite},     {"Text", NodeKind::Text},
    {"Touch", NodeKind::Touch},         {"Swipe", NodeKind::Swipe},       {"Zoom", NodeKind::Zoom},
    {"Animation", NodeKind::Animation}, {"Particle", NodeKind::Particle},
};

constexpr Word<Step::Verb> stepTags[] = {
    {"set", Step::Verb::Set},       {"run", Step::Verb::Run},     {"close", Step::Verb::Close},
    {"remove", Step::Verb::Remove}, {"sound", Step::Verb::Sound}, {"push", Step::Verb::Push},
    {"switch", Step::Verb::Switch}, {"open", Step::Verb::Open},
};

constexpr Word<Anchors> anchorWords[] = {
    {"topLeft", anchor::topLeft},         {"top", anchor::top},
    {"topRight", anchor::topRight},       {"left", anchor::left},
    {"center", anchor::center},           {"right", anchor::right},
    {"bottomLeft", anchor::bottomLeft},   {"bottom", anchor::bottom},
    {"bottomRight", anchor::bottomRight},
};

// Failures thrown here name no place; callers run this inside Tag::located, which puts the file
// and line in front.
template<class T, std::size_t Count>
T meaningOf(const Word<T> (&words)[Count], std::string_view text, std::string_view what)
{
    for (const Word<T>& word : words) {
        if (word.text == text)
            return word.meaning;
    }
    throw Failure("unknown " + std::string(what) + ' ' + inQuotes(text));
}

double numberOf(std::string_view text)
{
    double number = 0;
    if (!parseNumber(text, number))
        throw Failure(inQuotes(text) + " is not a number");
    return number;
}

// Sorts a text by its form: "$gold" copies the variable gold, "=$gold+1" is a formula over
// "$gold+1", "12" is an integer and "12.0" a real number, since the dot decides between the two.
// Text that parses as none of these is kept as it stands.
Setting readSetting(std::string_view name, std::string_view text)
{
    Setting setting{.name = std::string(name)};
    // One operator, bracket or space is enough to stop a text that begins with $ from being a
    // copy; it then goes through the later cases like other text.
    const bool isCopy = text.starts_with('$') && text.find_first_of(" +-*/(){}") == std::string_view::npos;
    double number = 0;
    if (isCopy)
        setting.copyOf = text.substr(1);
    else if (text.starts_with('='))
        setting.formula.emplace(text.substr(1));
    else if (!parseNumber(text, number))
        setting.constant = text;
    else if (text.find('.') == std::string_view::npos)
        setting.constant = toInteger(number);
    else
        setting.constant = number;
    return setting;
}

// Replaces the item that matches, or appends.
template<class T, class Matches>
void put(std::vector<T>& items, T item, Matches matches)
{
    // A replaced item keeps its place and a new one goes last, so amending a template doesn't
    // reorder its settings, bindings or buttons.
    const auto found = std::find_if(items.begin(), items.end(), matches);
    if (found != items.end())
        *found = std::move(item);
    else
        items.push_back(std::move(item));
}

struct Document {
    std::string fileName;
    std::string xml;
    pugi::xml_document tree;
    // Offsets of the newlines in ascending order, which the binary search in where() relies on.
    std::vector<std::ptrdiff_t> lineEnds;

    std::string where(std::ptrdiff_t offset) const
    {
        const auto line = std::lower_bound(lineEnds.begin(), lineEnds.end(), offset) - lineEnds.begin() + 1;
        return fileName + ':' + std::to_string(line);
    }
};

// A tag of a document, with what is needed to say where it stands.
struct Tag {
    const Document* document = nullptr;
    pugi::xml_node node;

    std::string_view name() const { return node.name(); }
    std::string where() const { return document->where(node.offset_debug()); }
    // A missing attribute reads as empty, because pugixml's null attribute has an empty value.
    // Callers of get can't tell the two apart.
    std::string get(const char* attribute) const { return node.attribute(attribute).value(); }
    [[noreturn]] void fail(const std::string& message) const { throw Failure(where() + ": " + message); }

    // An attribute that is present but empty fails just like a missing one.
    std::string require(const char* attribute) const
    {
        if (get(attribute).empty())
            fail('<' + std::string(name()) + "> needs " + inQuotes(attribute));
        return get(attribute);
    }

    // By default pugixml drops comments and text that is only white space, so neither of them
    // trips the check for stray text.
    std::vector<Tag> children() const
    {
        std::vector<Tag> tags;
        for (const pugi::xml_node child : node.children()) {
            // The child goes in before it is checked, so that the failure names the child's line
            // and not the parent's.
            tags.push_back({document, child});
            if (child.type() != pugi::node_element)
                tags.back().fail("stray text");
        }
        return tags;
    }

    // Runs a reader that knows no place, and gives its failure this tag's.
    template<class Read>
    auto located(Read read) const
    {
        // The reader passed in must not name a place itself, or the message would carry two.
        try {
            return read();
        } catch (const Failure& failure) {
            fail(failure.what());
        }
    }
};

// Reads a set of documents. A template may be used before, or in another file than, its definition.
class Reader {
public:
    // One that replaces takes popups and templates of names already read in place of the old ones.
    Reader(Layouts& layouts, bool replaces) : layouts_(layouts), replaces_(replaces) {}

    void open(const std::string& fileName, std::string xml)
    {
        Document& document = documents_.emplace_back();
        document.fileName = fileName;
        document.xml = std::move(xml);
        // The line ends are collected before the parse, since a parse error needs them to find its
        // line.
        for (std::size_t end = 0; (end = document.xml.find('\n', end)) != std::string::npos; ++end)
            document.lineEnds.push_back(static_cast<std::ptrdiff_t>(end));

        if (const auto result = document.tree.load_buffer(document.xml.data(), document.xml.size()); !result)
            throw Failure(document.where(result.offset) + ": " + result.description());
    }

    void readAll()
    {
        std::vector<Tag> popups;
        for (const Document& document : documents_) {
            const Tag root{&document, document.tree.document_element()};
            if (const pugi::xml_node second = root.node.next_sibling())
                Tag{&document, second}.fail("a second root tag");
            if (root.name() == "Contexts")
                readContexts(root);
            else if (root.name() == "Layouts")
                gather(root, popups);
            else
                root.fail("the root tag must be <Layouts> or <Contexts>");
        }

        // Reading one template also takes the templates it uses out of unread_, so the loop asks
        // for the first one afresh each time instead of holding an iterator.
        while (!unread_.empty()) {
            // A copy and not a reference: findTemplate takes the entry out of the map and destroys
            // it, yet uses the name afterwards.
            const auto [name, tag] = *unread_.begin();
            findTemplate(name, tag);
        }
        // Names from this round alone. When replacing, a popup may take the place of one read
        // earlier, but two of the same name in one round still fail.
        std::set<std::string, std::less<>> read;
        for (const Tag& tag : popups) {
            const std::string name = tag.require("name");
            if (!read.insert(name).second || (!replaces_ && layouts_.popups.contains(name)))
                tag.fail("a second popup " + inQuotes(name));
            // The right side of the assignment runs first, so a popup that fails to read leaves no
            // empty entry, and an old one stays until its successor is complete.
            layouts_.popups[name] = readRoot(tag);
        }
    }

private:
    void gather(const Tag& root, std::vector<Tag>& popups)
    {
        for (const Tag& tag : root.children()) {
            if (tag.name() == "Popup") {
                popups.push_back(tag);
            } else if (tag.name() == "Translation") {
                // Translations can't be replaced: a key that was read before fails here even in a
                // reader that replaces.
                if (!layouts_.translations.emplace(tag.require("key"), tag.get("text")).second)
                    tag.fail("a second translation of " + inQuotes(tag.get("key")));
            } else if (tag.name() != "Template") {
                tag.fail("unknown tag " + inQuotes(tag.name()));
            } else if ((!replaces_ && layouts_.templates.contains(tag.require("name"))) ||
                       !unread_.emplace(tag.require("name"), tag).second) {
                tag.fail("a second template " + inQuotes(tag.get("name")));
            } else if (replaces_) {
                // The old template goes now, before anything is read, so that a user of the name,
                // the new template itself included, can't pick up the old one.
                layouts_.templates.erase(tag.get("name"));
            }
        }
    }

    // Reads the template on first use, and those it uses in turn. The new entry is stored only
    // after readRoot returns, so during the reading the name is neither unread nor known. If A
    // uses B and B uses A, the second request for A finds nothing and fails at the tag in B.
    const Blueprint& findTemplate(const std::string& name, const Tag& user)
    {
        // It leaves the unread ones first, so that a template that contains itself is not found again.
        if (const auto definition = unread_.extract(name))
            layouts_.templates[name] = readRoot(definition.mapped());

        const auto found = layouts_.templates.find(name);
        if (found == layouts_.templates.end())
            user.fail("the template " + inQuotes(name) + " is unknown, or contains itself");
        return *found->second;
    }

    // Templates are worked in by copying, so the finished blueprint holds no link to them and can
    // be shared as const.
    std::shared_ptr<const Blueprint> readRoot(const Tag& tag)
    {
        Blueprint blueprint;
        read(tag, blueprint, 0);
        return std::make_shared<const Blueprint>(std::move(blueprint));
    }

    // Reads the tag over the blueprint, which may be a template's part that the tag amends.
    void read(const Tag& tag, Blueprint& blueprint, int depth)
    {
        // The depth counts from the nearest root and starts again at 0 inside each template. A
        // root with 64 levels below it is accepted; a 65th fails.
        constexpr int deepest = 64;
        if (depth > deepest)
            tag.fail("nested too deeply");

        // The template comes first and overwrites the whole blueprint, so that the tag's own
        // place, name and attributes then win over it. An inherited part that is amended with a
        // template of its own loses what it had inherited.
        if (const std::string name = tag.get("template"); !name.empty())
            blueprint = findTemplate(name, tag);
        blueprint.where = tag.where();
        blueprint.name = tag.require("name");
        for (const pugi::xml_attribute attribute : tag.node.attributes())
            tag.located([&] { readAttribute(attribute.name(), attribute.value(), blueprint); });

        // Only parts that were there before this tag's children can be amended. If the template
        // brought Row and Icon, a child Row amends the first, while two children named Cell become
        // two new parts.
        const std::size_t inherited = blueprint.parts.size();
        for (const Tag& child : tag.children()) {
            if (child.name() == "on")
                readBinding(child, blueprint);
            else
                read(child, partFor(child, blueprint, inherited), depth + 1);
        }
    }

    // The reference points into owner.parts and is good only until the next part is appended. The
    // caller finishes reading the child before it asks for another.
    static Blueprint& partFor(const Tag& tag, Blueprint& owner, std::size_t inherited)
    {
        const NodeKind kind = tag.located([&] { return meaningOf(partTags, tag.name(), "tag"); });
        // A component's tag can therefore hold nothing but handlers, which read() takes out before
        // it comes here.
        if (owner.kind != NodeKind::Element)
            tag.fail("a component has no parts");
        if (kind != NodeKind::Element && !tag.get("template").empty())
            tag.fail("only an element takes a template");

        // Both kind and name must match, so a Sprite and a Text may share a name. Two children
        // that match the same inherited part both amend it, the later over the earlier.
        for (std::size_t index = 0; index < inherited; ++index) {
            if (owner.parts[index].kind == kind && owner.parts[index].name == tag.get("name"))
                return owner.parts[index];
        }
        // The default anchor applies to new parts only; an amended one keeps what its template
        // said.
        owner.parts.push_back({.kind = kind, .anchors = kind == NodeKind::Element ? anchor::topLeft : anchor::center});
        return owner.parts.back();
    }

    // Writes over whatever the template left. A name that isn't listed becomes a setting, so a
    // misspelt attribute raises no failure but turns into a variable. For group, any number other
    // than 0 means on.
    static void readAttribute(std::string_view name, std::string_view text, Blueprint& blueprint)
    {
        if (name == "script")
            blueprint.script = text;
        else if (name == "behaviour")
            blueprint.behaviour = text;
        else if (name == "relativeTo")
            blueprint.relativeTo = text;
        else if (name == "x")
            blueprint.x.emplace(text);
        else if (name == "y")
            blueprint.y.emplace(text);
        else if (name == "width")
            blueprint.width.emplace(text);
        else if (name == "height")
            blueprint.height.emplace(text);
        else if (name == "anchor")
            blueprint.anchors = meaningOf(anchorWords, text, "anchor");
        else if (name == "to")
            blueprint.targetAnchors = meaningOf(anchorWords, text, "anchor");
        else if (name == "priority")
            blueprint.priority = numberOf(text);
        else if (name == "group")
            blueprint.group = numberOf(text) != 0;
        else if (name != "name" && name != "template")
            put(blueprint.settings, readSetting(name, text), [&](const Setting& other) { return other.name == name; });
    }

    // Each name in the list gets its own copy of the steps. A name that the template already binds
    // has its steps replaced as a whole, not extended.
    static void readBinding(const Tag& tag, Blueprint& blueprint)
    {
        std::vector<Step> steps;
        for (const Tag& child : tag.children())
            steps.push_back(child.located([&] { return readStep(child); }));

        const std::string names = tag.require("name");
        for (const std::string_view name : split(names, ' ')) {
            const std::uint64_t hash = Name(name).hash();
            put(blueprint.bindings, {hash, steps}, [&](const Binding& other) { return other.nameHash == hash; });
        }
    }

    // The names target, if and name are taken by the step itself, so a set or run step can't pass
    // variables so called.
    static Step readStep(const Tag& tag)
    {
        Step step{.verb = meaningOf(stepTags, tag.name(), "step"), .where = tag.where()};
        for (const pugi::xml_attribute attribute : tag.node.attributes()) {
            const std::string_view name = attribute.name();
            if (name == "target")
                step.target = attribute.value();
            else if (name == "if")
                step.condition.emplace(attribute.value());
            else if (name == "name")
                step.subject = attribute.value();
            else if (step.verb == Step::Verb::Set || step.verb == Step::Verb::Run)
                step.settings.push_back(readSetting(name, attribute.value()));
            else
                throw Failure("unknown attribute " + inQuotes(name));
        }

        const bool takesName =
            step.verb != Step::Verb::Set && step.verb != Step::Verb::Close && step.verb != Step::Verb::Remove;
        // Fails when the two sides are equal: a verb that takes a name has none (true and true),
        // or one that takes none was given one (false and false).
        if (takesName == step.subject.empty())
            throw Failure('<' + std::string(tag.name()) + (takesName ? "> needs" : "> takes no") + " \"name\"");
        return step;
    }

    void readContexts(const Tag& root)
    {
        // The first context table read decides the sheet and the up sprite; later ones need not
        // state them. This comes before the contexts because their buttons fall back on the sheet.
        if (layouts_.barSheet.empty()) {
            layouts_.barSheet = root.require("sheet");
            layouts_.barUpSprite = root.require("upSprite");
        }
        for (const Tag& tag : root.children()) {
            if (tag.name() != "Context")
                tag.fail("unknown tag " + inQuotes(tag.name()));
            else if (!layouts_.contexts.emplace(tag.require("name"), readContext(tag)).second)
                tag.fail("a second context " + inQuotes(tag.get("name")));
        }
    }

    // Contexts and buttons are strict about attributes, unlike popups and templates, where unknown
    // ones become settings.
    static void allowOnly(const Tag& tag, std::initializer_list<std::string_view> known)
    {
        for (const pugi::xml_attribute attribute : tag.node.attributes()) {
            if (std::find(known.begin(), known.end(), attribute.name()) == known.end())
                tag.fail("unknown attribute " + inQuotes(attribute.name()));
        }
    }

    // A context made like another starts as a full copy of it. The model must already be read,
    // from earlier in this document or from a document before it; a context can't be like itself,
    // as it is stored only after this returns.
    ContextRecord readContext(const Tag& tag) const
    {
        allowOnly(tag, {"name", "oninit", "like"});
        ContextRecord context;
        if (const std::string like = tag.get("like"); !like.empty()) {
            const auto model = layouts_.contexts.find(like);
            if (model == layouts_.contexts.end())
                tag.fail("no context " + inQuotes(like) + " stands before this one");
            context = model->second;
        }
        context.where = tag.where();
        // Without the attribute the model's oninit stays; an empty attribute clears it.
        context.oninit = tag.node.attribute("oninit").as_string(context.oninit.c_str());

        for (const Tag& button : tag.children()) {
            if (button.name() != "Button")
                button.fail("unknown tag " + inQuotes(button.name()));
            allowOnly(button, {"id", "sheet", "image", "label", "flip", "attached", "handler", "key"});

            const std::string id = button.require("id");
            // The search returns the first child with this id, so any later one with the same id
            // fails. An id that only the model has is no duplicate and replaces the model's
            // button.
            if (tag.node.find_child_by_attribute("id", id.c_str()) != button.node)
                button.fail("a second button " + inQuotes(id));
            if (!keyNamed(button.get("key")))
                button.fail("unknown key " + inQuotes(button.get("key")));
            // The button is replaced as a whole: an attribute left out falls back to its default,
            // not to the model's value.
            put(context.buttons,
                {
                    .id = id,
                    .sheet = button.node.attribute("sheet").as_string(layouts_.barSheet.c_str()),
                    .image = button.require("image"),
                    .labelKey = button.get("label"),
                    .flipHorizontally = button.node.attribute("flip").as_bool(),
                    .attachedTemplate = button.get("attached"),
                    .handler = button.get("handler"),
                    .keyMapping = button.get("key"),
                },
                [&](const BarButtonRecord& other) { return other.id == id; });
        }
        return context;
    }

    Layouts& layouts_;
    bool replaces_;
    // Tags keep pointers to their documents, so these must not move; a deque leaves its elements
    // in place when it grows at the end.
    std::deque<Document> documents_;
    // Templates gathered but not yet read. It is empty once readAll has succeeded.
    std::map<std::string, Tag> unread_;
};

} // namespace

Layouts Layouts::load(const std::string& folder, const Amend& amend)
{
    namespace fs = std::filesystem;
    const fs::path table = fs::path(folder) / "contexts.xml";
    // The overload with an error code returns false for a missing folder, so that case too ends in
    // a Failure and not in a filesystem exception.
    if (std::error_code error; !fs::is_regular_file(table, error))
        throw Failure(table.string() + ": the context table is missing");

    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.path().extension() == ".xml")
            files.push_back(entry.path());
    }
    // Directory order is unspecified. Sorting fixes which contexts come before others, which a
    // like attribute depends on, and which of two duplicates is reported.
    std::sort(files.begin(), files.end());

    Layouts layouts;
    Reader reader(layouts, false);
    for (const fs::path& file : files) {
        std::ifstream stream(file);
        if (!stream)
            throw Failure(file.string() + ": cannot be read");
        std::ostringstream xml;
        xml << stream.rdbuf();
        std::string text = xml.str();
        // The text is changed before parsing, so lines in later failures count in the amended
        // text. The path is passed with forward slashes on every platform.
        if (amend)
            amend(fs::relative(file, folder).generic_string(), text);
        reader.open(file.string(), std::move(text));
    }
    reader.readAll();
    return layouts;
}

void Layouts::add(const std::string& fileName, std::string xml)
{
    Reader reader(*this, false);
    reader.open(fileName, std::move(xml));
    reader.readAll();
}

// Only popups and templates give way here; a translation key or a context name that is already
// known still fails.
void Layouts::replace(const std::string& fileName, std::string xml)
{
    Reader reader(*this, true);
    reader.open(fileName, std::move(xml));
    reader.readAll();
}

} // namespace standin
