/*
 * Splits a command line into words once, in the constructor, and then hands them out through an
 * index that only moves forward. The typed readers and rest() all go through text(), so a missing
 * argument fails in one place, and a word that is read but refused has still been taken.
 */
#include "standin/cli/Words.h"

#include <algorithm>
#include <cmath>

namespace standin {

Words::Words(std::string_view line)
{
    constexpr std::string_view blanks = " \t\r";
    for (std::size_t start = 0; (start = line.find_first_not_of(blanks, start)) != std::string_view::npos;) {
        const bool isQuoted = line[start] == '"';
        start += isQuoted;
        const std::size_t end = line.find_first_of(isQuoted ? "\"" : blanks, start);
        if (isQuoted && end == std::string_view::npos)
            throw Failure("a quote is not closed");
        words_.emplace_back(line.substr(start, end - start));
        // A closing quote is stepped over. An unquoted last word has its end at npos, which min
        // brings back to the line's size, so the next search finds nothing and the loop stops.
        start = std::min(end, line.size()) + isQuoted;
    }
}

bool Words::take(std::string_view word)
{
    const bool found = !empty() && words_[next_] == word;
    next_ += found;
    return found;
}

std::string Words::text()
{
    if (empty())
        throw Failure("an argument is missing");
    return words_[next_++];
}

double Words::number()
{
    const std::string word = text();
    double value = 0;
    if (!parseNumber(word, value))
        throw Failure(inQuotes(word) + " is not a number");
    return value;
}

int Words::integer()
{
    // Below the largest 32-bit int, 2147483647, so the cast at the end fits. 2.5 and NaN both fail
    // the floor test.
    constexpr double largest = 2e9;
    const double value = number();
    if (value != std::floor(value) || std::abs(value) > largest)
        throw Failure(inQuotes(words_[next_ - 1]) + " is not a whole number");
    return static_cast<int>(value);
}

bool Words::choice()
{
    const std::string word = text();
    if (word != "yes" && word != "no")
        throw Failure(inQuotes(word) + " is neither yes nor no");
    return word == "yes";
}

std::string Words::rest()
{
    std::string joined = text();
    while (!empty())
        joined += ' ' + text();
    return joined;
}

void Words::requireEnd() const
{
    if (!empty())
        throw Failure(inQuotes(words_[next_]) + " is one argument too many");
}

} // namespace standin
