#include "fake_platform.h"

#include "platform/program_file_name.h"

namespace {

// Makes the fake, keeps a typed pointer to it and hands over its ownership.
template <typename Fake> std::unique_ptr<Fake> make(Fake*& typed) {
    auto fake = std::make_unique<Fake>();
    typed = fake.get();
    return fake;
}

} // namespace

FakePlatform::FakePlatform() : m_platform(std::make_unique<Platform>()) {
    m_platform->prompts = make(prompts);
    m_platform->clock = make(clock);
    m_platform->screen = make(screen);
    m_platform->keyboard = make(keyboard);
    m_platform->programFile = make(programFile);
    m_platform->registry = make(registry);
    m_platform->desktop = make(desktop);
    programFile->path = programFolder.filePath(expectedProgramFileName());
}
