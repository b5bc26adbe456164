#pragma once

#include "menus/script/Element.h"
#include "standin/engine/Common.h"

#include <map>

namespace standin {

// Lets a template that needs more than simple bindings define its handlers in C++. They count as the template's own: a
// script's handlers come before them. A handler captures `self`, never the Behaviour.
class Behaviour {
public:
    Behaviour(Engine& owner, Element element) : engine(owner), self(element) {}

    template<class Function>
    void on(Name handler, Function function) const
    {
        on(self, handler, std::move(function));
    }
    template<class Function>
    void on(Element part, Name handler, Function function) const
    {
        define(part, handler, makeHandler(std::move(function), &self.runtime()));
    }

    Engine& engine;
    const Element self;

private:
    void define(Element, Name, Handler) const;
};

// By the names that layout files give in `behaviour`. Each runs once its element's tree stands, before any onInit.
using Behaviours = std::map<std::string, void (*)(const Behaviour&), std::less<>>;

} // namespace standin
