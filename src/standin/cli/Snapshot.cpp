/*
 * Turns the engine's current screen into one SVG string: a background, then the shown stage items,
 * then the front dialog if one is open. SVG paints later elements over earlier ones, so the order
 * of writing is the layer order. Everything is appended to one stream, and the clip counter runs
 * along with it, so each snapshot takes a new Painter.
 */
#include "standin/cli/Snapshot.h"

#include "menus/script/Easing.h"

#include <algorithm>
#include <sstream>

namespace standin {

namespace {

constexpr std::string_view plainImage = "__BUILTIN__WHITE_TEXTURE";

// A monospaced glyph is this wide for its font size.
constexpr double glyphWidth = 0.6;

// For element content only, since quotes stay as they are. Control characters are dropped; the
// unsigned cast keeps the bytes of multi-byte UTF-8 characters, which would be negative where char
// is signed.
std::string escaped(std::string_view text)
{
    std::string safe;
    for (const char character : text) {
        if (character == '&')
            safe += "&amp;";
        else if (character == '<')
            safe += "&lt;";
        else if (static_cast<unsigned char>(character) >= ' ')
            safe += character;
    }
    return safe;
}

std::string paint(Color color)
{
    const auto channel = [](double level) { return std::to_string(toInteger(255 * clampTo(level, 0, 1))); };
    return "rgb(" + channel(color.red) + ',' + channel(color.green) + ',' + channel(color.blue) + ')';
}

// The same image always has the same muted colour, dark enough for white text.
Color colorOf(std::string_view image)
{
    const std::uint64_t hash = Name(image).hash();
    // Each channel takes its own byte of the hash and maps it to 0.25 to 0.6: byte 0 gives 0.25
    // and byte 255 gives 0.6.
    const auto channel = [hash](int shift) { return 0.25 + 0.35 * static_cast<double>(hash >> shift & 0xff) / 0xff; };
    return image == plainImage ? color::white : Color{channel(8), channel(24), channel(40)};
}

Color tinted(Color color, const Node& node)
{
    // A product may leave the range 0 to 1; paint() clamps it.
    return {color.red * node.real("red"), color.green * node.real("green"), color.blue * node.real("blue")};
}

class Painter {
public:
    explicit Painter(Engine& engine) : engine_(engine) {}

    std::string draw()
    {
        const Rect screen{0, 0, engine_.metrics.screenWidth, engine_.metrics.screenHeight};
        svg_ << "<svg xmlns='http://www.w3.org/2000/svg' width='" << screen.width << "' height='" << screen.height
             << "' font-family='monospace' text-anchor='middle'>\n";
        box(screen, "fill='rgb(96,150,170)'");

        for (const Stage::Item& item : engine_.stage.items()) {
            if (Stage::isShown(item))
                drawItem(item);
        }
        if (engine_.dialogs.isOpen())
            drawDialog(screen);

        svg_ << "</svg>\n";
        return svg_.str();
    }

private:
    void box(const Rect& rect, const std::string& style)
    {
        svg_ << "<rect x='" << rect.x << "' y='" << rect.y << "' width='" << rect.width << "' height='" << rect.height
             << "' " << style << "/>";
    }

    void label(std::string_view text, Point middle, double fontSize, const std::string& style)
    {
        // SVG places text by its baseline, so a third of the font size moves it down to look
        // centred: size 12 around y 100 is written at 104.
        svg_ << "<text xml:space='preserve' x='" << middle.x << "' y='" << middle.y + fontSize / 3 << "' font-size='"
             << fontSize << "' " << style << '>' << escaped(text) << "</text>";
    }

    void drawItem(const Stage::Item& item)
    {
        // Each item needs an id of its own, because url(#...) looks it up in the whole document.
        const std::string clip = "clip" + std::to_string(++clips_);
        svg_ << "<clipPath id='" << clip << "'>";
        box(item.clip, "");
        svg_ << "</clipPath><g clip-path='url(#" << clip << ")' opacity='"
             << clampTo(item.component->real("alpha"), 0, 1) << "'><title>" << escaped(item.component->path()) << " on "
             << Stage::layers[item.layer] << "</title>";

        if (item.component->kind == NodeKind::Text)
            drawText(*item.component, item.rect);
        else
            drawImage(*item.component, item.rect);
        svg_ << "</g>\n";
    }

    void drawImage(const Node& node, const Rect& rect)
    {
        std::string_view image = node.name;
        // The last variable with text wins: spriteName over animationName, and both over the
        // node's own name.
        for (const Name variable : {Name("animationName"), Name("spriteName")}) {
            if (!node.text(variable).empty())
                image = node.text(variable);
        }

        const std::string fill = "fill='" + paint(tinted(colorOf(image), node)) + '\'';
        if (image == plainImage)
            return box(rect, fill);

        // Patterns and effects let what is beneath them through.
        const bool isSheer = node.flag("repeating") || node.flag("additive") || node.kind == NodeKind::Particle;
        box(rect, fill + " rx='6' stroke='black' stroke-opacity='0.4'" + (isSheer ? " fill-opacity='0.2'" : ""));

        // Only what follows the last slash is shown. Without a slash, rfind gives npos, and adding
        // 1 wraps to 0, so nothing is removed.
        image.remove_prefix(image.rfind('/') + 1);
        // The extra glyph leaves a margin and keeps an empty name from dividing by zero. Nine
        // characters in a width of 120 give 120 / (0.6 * 10) = 20.
        const double fitting = rect.width / (glyphWidth * static_cast<double>(image.size() + 1));
        const double fontSize = std::min({5 * engine_.metrics.hudScale, fitting, rect.height});
        label(image, {rect.center().x, rect.y + fontSize * 0.7}, fontSize, "fill='white' fill-opacity='0.6'");
    }

    void drawText(const Node& node, const Rect& rect)
    {
        const TextShape shape = engine_.tree.placer.shapeOf(node);
        const std::string style = "fill='" + paint(tinted(color::white, node)) + "' font-weight='bold'";
        // Decoded so that columns count code points and a line break never splits a multi-byte
        // character.
        const std::u32string text = decodeUtf8(engine_.tree.shownText(node));

        double y = rect.y + shape.lineHeight / 2;
        for (std::size_t start = 0; start < text.size(); y += shape.lineHeight) {
            // A line ends at the next newline, at the column limit or at the end of the text,
            // whichever is first. With 5 columns, "ab\ncdefgh" gives "ab", "cdefg" and "h". The
            // loop needs at least one column to advance.
            const std::size_t end = std::min({text.find(U'\n', start), start + shape.columns, text.size()});
            label(encodeUtf8(std::u32string_view(text).substr(start, end - start)), {rect.center().x, y},
                  shape.advance / glyphWidth, style);
            // Skips the newline that ended the line, also one right at the column limit, which
            // therefore adds no blank line.
            start = end + (end < text.size() && text[end] == U'\n');
        }
    }

    void drawDialog(const Rect& screen)
    {
        const DialogQueue::Dialog& dialog = engine_.dialogs.front();
        const std::string text = engine_.text.translate(dialog.text);
        const Rect panel{screen.width * 0.15, screen.height * 0.35, screen.width * 0.7, screen.height * 0.3};
        const double fontSize =
            std::min(panel.height / 8, panel.width / (glyphWidth * static_cast<double>(text.size() + 2)));

        // No fill colour is given, so SVG's default black dims the screen behind the panel.
        box(screen, "fill-opacity='0.4'");
        box(panel, "fill='rgb(50,45,70)' rx='12' stroke='white'");
        label(text, {panel.center().x, panel.y + panel.height * 0.4}, fontSize, "fill='white'");
        label(dialog.id.empty() ? "[ OK ]" : "[ yes ]  [ no ]", {panel.center().x, panel.y + panel.height * 0.75},
              panel.height / 8, "fill='white'");
    }

    Engine& engine_;
    std::ostringstream svg_;
    int clips_ = 0;
};

} // namespace

std::string drawSnapshot(Engine& engine)
{
    return Painter(engine).draw();
}

} // namespace standin
