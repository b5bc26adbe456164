#include "menus/toolkit/Backdrop.h"

#include "menus/host/Host.h"
#include "menus/host/Metrics.h"
#include "menus/toolkit/shaders/Catalogue.h"

namespace menus {

namespace {

constexpr Size gradientImageSize{1024, 4};
constexpr std::string_view celebrationLayer = "FrontPopUps";

struct Look {
    Celebration celebration;
    std::string_view gradient;
    std::string_view pattern;
};

constexpr Look looks[]{
    {Celebration::Common, "gfx/menu/gradient_bg_common", "gfx/menu/bg_symbols_common"},
    {Celebration::Rare, "gfx/menu/gradient_bg_rare", "gfx/menu/bg_symbols_rare"},
    {Celebration::Epic, "gfx/menu/gradient_bg_epic", "gfx/menu/bg_symbols_epic"},
    {Celebration::Celestial, "gfx/menu/gradient_bg_common", "gfx/menu/bg_symbols_celestial"},
    {Celebration::Titansoul, "gfx/menu/gradient_bg_titansoul", "gfx/menu/bg_symbols_titansoul"},
};

void spread(Element sprite, Size image, std::string_view layer)
{
    const Metrics& metrics = sprite.host().metrics;
    sprite.setScale(metrics.screenWidth / image.width, metrics.screenHeight / image.height);
    sprite.setString("layer", layer);
}

} // namespace

void spreadGradient(Element sprite, std::string_view layer)
{
    spread(sprite, gradientImageSize, layer);
}

void spreadPattern(Element sprite, std::string_view layer)
{
    spread(sprite, {patternTileSize, patternTileSize}, layer);
    sprite.setAlpha(1);
    sprite.setInt("repeating", 1);
}

void CelebrationBackdrop::init() const
{
    spreadGradient(gradient(), celebrationLayer);

    const Element sprite = pattern();
    const auto initScrollingBG = [sprite] {
        spreadPattern(sprite, celebrationLayer);
        sprite.attachProgram(loadShader(sprite, Shader::ScrollingPattern));
    };
    sprite.setHandler("onPostInit", initScrollingBG);
}

void CelebrationBackdrop::setLook(Celebration celebration) const
{
    for (const Look& look : looks) {
        if (look.celebration == celebration)
            setImages(look.gradient, look.pattern);
    }
}

void CelebrationBackdrop::setSeasonalLook(std::string_view background) const
{
    setImages("gfx/menu/gradient_bg_seasonal", "gfx/menu/" + std::string(background));
}

void CelebrationBackdrop::setImages(std::string_view gradientImage, std::string_view patternImage) const
{
    gradient().setString("spriteName", gradientImage);
    pattern().setString("spriteName", patternImage);
}

} // namespace menus
