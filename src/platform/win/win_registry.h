#pragma once

#include "platform/registry.h"
#include "platform/win32/registry.h"

// The program's registry on Windows: the Win32 registry itself, HKEY_CLASSES_ROOT being the
// system's own merged view. Failures of the Win32 layer reach the program as Failure.
class WinRegistry : public Registry {
public:
    explicit WinRegistry(win32::RegistryApi& api = win32::RegistryApi::system());

    std::unique_ptr<RegistryKey> openKey(RegistryRoot root, const QString& path, RegistryAccess access,
                                         bool create) override;

private:
    win32::Registry m_registry;
};
