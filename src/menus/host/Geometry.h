/*
 * Plain value types for layout and drawing, usable in constant expressions and compared member by
 * member. Rect stores a corner and a size and derives its far edges and centre from them on each
 * call, so moving it leaves nothing to update. Anchors pairs one choice for each axis, and the
 * named constants cover its nine combinations.
 */
#pragma once

// Points, rectangles, anchors and colours. Lengths are in menu units, and y grows downwards.

namespace menus {

struct Point {
    double x = 0;
    double y = 0;

    // Compares the doubles exactly, without a tolerance: an x of 0.1 + 0.2 does not equal 0.3.
    friend constexpr bool operator==(const Point&, const Point&) = default;
};

struct Size {
    double width = 0;
    double height = 0;

    friend constexpr bool operator==(const Size&, const Size&) = default;
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    constexpr double right() const { return x + width; }
    constexpr double bottom() const { return y + height; }
    constexpr Point center() const { return {x + width / 2, y + height / 2}; }
    // Half-open, so that a rectangle starting at right() shares no point with this one: with x 10
    // and width 20, 10 is inside and 30 is not. A width or height of 0 contains nothing.
    constexpr bool contains(Point point) const
    {
        return point.x >= x && point.x < right() && point.y >= y && point.y < bottom();
    }

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

enum class HAnchor { Left, Center, Right };
enum class VAnchor { Top, Center, Bottom };

// One of the nine anchor points of a rectangle.
struct Anchors {
    HAnchor horizontal = HAnchor::Left;
    VAnchor vertical = VAnchor::Top;

    friend constexpr bool operator==(const Anchors&, const Anchors&) = default;
};

namespace anchor {
inline constexpr Anchors topLeft{HAnchor::Left, VAnchor::Top};
inline constexpr Anchors top{HAnchor::Center, VAnchor::Top};
inline constexpr Anchors topRight{HAnchor::Right, VAnchor::Top};
// A name with one side is centred on the other axis: this is halfway down the left edge.
inline constexpr Anchors left{HAnchor::Left, VAnchor::Center};
inline constexpr Anchors center{HAnchor::Center, VAnchor::Center};
inline constexpr Anchors right{HAnchor::Right, VAnchor::Center};
inline constexpr Anchors bottomLeft{HAnchor::Left, VAnchor::Bottom};
inline constexpr Anchors bottom{HAnchor::Center, VAnchor::Bottom};
inline constexpr Anchors bottomRight{HAnchor::Right, VAnchor::Bottom};
} // namespace anchor

// Each channel runs from 0 to 1.
struct Color {
    double red = 1;
    double green = 1;
    double blue = 1;

    friend constexpr bool operator==(const Color&, const Color&) = default;
};

namespace color {
inline constexpr Color white{1, 1, 1};
inline constexpr Color grey{0.5, 0.5, 0.5};
inline constexpr Color black{0, 0, 0};
} // namespace color

} // namespace menus
