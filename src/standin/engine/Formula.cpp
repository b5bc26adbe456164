/*
 * Turns a formula's text into a flat list of postfix terms once, on construction, and then works
 * that list out against a scope as often as asked. The parser descends from sums to products to
 * factors and appends each operator after its two operands, so brackets and precedence survive
 * only as the order of terms. Evaluation reads the list from its back, through one position that
 * all the recursive calls share. Text that does not parse throws from the constructor, so
 * evaluation has at least one term to start from.
 */
#include "standin/engine/Formula.h"

#include <algorithm>
#include <cctype>

namespace standin {

namespace {

using Scope = Formula::Scope;

struct Measure {
    std::string_view name;
    double (*value)(const Scope&);
};

// Lengths are in points, which are menu units divided by the HUD scale.
constexpr Measure measures[] = {
    {"W", [](const Scope& scope) { return scope.metrics.screenWidth / scope.metrics.hudScale; }},
    {"H", [](const Scope& scope) { return scope.metrics.screenHeight / scope.metrics.hudScale; }},
    {"w", [](const Scope& scope) { return scope.parentSize().width / scope.metrics.hudScale; }},
    {"h", [](const Scope& scope) { return scope.parentSize().height / scope.metrics.hudScale; }},
    {"px", [](const Scope& scope) { return 1 / scope.metrics.hudScale; }},
    {"hud", [](const Scope& scope) { return scope.metrics.hudScale; }},
    {"sx", [](const Scope& scope) { return scope.metrics.menuScaleX; }},
    {"sy", [](const Scope& scope) { return scope.metrics.menuScaleY; }},
};

} // namespace

class Formula::Parser {
public:
    Parser(std::string_view source, std::vector<Term>& terms) : source_(source), rest_(source), terms_(terms) {}

    void parse()
    {
        constexpr std::size_t longest = 200; // bounds the recursion
        if (source_.size() > longest)
            fail();
        sum();
        // Whatever is left over is an error, such as the second number of "1 2".
        if (peek() != 0)
            fail();
    }

private:
    [[noreturn]] void fail() const { throw Failure("cannot work out " + inQuotes(source_)); }

    // Skips spaces before it looks, so they may stand before any symbol. A zero means the end of
    // the text.
    char peek()
    {
        rest_.remove_prefix(std::min(rest_.find_first_not_of(' '), rest_.size()));
        return rest_.empty() ? '\0' : rest_.front();
    }

    bool take(char symbol)
    {
        const bool found = peek() == symbol;
        rest_.remove_prefix(found);
        return found;
    }

    // Skips no spaces itself. A take that failed has already done so, but in "$ Size" the word
    // after the sign is empty and fails.
    std::string_view word()
    {
        std::size_t length = 0;
        while (length < rest_.size() && (std::isalnum(static_cast<unsigned char>(rest_[length])) ||
                                         rest_[length] == '.' || rest_[length] == '_'))
            ++length;
        const std::string_view taken = rest_.substr(0, length);
        rest_.remove_prefix(length);
        if (taken.empty())
            fail();
        return taken;
    }

    void chain(char first, char second, void (Parser::*operand)())
    {
        (this->*operand)();
        // The symbol is read before take consumes it and is pushed after the right operand. The
        // loop groups from the left: "8 - 3 - 2" becomes 8 3 - 2 -, which is 3.
        for (char symbol = peek(); take(first) || take(second); symbol = peek()) {
            (this->*operand)();
            terms_.push_back({.kind = Term::Kind::Operator, .symbol = symbol});
        }
    }

    void sum() { chain('+', '-', &Parser::product); }
    void product() { chain('*', '/', &Parser::factor); }

    void factor()
    {
        if (take('(')) {
            sum();
            if (!take(')'))
                fail();
        } else if (take('-')) {
            // Evaluation knows only operators with two operands, so "-3" becomes 0 3 -.
            terms_.push_back({.number = 0});
            factor();
            terms_.push_back({.kind = Term::Kind::Operator, .symbol = '-'});
        } else if (take('$')) {
            terms_.push_back({.kind = Term::Kind::Variable, .variable = std::string(word())});
        } else {
            terms_.push_back(constant(word()));
        }
    }

    Term constant(std::string_view text) const
    {
        if (double number = 0; parseNumber(text, number))
            return {.number = number};
        // Case matters: "W" is the screen's width and "w" the parent's.
        for (const Measure& measure : measures) {
            if (measure.name == text)
                return {.kind = Term::Kind::Measure, .measure = measure.value};
        }
        fail();
    }

    std::string_view source_;
    std::string_view rest_;
    std::vector<Term>& terms_;
};

Formula::Formula(std::string_view source)
{
    Parser(source, terms_).parse();
}

bool Formula::readsVariables() const
{
    return std::any_of(terms_.begin(), terms_.end(),
                       [](const Term& term) { return term.kind == Term::Kind::Variable; });
}

double Formula::evaluate(const Scope& scope) const
{
    std::size_t end = terms_.size();
    return evaluateFrom(end, scope);
}

double Formula::evaluateFrom(std::size_t& end, const Scope& scope) const
{
    const Term& term = terms_[--end];
    switch (term.kind) {
    case Term::Kind::Number: return term.number;
    case Term::Kind::Measure: return term.measure(scope);
    case Term::Kind::Variable: return scope.variable(term.variable);
    case Term::Kind::Operator: break;
    }

    // The right operand lies nearer the back, so it must be read first: in 10 4 - the position
    // passes the minus, then 4, then 10, and the result is 6.
    const double right = evaluateFrom(end, scope);
    const double left = evaluateFrom(end, scope);
    switch (term.symbol) {
    case '+': return left + right;
    case '-': return left - right;
    case '*': return left * right;
    // Only '/' gets here. Dividing by zero gives 0, so no infinity reaches a layout from it.
    default: return right != 0 ? left / right : 0;
    }
}

} // namespace standin
