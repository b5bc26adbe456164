#pragma once

#include "menus/host/Shaders.h"

#include <vector>

namespace menus {

struct Host;
struct Metrics;

// A registered shader program, or none where it failed to link. It is safe to keep. Writes to a missing program do
// nothing, and a sprite that is given one draws without a program.
class Program {
public:
    Program(ShaderProgram* program = nullptr) : program_(program) {}
    operator ShaderProgram*() const { return program_; }

    void setFloat(std::string_view uniform, double value) const
    {
        if (program_)
            program_->setFloat(uniform, value);
    }
    void setInteger(std::string_view uniform, int value) const
    {
        if (program_)
            program_->setInteger(uniform, value);
    }
    void setVector2(std::string_view uniform, double x, double y) const
    {
        if (program_)
            program_->setVector2(uniform, x, y);
    }
    void setVector3(std::string_view uniform, double x, double y, double z) const
    {
        if (program_)
            program_->setVector3(uniform, x, y, z);
    }
    void setVector4(std::string_view uniform, double x, double y, double z, double w) const
    {
        if (program_)
            program_->setVector4(uniform, x, y, z, w);
    }
    void setColor(std::string_view uniform, Color color, double alpha) const
    {
        if (program_)
            program_->setColor(uniform, color, alpha);
    }

private:
    ShaderProgram* program_;
};

using UniformValue = std::array<double, 4>;

struct UniformRecipe {
    UniformDeclaration declaration;
    // For a default that depends on the screen at the time of the build.
    UniformValue (*measure)(const Metrics&) = nullptr;
};

struct ProgramRecipe {
    std::string_view name;
    std::string_view vertexSource;
    std::string_view fragmentSource;
    std::vector<UniformRecipe> uniforms;
};

// The program registered under the recipe's name, else a new one. One that fails to link is logged and dropped.
Program getOrCreateProgram(const Host&, const ProgramRecipe&);

// The words in which recipes declare their uniforms.
namespace uniform {

inline constexpr UniformRecipe time{{.kind = UniformKind::Time}};
inline constexpr UniformRecipe resolution{{.kind = UniformKind::Resolution}};

constexpr UniformRecipe real(std::string_view name)
{
    return {{UniformKind::Float, name}};
}
constexpr UniformRecipe real(std::string_view name, double x)
{
    return {{UniformKind::Float, name, UniformValue{x}}};
}
constexpr UniformRecipe integer(std::string_view name, int x)
{
    return {{UniformKind::Integer, name, UniformValue{static_cast<double>(x)}}};
}
constexpr UniformRecipe vector(std::string_view name, double x, double y)
{
    return {{UniformKind::Vector2, name, UniformValue{x, y}}};
}
constexpr UniformRecipe vector(std::string_view name, double x, double y, double z)
{
    return {{UniformKind::Vector3, name, UniformValue{x, y, z}}};
}
constexpr UniformRecipe vector(std::string_view name, double x, double y, double z, double w)
{
    return {{UniformKind::Vector4, name, UniformValue{x, y, z, w}}};
}
constexpr UniformRecipe measured(UniformKind kind, std::string_view name, UniformValue (*measure)(const Metrics&))
{
    return {{kind, name}, measure};
}
constexpr UniformRecipe color(std::string_view name)
{
    return {{UniformKind::Color, name}};
}
constexpr UniformRecipe sampler(std::string_view name, int unit, std::string_view image, std::optional<int> filter = {},
                                std::optional<int> wrap = {})
{
    return {{UniformKind::Sampler, name, {}, unit, image, filter, wrap}};
}
constexpr UniformRecipe alphaSampler(std::string_view name, int unit, std::string_view image)
{
    return {{UniformKind::AlphaSampler, name, {}, unit, image}};
}

} // namespace uniform

} // namespace menus
