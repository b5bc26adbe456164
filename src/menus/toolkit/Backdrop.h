#pragma once

// Backdrops that fill the screen with a gradient under a repeating pattern.

#include "menus/script/Element.h"

namespace menus {

// Each stretches its kind of image over the screen.
void spreadGradient(Element sprite, std::string_view layer);
void spreadPattern(Element sprite, std::string_view layer);

enum class Celebration { Common, Rare, Epic, Celestial, Titansoul };

// What a fanfare reveals its monster on: the owner's children "BGGradient" and "BGPattern", each with a "Sprite".
class CelebrationBackdrop {
public:
    explicit CelebrationBackdrop(Element owner) : owner_(owner) {}

    // From the owner's onInit. The pattern starts to scroll at its own post-initialisation.
    void init() const;

    void setLook(Celebration) const;
    // With the host's name of the season's fanfare background.
    void setSeasonalLook(std::string_view background) const;

private:
    Element gradient() const { return owner_["BGGradient"]["Sprite"]; }
    Element pattern() const { return owner_["BGPattern"]["Sprite"]; }
    void setImages(std::string_view gradientImage, std::string_view patternImage) const;

    Element owner_;
};

} // namespace menus
