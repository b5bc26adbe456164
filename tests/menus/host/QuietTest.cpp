// The do-nothing answers keep what their interfaces promise for "nothing", since a client's first screens run on them.
#include "menus/host/Quiet.h"

#include <gtest/gtest.h>

namespace menus {
namespace {

TEST(Quiet, TextIsItsOwnTranslationAndCountsWholeCharacters)
{
    const quiet::Text text;
    EXPECT_EQ(text.translate("LANGUAGE_EN"), "LANGUAGE_EN");
    EXPECT_EQ(text.toUpper("Menu ä 9x"), "MENU ä 9X");
    EXPECT_EQ(text.countCharacters("añb"), 3);

    std::string typed = "añ";
    text.removeLastCharacter(typed);
    EXPECT_EQ(typed, "a");
    // Up to the limit, in characters; a control character is not typed.
    text.appendInput(typed, "\tñxyz", 3);
    EXPECT_EQ(typed, "añx");
}

TEST(Quiet, AnswersStayWithinTheirContracts)
{
    quiet::Random random;
    EXPECT_EQ(random.between(3, 7), 3);
    EXPECT_EQ(quiet::MemoryGame().cardAmount(0), -1);
    EXPECT_EQ(quiet::Book().spotlight(), noSpotlight);
}

TEST(Quiet, ShadersKeepWhatTheyAreGiven)
{
    quiet::Shaders shaders;
    std::unique_ptr<ShaderProgram> program = shaders.create("vertex", "fragment");
    EXPECT_TRUE(program->link());
    const ShaderProgram* kept = program.get();
    EXPECT_EQ(&shaders.add("glow", std::move(program)), kept);
    EXPECT_EQ(shaders.find("glow"), kept);
    EXPECT_EQ(shaders.find("other"), nullptr);
}

TEST(Quiet, AnswersEveryConcern)
{
    // Abstract classes could not be members: each quiet answer implements every method of its interface.
    [[maybe_unused]] const quiet::Services services;
}

} // namespace
} // namespace menus
