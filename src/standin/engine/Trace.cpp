/*
 * Records events as single lines of text stamped with the current time, passes each to onLine, and
 * finds them again by their leading words.
 */
#include "standin/engine/Trace.h"

namespace standin {

void Trace::addLine(std::string_view kind, std::initializer_list<Value> details)
{
    std::string text(kind);
    for (const Value& detail : details) {
        if (!detail.asText().empty())
            text += ' ';
        // Tabs and line breaks become blanks, so one event stays one line.
        for (const char character : detail.asText())
            text += character == '\t' || character == '\n' ? ' ' : character;
    }
    lines.push_back({now, std::move(text)});
    onLine(lines.back());
}

void Trace::fault(const std::string& message)
{
    faults.push_back(message);
    add("fault", message);
}

std::optional<std::size_t> Trace::find(std::string_view words, std::size_t start) const
{
    for (std::size_t index = start; index < lines.size(); ++index) {
        const std::string& text = lines[index].text;
        // The match must end at a word's end: "push store" finds "push store 2" but not "push
        // storeroom".
        if (text.starts_with(words) && (text.size() == words.size() || text[words.size()] == ' '))
            return index;
    }
    return std::nullopt;
}

} // namespace standin
