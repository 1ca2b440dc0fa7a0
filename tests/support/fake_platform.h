#pragma once

#include "fake_desktop_integration.h"
#include "fake_prompts.h"
#include "fake_services.h"
#include "memory_registry.h"
#include "platform/platform.h"

#include <QTemporaryDir>

// A Platform built from fakes, with typed pointers to them for the test:
//     FakePlatform fake;
//     TMainForm form(fake.platform());
//     fake.prompts->answers.enqueue(Prompts::Answer::No);
// The program file lies in a fresh temporary folder of its own (programFolder), under the name
// the program expects, so files the program writes beside itself stay in that folder.
struct FakePlatform {
    FakePlatform();
    FakePlatform(const FakePlatform&) = delete;
    FakePlatform& operator=(const FakePlatform&) = delete;

    Platform& platform() { return *m_platform; }

    QTemporaryDir programFolder;
    FakePrompts* prompts;
    FakeClock* clock;
    FakeScreen* screen;
    FakeKeyboard* keyboard;
    FakeProgramFile* programFile;
    MemoryRegistry* registry;
    FakeDesktopIntegration* desktop;

private:
    std::unique_ptr<Platform> m_platform;
};
