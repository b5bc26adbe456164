/*
 * Lists the elements, components, scripts and handlers of a folder of layout files, and loads the
 * layouts with one of them taken out. Both use the same walk, which gives tags their ordinals: a
 * removal walks the file again and finds its part by ordinal and kind. A listed part therefore
 * fits only the XML text that it was listed from, and a change to the numbering has to serve both
 * uses. The templates that each popup or template names are gathered separately, by a plain
 * recursion.
 */
#include "standin/engine/LayoutParts.h"

#include <pugixml.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace standin {

namespace {

namespace fs = std::filesystem;

// Any other tag below a screen, except "on", is listed as an element, so a new kind of component
// has to be added here.
constexpr std::string_view componentTags[] = {"Sprite", "Text", "Touch", "Swipe", "Zoom", "Animation", "Particle"};

bool isComponent(std::string_view tag)
{
    return std::find(std::begin(componentTags), std::end(componentTags), tag) != std::end(componentTags);
}

struct LayoutFile {
    std::string name; // below the folder
    std::string xml;
};

std::vector<LayoutFile> readFiles(const std::string& folder)
{
    std::vector<LayoutFile> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.path().extension() != ".xml")
            continue;
        std::ifstream stream(entry.path());
        std::ostringstream xml;
        xml << stream.rdbuf();
        // The generic form has forward slashes on every platform. loadWithout compares this name
        // with the one that the loader passes.
        files.push_back({fs::relative(entry.path(), folder).generic_string(), xml.str()});
    }
    // A directory is iterated in no fixed order; sorting makes the list of parts the same on each
    // run.
    std::sort(files.begin(), files.end(), [](const auto& one, const auto& other) { return one.name < other.name; });
    return files;
}

// Walks the tags of the popups and templates of one document, numbering every tag in document order.
class Walk {
public:
    // The file and the document are only referred to, so both must outlive the walk. The line ends
    // are found in ascending order, which the binary search in part needs.
    Walk(const LayoutFile& file, pugi::xml_document& document) : file_(file), document_(document)
    {
        for (std::size_t end = 0; (end = file.xml.find('\n', end)) != std::string::npos; ++end)
            lineEnds_.push_back(static_cast<std::ptrdiff_t>(end));
    }

    // Calls `visit` with each part and its tag.
    template<class Visit>
    void run(Visit visit)
    {
        ordinal_ = 0;
        for (pugi::xml_node screen : document_.document_element().children()) {
            const std::string_view tag = screen.name();
            if (tag != "Popup" && tag != "Template") {
                ++ordinal_;
                continue;
            }
            // Set before the walk goes down, since part copies both into each part of this screen.
            screen_ = screen.attribute("name").value();
            inTemplate_ = tag == "Template";
            walk(screen, screen_, true, visit);
        }
    }

private:
    template<class Visit>
    void walk(pugi::xml_node node, const std::string& owner, bool isRoot, Visit& visit)
    {
        // Taken before the children move the counter on. An element and its script share this
        // number, so only the kind tells them apart.
        const std::size_t own = ordinal_++;
        // The popup or template itself is not a part, but its script and handlers are.
        if (!isRoot) {
            const LayoutPart::Kind kind =
                isComponent(node.name()) ? LayoutPart::Kind::Component : LayoutPart::Kind::Element;
            // The path ends in the node itself, so the part's owner is the path above: for
            // "Shop/Panel/Badge" it is "Shop/Panel". Scripts and handlers take the whole path, as
            // the node owns them.
            LayoutPart element = part(node, own, kind, node.attribute("name").value(), parentOf(owner));
            // Taking out an element takes along all that is below it, so a handler at any depth
            // counts, while a script answers for its own node's handlers alone.
            element.removes = removesBelow(node);
            visit(std::move(element), node);
        }
        if (const pugi::xml_attribute script = node.attribute("script")) {
            // The script is what runs the element's own handlers.
            LayoutPart bound = part(node, own, LayoutPart::Kind::Script, script.value(), owner);
            bound.removes = std::any_of(node.children("on").begin(), node.children("on").end(), removes);
            visit(std::move(bound), node);
        }
        for (pugi::xml_node child : node.children()) {
            if (std::string_view(child.name()) == "on") {
                LayoutPart handler =
                    part(child, ordinal_, LayoutPart::Kind::Handler, child.attribute("name").value(), owner);
                handler.removes = removes(child);
                visit(std::move(handler), child);
                // The steps in a handler are numbered but not visited: a handler with ordinal 7
                // and three children makes the next tag 11.
                ordinal_ +=
                    1 + static_cast<std::size_t>(std::distance(child.children().begin(), child.children().end()));
            } else {
                walk(child, owner + '/' + child.attribute("name").value(), false, visit);
            }
        }
    }

    static bool removes(pugi::xml_node handler) { return handler.child("remove") || handler.child("close"); }

    static bool removesBelow(pugi::xml_node node)
    {
        for (pugi::xml_node child : node.children()) {
            // A handler is judged by its direct children, and any other tag by the handlers
            // somewhere below it.
            if (std::string_view(child.name()) == "on" ? removes(child) : removesBelow(child))
                return true;
        }
        return false;
    }

    static std::string parentOf(const std::string& owner) { return owner.substr(0, owner.rfind('/')); }

    LayoutPart part(pugi::xml_node node, std::size_t ordinal, LayoutPart::Kind kind, std::string name,
                    std::string owner) const
    {
        const auto line =
            std::lower_bound(lineEnds_.begin(), lineEnds_.end(), node.offset_debug()) - lineEnds_.begin() + 1;
        return {.file = file_.name,
                .line = static_cast<int>(line),
                .kind = kind,
                .name = std::move(name),
                .owner = std::move(owner),
                .inTemplate = inTemplate_,
                .screen = screen_,
                .ordinal = ordinal};
    }

    const LayoutFile& file_;
    pugi::xml_document& document_;
    std::vector<std::ptrdiff_t> lineEnds_;
    std::size_t ordinal_ = 0;
    std::string screen_;
    bool inTemplate_ = false;
};

pugi::xml_document parse(const LayoutFile& file)
{
    pugi::xml_document document;
    if (!document.load_buffer(file.xml.data(), file.xml.size()))
        throw Failure(file.name + ": cannot be read as XML");
    return document;
}

// Includes the node's own template and keeps repeats, in document order.
void collectTemplates(pugi::xml_node node, std::vector<std::string>& used)
{
    if (const pugi::xml_attribute name = node.attribute("template"))
        used.emplace_back(name.value());
    for (pugi::xml_node child : node.children())
        collectTemplates(child, used);
}

} // namespace

std::string_view kindName(LayoutPart::Kind kind)
{
    // Indexed by the kind's value, so the names must keep the order of LayoutPart::Kind.
    constexpr std::string_view names[] = {"element", "component", "script", "handler"};
    return names[static_cast<std::size_t>(kind)];
}

// For example "shop.xml:12 handler onTick".
std::string LayoutPart::id() const
{
    return file + ':' + std::to_string(line) + ' ' + std::string(kindName(kind)) + ' ' + name;
}

std::vector<LayoutPart> layoutParts(const std::string& folder)
{
    std::vector<LayoutPart> parts;
    for (const LayoutFile& file : readFiles(folder)) {
        pugi::xml_document document = parse(file);
        Walk(file, document).run([&](LayoutPart part, pugi::xml_node) { parts.push_back(std::move(part)); });
    }
    return parts;
}

Layouts::ByName<std::vector<std::string>> templateUses(const std::string& folder)
{
    Layouts::ByName<std::vector<std::string>> uses;
    for (const LayoutFile& file : readFiles(folder)) {
        const pugi::xml_document document = parse(file);
        for (pugi::xml_node screen : document.document_element().children()) {
            const std::string_view tag = screen.name();
            // A screen that names no template still gets an entry, with an empty list.
            if (tag == "Popup" || tag == "Template")
                collectTemplates(screen, uses[screen.attribute("name").value()]);
        }
    }
    return uses;
}

Layouts loadWithout(const std::string& folder, const LayoutPart& removed)
{
    return Layouts::load(folder, [&](const std::string& fileName, std::string& xml) {
        if (fileName != removed.file)
            return;
        pugi::xml_document document = parse({fileName, xml});
        pugi::xml_node found;
        // The walk refers to this temporary file, which lives until the end of the statement, so
        // run has to be called within it.
        Walk(LayoutFile{fileName, xml}, document).run([&](const LayoutPart& part, pugi::xml_node node) {
            if (!found && part.ordinal == removed.ordinal && part.kind == removed.kind)
                found = node;
        });
        if (!found)
            throw Failure(removed.id() + ": no such part");
        // A script is an attribute of its element, so the element stays, with its handlers and
        // children. Other parts are tags and go with all that they contain.
        if (removed.kind == LayoutPart::Kind::Script)
            found.remove_attribute("script");
        else
            found.parent().remove_child(found);
        std::ostringstream amended;
        document.save(amended, "  ", pugi::format_default | pugi::format_no_declaration);
        // Hands the amended text back to the loader through the reference. Files other than the
        // part's own are left as they were.
        xml = amended.str();
    });
}

} // namespace standin
