#pragma once

#include "menus/host/Geometry.h"
#include "menus/host/Service.h"

#include <array>
#include <memory>
#include <optional>
#include <string_view>

namespace menus {

// Time and Resolution have no name: the host fills them.
enum class UniformKind { Float, Integer, Vector2, Vector3, Vector4, Color, Sampler, AlphaSampler, Time, Resolution };

struct UniformDeclaration {
    UniformKind kind = UniformKind::Float;
    std::string_view name;
    std::optional<std::array<double, 4>> initial;

    // For the samplers. Filter and wrap are OpenGL's values.
    int textureUnit = 0;
    std::string_view image;
    std::optional<int> filter;
    std::optional<int> wrap;
};

// A uniform's value belongs to the program, so everything drawn with the program sees a change.
class ShaderProgram : public Service {
public:
    virtual void declare(const UniformDeclaration&) = 0;
    virtual bool link() = 0;

    virtual void setFloat(std::string_view uniform, double) = 0;
    virtual void setInteger(std::string_view uniform, int) = 0;
    virtual void setVector2(std::string_view uniform, double x, double y) = 0;
    virtual void setVector3(std::string_view uniform, double x, double y, double z) = 0;
    virtual void setVector4(std::string_view uniform, double x, double y, double z, double w) = 0;
    virtual void setColor(std::string_view uniform, Color, double alpha) = 0;
};

// The program registry. A registered program lives as long as the host runs.
class Shaders : public Service {
public:
    virtual ShaderProgram* find(std::string_view name) = 0;
    virtual std::unique_ptr<ShaderProgram> create(std::string_view vertexSource, std::string_view fragmentSource) = 0;
    virtual ShaderProgram& add(std::string_view name, std::unique_ptr<ShaderProgram> linked) = 0;
};

} // namespace menus
