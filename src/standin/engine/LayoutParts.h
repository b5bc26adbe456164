#pragma once

#include "standin/engine/Layouts.h"

namespace standin {

// One part of the layout data that a host's engineer could leave out: an element, a component, a `script=` binding or
// an `<on>` handler, inside a popup or a template. The layout sweep reads the layouts once without each of them.
struct LayoutPart {
    enum class Kind { Element, Component, Script, Handler };

    std::string file; // below the layout folder
    int line = 0;
    Kind kind = Kind::Element;
    std::string name;  // the element's or component's, the script's, or the handler's names
    std::string owner; // the names from the popup's or template's root down to the element that holds it
    bool inTemplate = false;
    std::string screen;      // the popup's or the template's name
    std::size_t ordinal = 0; // among the tags of its file, in document order
    // The layout's own way out goes with it: a handler with a step that removes or closes, the element that holds
    // one, or the script that runs it.
    bool removes = false;

    // "FILE:LINE KIND NAME", which names the part on standin-host's command line.
    std::string id() const;
};

std::string_view kindName(LayoutPart::Kind);

// Every part of every popup and template below the folder, file by file in document order.
std::vector<LayoutPart> layoutParts(const std::string& folder);

// The templates that each popup and template works in by name, as `template=` says.
Layouts::ByName<std::vector<std::string>> templateUses(const std::string& folder);

// The layouts as they read without that one part.
Layouts loadWithout(const std::string& folder, const LayoutPart&);

} // namespace standin
