#include "menus/toolkit/Scripts.h"

#include "menus/script/Registry.h"
#include "menus/toolkit/AnimatedMenu.h"
#include "menus/toolkit/BasicFader.h"
#include "menus/toolkit/BasicPanel.h"
#include "menus/toolkit/Button.h"
#include "menus/toolkit/PopupCollectAll.h"
#include "menus/toolkit/PopupTextEntry.h"
#include "menus/toolkit/Tooltip.h"
#include "menus/toolkit/template_load_overlay.h"

namespace menus::toolkit {

void registerScripts(Registry& registry)
{
    // In alphabetical order.
    registry.addScript<AnimatedMenu>("AnimatedMenu");
    registry.addScript<BasicFader>("BasicFader");
    registry.addScript<BasicPanel>("BasicPanel");
    registry.addScript<Button>("Button");
    registry.addScript<PopupCollectAll>("PopupCollectAll");
    registry.addScript<PopupTextEntry>("PopupTextEntry");
    registry.addScript<template_load_overlay>("template_load_overlay");
    registry.addScript<Tooltip>("Tooltip");
}

} // namespace menus::toolkit
