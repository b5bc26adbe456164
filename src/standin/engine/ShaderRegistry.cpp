/*
 * Stands in for shader programs by recording their sources, uniforms and values. A program is made
 * by create(), is filled through its declarations and setters, and is handed to add(), which names
 * it and takes ownership. Wrong use is reported as a fault in the trace and does not stop the run.
 */
#include "standin/engine/ShaderRegistry.h"

#include "standin/engine/Trace.h"

#include <algorithm>
#include <cmath>

namespace standin {

void RecordedProgram::declare(const UniformDeclaration& uniform)
{
    uniforms.push_back({uniform.kind, std::string(uniform.name), uniform.initial, uniform.textureUnit,
                        std::string(uniform.image), uniform.filter, uniform.wrap});
}

RecordedProgram::Values RecordedProgram::valueOf(std::string_view wanted) const
{
    // The first uniform of that name decides, whatever its kind, so a value of 0 cannot be told
    // from one never set.
    for (const Uniform& uniform : uniforms) {
        if (uniform.name == wanted)
            return uniform.value.value_or(Values{});
    }
    return {};
}

void RecordedProgram::set(std::string_view wanted, UniformKind kind, const Values& values)
{
    // The fault does not end the call: a value that is not finite is still stored if the uniform
    // matches.
    if (!std::ranges::all_of(values, [](double value) { return std::isfinite(value); }))
        trace_.fault("The program " + inQuotes(name) + " is given a value that is not finite for " + inQuotes(wanted));
    for (Uniform& uniform : uniforms) {
        // Name and kind must both match, so setFloat on a Vector2 uniform changes nothing and ends
        // in the fault below.
        if (uniform.name == wanted && uniform.kind == kind) {
            uniform.value = values;
            return;
        }
    }
    trace_.fault("The program " + inQuotes(name) + " has no uniform " + inQuotes(wanted) + " of that kind");
}

RecordedProgram* ShaderRegistry::find(std::string_view name)
{
    const auto found = programs_.find(name);
    // The cast holds because add() treats every program it stores as a RecordedProgram.
    return found != programs_.end() ? static_cast<RecordedProgram*>(found->second.get()) : nullptr;
}

std::unique_ptr<ShaderProgram> ShaderRegistry::create(std::string_view vertexSource, std::string_view fragmentSource)
{
    // Whether it links is settled here; changing failLinks later does not affect programs already
    // made.
    auto program = std::make_unique<RecordedProgram>(trace_, !failLinks && !failingSources.contains(fragmentSource));
    program->vertexSource = vertexSource;
    program->fragmentSource = fragmentSource;
    return program;
}

ShaderProgram& ShaderRegistry::add(std::string_view name, std::unique_ptr<ShaderProgram> program)
{
    trace_.add("shader", name);
    // The name is written before the pointer is moved into the map. The cast requires a program
    // that came from create().
    static_cast<RecordedProgram&>(*program).name = name;

    // For a name already taken, the first program stays and is the one returned, while the new one
    // is destroyed with the parameter.
    const auto [entry, isNew] = programs_.try_emplace(std::string(name), std::move(program));
    if (!isNew)
        trace_.fault("The program " + inQuotes(name) + " is registered twice");
    return *entry->second;
}

} // namespace standin
