#pragma once

#include "menus/host/Callback.h"
#include "menus/host/Log.h"
#include "standin/engine/Common.h"

#include <optional>

namespace standin {

// Everything that the layer asks of the host, in order. It is the layer's log as well, and it keeps the faults that
// fail a test or a scenario.
class Trace final : public Log {
public:
    struct Line {
        double time = 0;
        std::string text; // the kind, then the details
    };

    // The details are joined with blanks; empty ones are left out.
    template<class... Details>
    void add(std::string_view kind, const Details&... details)
    {
        addLine(kind, {Value(details)...});
    }
    void fault(const std::string& message);

    void write(std::string_view line) override { add("log", line); }
    void error(std::string_view line) override { fault(std::string(line)); }

    // The index of the first line from `start` on that begins with the given whole words.
    std::optional<std::size_t> find(std::string_view words, std::size_t start = 0) const;

    double now = 0; // seconds since the start
    std::vector<Line> lines;
    std::vector<std::string> faults;
    Callback<void(const Line&)> onLine;

private:
    void addLine(std::string_view kind, std::initializer_list<Value> details);
};

} // namespace standin
