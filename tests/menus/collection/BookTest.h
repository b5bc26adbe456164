#pragma once

#include "menus/host/Book.h"
#include "support/ScreenTest.h"

// The collector's book: on the first island the home world's ten species, the commons on a grid of four by two and
// the rare and the epic between them.
class BookTest : public ScreenTest {
protected:
    static constexpr MonsterTypeId puffling{1}, pebblit{3}, mudlark{6}, thornbill{7}, grumbler{8}, rareMossback{9},
        epicMossback{10};

    BookTest() { world = collectorWorld(); }

    // As the bar opens it, and once the screen takes touches again.
    Element openBook(std::string_view popup = "book_o_monsters")
    {
        start();
        const Element book = open(popup);
        book.setInt("FromWorld", 1);
        wait(0.1);
        return book;
    }

    // The cell of a species of the first island; they stand in type order.
    static std::string cell(MonsterTypeId id, std::string_view part = "")
    {
        std::string path = "monsterEntry" + std::to_string(raw(id) - 1);
        return part.empty() ? path : path + "/" + std::string(part);
    }
    static std::string image(MonsterTypeId id) { return cell(id, "CharacterImage/Sprite"); }
    static std::string silhouette(MonsterTypeId id) { return cell(id, "Silhouette/Sprite"); }

    MonsterType& species(MonsterTypeId id) { return world.monsterTypes[id]; }
    BookEntry& entry(MonsterTypeId id) { return world.book[id]; }

    std::array<double, 4> uniform(std::string_view program, std::string_view name)
    {
        return engine().shaders.find(program)->valueOf(name);
    }

    // The collage's room on the default screen.
    double spaceX()
    {
        return world.metrics.screenWidth - 20 * world.metrics.menuScaleX - 2 * world.metrics.deviceMarginX;
    }
    double spaceY() { return world.metrics.screenHeight + world.metrics.deviceMarginY; }
};
