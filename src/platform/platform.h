#pragma once

#include "platform/desktop_integration.h"
#include "platform/prompts.h"
#include "platform/registry.h"
#include "platform/system_services.h"

#include <memory>

// Every service the windows use from the system, handed to them at start. The program builds the
// system implementation once (makeSystemPlatform); tests build one from fakes (tests/support).
struct Platform {
    std::unique_ptr<Prompts> prompts;
    std::unique_ptr<Clock> clock;
    std::unique_ptr<Screen> screen;
    std::unique_ptr<Keyboard> keyboard;
    std::unique_ptr<ProgramFile> programFile;
    std::unique_ptr<Registry> registry;
    std::unique_ptr<DesktopIntegration> desktop;
};

std::unique_ptr<Platform> makeSystemPlatform();
