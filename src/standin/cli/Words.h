#pragma once

#include "standin/engine/Common.h"

namespace standin {

// A command's arguments, read from the left. Blanks part them, and double quotes keep blanks in one. A missing or
// malformed argument throws Failure.
class Words {
public:
    explicit Words(std::string_view line);
    explicit Words(std::vector<std::string> words) : words_(std::move(words)) {}

    bool empty() const { return next_ == words_.size(); }
    // Takes the next word if it is this one.
    bool take(std::string_view word);

    std::string text();
    double number();
    int integer();
    // "yes" or "no".
    bool choice();
    // All that is left, with a blank between the words.
    std::string rest();
    void requireEnd() const;

private:
    std::vector<std::string> words_;
    std::size_t next_ = 0;
};

} // namespace standin
