/*
 * Enters the toolkit's hooks, modules and scripts in the registry it is given, in one call. It
 * keeps nothing itself.
 */
#include "menus/toolkit/Scripts.h"

#include "menus/script/Registry.h"
#include "menus/toolkit/AnimatedMenu.h"
#include "menus/toolkit/BGColorHole.h"
#include "menus/toolkit/BGHole.h"
#include "menus/toolkit/BGPattern.h"
#include "menus/toolkit/BasicFader.h"
#include "menus/toolkit/BasicPanel.h"
#include "menus/toolkit/Button.h"
#include "menus/toolkit/CommonListElement.h"
#include "menus/toolkit/Hooks.h"
#include "menus/toolkit/PopupCollectAll.h"
#include "menus/toolkit/PopupTextEntry.h"
#include "menus/toolkit/ScrollingPanel.h"
#include "menus/toolkit/SelectLanguageUI.h"
#include "menus/toolkit/SelectScreenSizeUI.h"
#include "menus/toolkit/Tooltip.h"
#include "menus/toolkit/VersionCompare.h"
#include "menus/toolkit/shaders/Catalogue.h"
#include "menus/toolkit/template_load_overlay.h"

namespace menus::toolkit {

void registerScripts(Registry& registry)
{
    addHooks(registry);
    addShaderModules(registry);
    // This class shares its name with none of the headers above; it comes in through one of them,
    // so check here before dropping an include that looks unused.
    registry.addModule<ScreenResolutions>();
    registry.addModule<VersionCompare>();

    // In alphabetical order.
    registry.addScript<AnimatedMenu>("AnimatedMenu");
    // Each string repeats its class name by hand. The compiler checks the class but not the
    // spelling of the string, so a renamed class needs both changed, and a new script needs an
    // include above as well as a line here.
    registry.addScript<BasicFader>("BasicFader");
    registry.addScript<BasicPanel>("BasicPanel");
    // The order disregards case, which is why this follows "BasicPanel".
    registry.addScript<BGColorHole>("BGColorHole");
    registry.addScript<BGHole>("BGHole");
    registry.addScript<BGPattern>("BGPattern");
    registry.addScript<Button>("Button");
    registry.addScript<CommonListElement>("CommonListElement");
    registry.addScript<PopupCollectAll>("PopupCollectAll");
    registry.addScript<PopupTextEntry>("PopupTextEntry");
    registry.addScript<ScrollingPanel>("ScrollingPanel");
    registry.addScript<SelectLanguageUI>("SelectLanguageUI");
    registry.addScript<SelectScreenSizeUI>("SelectScreenSizeUI");
    registry.addScript<template_load_overlay>("template_load_overlay");
    registry.addScript<Tooltip>("Tooltip");
}

} // namespace menus::toolkit
