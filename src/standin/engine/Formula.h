#pragma once

#include "menus/host/Geometry.h"
#include "menus/host/Metrics.h"
#include "standin/engine/Common.h"

namespace standin {

// A sum in a layout file, such as "W / 2 - 12" or "0.5 * $Size". docs/layouts.md lists its terms.
class Formula {
public:
    // What the terms that are not numbers stand for.
    class Scope {
    public:
        explicit Scope(const Metrics& screen) : metrics(screen) {}
        virtual Size parentSize() const = 0;
        virtual double variable(const std::string& name) const = 0;

        const Metrics& metrics;

    protected:
        ~Scope() = default;
    };

    // Throws Failure.
    explicit Formula(std::string_view source);

    double evaluate(const Scope&) const;
    bool readsVariables() const;

private:
    class Parser;

    // In postfix order.
    struct Term {
        enum class Kind { Number, Measure, Variable, Operator } kind = Kind::Number;
        double number = 0;
        double (*measure)(const Scope&) = nullptr;
        std::string variable;
        char symbol = 0;
    };

    double evaluateFrom(std::size_t& end, const Scope&) const;

    std::vector<Term> terms_;
};

} // namespace standin
