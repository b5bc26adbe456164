#pragma once

#include "menus/host/Shaders.h"
#include "standin/engine/Common.h"

#include <map>
#include <set>

namespace standin {

class Trace;

// A program that compiles nothing, and remembers what it was told.
class RecordedProgram final : public ShaderProgram {
public:
    using Values = std::array<double, 4>;

    struct Uniform {
        UniformKind kind = UniformKind::Float;
        std::string name;
        std::optional<Values> value;
        int textureUnit = 0;
        std::string image;
        std::optional<int> filter;
        std::optional<int> wrap;
    };

    RecordedProgram(Trace& trace, bool links) : trace_(trace), links_(links) {}

    // All 0 for a uniform that is unknown or has no value.
    Values valueOf(std::string_view uniform) const;

    void declare(const UniformDeclaration&) override;
    bool link() override { return links_; }
    void setFloat(std::string_view uniform, double x) override { set(uniform, UniformKind::Float, {x}); }
    void setInteger(std::string_view uniform, int x) override
    {
        set(uniform, UniformKind::Integer, {static_cast<double>(x)});
    }
    void setVector2(std::string_view uniform, double x, double y) override
    {
        set(uniform, UniformKind::Vector2, {x, y});
    }
    void setVector3(std::string_view uniform, double x, double y, double z) override
    {
        set(uniform, UniformKind::Vector3, {x, y, z});
    }
    void setVector4(std::string_view uniform, double x, double y, double z, double w) override
    {
        set(uniform, UniformKind::Vector4, {x, y, z, w});
    }
    void setColor(std::string_view uniform, Color color, double alpha) override
    {
        set(uniform, UniformKind::Color, {color.red, color.green, color.blue, alpha});
    }

    std::string name; // once it is registered
    std::string vertexSource;
    std::string fragmentSource;
    std::vector<Uniform> uniforms;

private:
    // Reports a uniform that was not declared with that kind.
    void set(std::string_view uniform, UniformKind, const Values&);

    Trace& trace_;
    bool links_;
};

class ShaderRegistry final : public Shaders {
public:
    explicit ShaderRegistry(Trace& trace) : trace_(trace) {}

    RecordedProgram* find(std::string_view name) override;
    std::unique_ptr<ShaderProgram> create(std::string_view vertexSource, std::string_view fragmentSource) override;
    ShaderProgram& add(std::string_view name, std::unique_ptr<ShaderProgram>) override;

    // While set, no new program links; nor does one made from a fragment source of the list.
    bool failLinks = false;
    std::set<std::string, std::less<>> failingSources;

private:
    Trace& trace_;
    std::map<std::string, std::unique_ptr<ShaderProgram>, std::less<>> programs_;
};

} // namespace standin
