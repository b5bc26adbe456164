#include "support/ScreenTest.h"

#include "support/ReviewedHandlers.h"

const Layouts& sharedLayouts()
{
    static const Layouts layouts = Layouts::load(Layouts::defaultFolder());
    return layouts;
}

// Copies the shared layouts, so what a test adds or replaces reaches neither other tests nor the
// reference that unreviewed() consults.
ScreenTest::ScreenTest() : layouts_(sharedLayouts()) {}

ScreenTest::~ScreenTest()
{
    stop();
}

void ScreenTest::start()
{
    stop();
    standIn_ = std::make_unique<StandIn>(world, layouts_);
    standIn_->start();
}

void ScreenTest::restart(World fresh, void (*change)(World&))
{
    world = std::move(fresh);
    if (change)
        change(world);
    start();
}

void ScreenTest::stop()
{
    if (!standIn_)
        return;
    EXPECT_THAT(standIn_->engine.trace.faults, IsEmpty());
    // A test that replaces layouts or adds contexts tries out other layout data than the reference.
    if (!ownLayouts_) {
        // A replaced popup keeps a name that the reference also has, so unreviewed() would not
        // leave it out by itself.
        EXPECT_THAT(reviewedHandlers::unreviewed(standIn_->engine.tree.unanswered), IsEmpty());
    }
    standIn_.reset();
}

StandIn& ScreenTest::standIn()
{
    if (!standIn_)
        start();
    return *standIn_;
}

void ScreenTest::addLayouts(const std::string& xml)
{
    layouts_.add("test layout", "<Layouts>" + xml + "</Layouts>");
}

void ScreenTest::replaceLayouts(const std::string& xml)
{
    layouts_.replace("test layout", "<Layouts>" + xml + "</Layouts>");
    // Nothing clears this again, so the handler check stays off through later restarts too.
    ownLayouts_ = true;
}

void ScreenTest::addContexts(const std::string& xml)
{
    layouts_.add("test contexts", "<Contexts>" + xml + "</Contexts>");
    ownLayouts_ = true;
}

Element ScreenTest::open(std::string_view popup)
{
    const Element root = layer().element(engine().popups.push(popup));
    engine().settle();
    return root;
}

Element ScreenTest::openLayout(const std::string& parts)
{
    // The count of popups makes the name: with 40 there it is "test_popup40", and the popup added
    // next moves the count on for the following call.
    const std::string name = "test_popup" + std::to_string(layouts_.popups.size());
    addLayouts("<Popup name='" + name + "'>" + parts + "</Popup>");
    return open(name);
}

void ScreenTest::close()
{
    act([&] { engine().popups.closeTop(); });
}

void ScreenTest::enter(std::string_view context)
{
    act([&] { engine().contexts.switchNow(context); });
}

std::string ScreenTest::programOf(std::string_view path)
{
    // The path must lead to an existing node, as the result of find() is used unchecked. The cast
    // is unchecked too and relies on the program being a RecordedProgram.
    const auto* program = static_cast<const RecordedProgram*>(engine().tree.find(at(path).id())->program);
    return program ? program->name : "";
}

std::vector<std::string> ScreenTest::trace(std::string_view words)
{
    const Trace& all = engine().trace;
    std::vector<std::string> lines;
    for (std::size_t index = 0; index < all.lines.size(); ++index) {
        // find() looks from index onwards, so a result equal to index means that this very line
        // starts with the words; a later hit or none leaves it out.
        if (words.empty() || all.find(words, index) == index)
            lines.push_back(all.lines[index].text);
    }
    return lines;
}

testing::AssertionResult ScreenTest::traced(const std::vector<std::string>& lines)
{
    std::size_t start = 0;
    for (const std::string& line : lines) {
        const std::optional<std::size_t> found = engine().trace.find(line, start);
        if (!found)
            return testing::AssertionFailure()
                   << inQuotes(line) << " is not in its place in " << testing::PrintToString(trace());
        // Searching on behind the hit keeps the order and lets no line count twice: two equal
        // expected lines need two in the trace.
        start = *found + 1;
    }
    return testing::AssertionSuccess() << testing::PrintToString(trace());
}

void ScreenTest::expectFault(std::string_view text)
{
    // Takes every fault that contains the text, not just the first, so that stop() no longer finds
    // them.
    const auto taken = std::erase_if(engine().trace.faults,
                                     [&](const std::string& fault) { return fault.find(text) != std::string::npos; });
    EXPECT_GT(taken, 0U) << "no fault contains " << inQuotes(text);
}
