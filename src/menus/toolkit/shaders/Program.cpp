/*
 * Builds, links and registers a program from its recipe, unless the host already has one of that
 * name.
 */
#include "menus/toolkit/shaders/Program.h"

#include "menus/host/Host.h"
#include "menus/host/Log.h"

namespace menus {

Program getOrCreateProgram(const Host& host, const ProgramRecipe& recipe)
{
    if (ShaderProgram* registered = host.shaders.find(recipe.name))
        return registered;

    std::unique_ptr<ShaderProgram> program = host.shaders.create(recipe.vertexSource, recipe.fragmentSource);
    // Each declaration is a copy, so a measured default never gets into the recipe, and a later
    // build measures afresh.
    for (auto [declaration, measure] : recipe.uniforms) {
        if (measure)
            declaration.initial = measure(host.metrics);
        program->declare(declaration);
    }
    // On failure the unique_ptr destroys the program, and its name stays unregistered.
    if (!program->link()) {
        host.log("Error linking shader!");
        return {};
    }
    return &host.shaders.add(recipe.name, std::move(program));
}

} // namespace menus
