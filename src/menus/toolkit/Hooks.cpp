/*
 * The functions here are registered by name and receive the runtime when their hook is run. Most
 * of their work is logging; only the login hook changes state, by emptying the module cache,
 * seeding the random numbers and choosing a costume's colour flag.
 */
#include "menus/toolkit/Hooks.h"

#include "menus/host/Clock.h"
#include "menus/host/Device.h"
#include "menus/host/Random.h"
#include "menus/script/Registry.h"
#include "menus/script/Runtime.h"
#include "menus/toolkit/API.h"
#include "menus/toolkit/shaders/Catalogue.h"

namespace menus {

namespace {

constexpr double seedStepsPerSecond = 10'000;

void Startup(Runtime& runtime)
{
    Log& log = runtime.host().log;
    const DeviceInfo& device = runtime.host().device.info();
    const Metrics& metrics = runtime.host().metrics;

    log("Scripting System Starting Up!!!");
    log("-- version:", device.gameVersion);
    log("-- device type:", device.type);
    log("-- device OS:", device.operatingSystem);
    log("-- screen width:", metrics.screenWidth);
    log("-- screen height:", metrics.screenHeight);
    log("-- HUD scale:", metrics.hudScale);
    log("-- MenuScaleX:", metrics.menuScaleX);
    log("-- MenuScaleY:", metrics.menuScaleY);
}

void OnLoginFinish(Runtime& runtime)
{
    const Host& host = runtime.host();
    host.log(">>> On Login Finished");
    runtime.emptyModuleCache();
    // Seeding comes before the draw below, so the costume's flag follows from the new seed. A
    // processor time of 2.5 s gives 25000.
    host.random.seed(toInteger(host.clock.processorSeconds() * seedStepsPerSecond));
    // A number is drawn only when the program is found, so the draws that follow a login depend on
    // that too.
    if (const Program costume = findShader(host, Shader::CostumeABE3Rare))
        costume.setInteger("u_isOrange", host.random.uniform() > 0.5 ? 1 : 0);
    host.log("<<< On Login Finished");
}

void OnWorldLoaded(Runtime& runtime)
{
    runtime.host().log(">>> On World Loaded");
    runtime.host().log("<<< On World Loaded");
}

} // namespace

void addHooks(Registry& registry)
{
    registry.addHook("Startup", Startup);
    registry.addHook("OnLoginFinish", OnLoginFinish);
    registry.addHook("OnWorldLoaded", OnWorldLoaded);
    registry.addHook("API", [](Runtime& runtime) { listAPI(runtime.host().log, runtime.host().device.describeApi()); });
}

} // namespace menus
