/*
 * Adapts the win32 registry layer to the program's Registry and RegistryKey interfaces. openKey
 * maps the root and access to their win32 counterparts, opens the key and wraps the resulting
 * win32::RegistryKey in a WinRegistryKey that owns it; subkeys are wrapped the same way. Reads and
 * writes pass through translated, so a Win32Error reaches callers as a Failure with the same text.
 */
#include "platform/win/win_registry.h"

#include "core/failure.h"
#include "platform/win32/win32_error.h"

namespace {

win32::RegistryRoot win32Root(RegistryRoot root) {
    switch (root) {
    case RegistryRoot::ClassesRoot:
        return win32::RegistryRoot::ClassesRoot;
    case RegistryRoot::CurrentUser:
        return win32::RegistryRoot::CurrentUser;
    case RegistryRoot::LocalMachine:
        // LocalMachine falls through to the return below, which also catches any value outside the
        // enum.
        break;
    }
    return win32::RegistryRoot::LocalMachine;
}

win32::RegistryAccess win32Access(RegistryAccess access) {
    return access == RegistryAccess::AllAccess ? win32::RegistryAccess::AllAccess
                                               : win32::RegistryAccess::Read;
}

// Runs a call of the Win32 layer, turning its failure into the program's.
template <typename Call> auto translated(Call&& call) {
    // Only Win32Error is translated; any other exception passes through unchanged, and a
    // successful call's result is returned as is.
    try {
        return call();
    } catch (const win32::Win32Error& error) {
        throw Failure(QString::fromStdWString(error.text()));
    }
}

class WinRegistryKey : public RegistryKey {
public:
    explicit WinRegistryKey(win32::RegistryKey key) : m_key(std::move(key)) {}

    // Not translated: a missing value and a failed query both just give false.
    bool hasValue(const QString& name) const override { return m_key.hasValue(name.toStdWString()); }

    QString readString(const QString& name) const override {
        return translated([&] { return QString::fromStdWString(m_key.readString(name.toStdWString())); });
    }

    std::uint32_t readDword(const QString& name) const override {
        return translated([&] { return static_cast<std::uint32_t>(m_key.readDword(name.toStdWString())); });
    }

    void writeString(const QString& name, const QString& value) override {
        translated([&] { m_key.writeString(name.toStdWString(), value.toStdWString()); });
    }

    void writeDword(const QString& name, std::uint32_t value) override {
        translated([&] { m_key.writeDword(name.toStdWString(), static_cast<DWORD>(value)); });
    }

    std::unique_ptr<RegistryKey> openSubkey(const QString& path, RegistryAccess access,
                                            bool create) override {
        // A missing subkey, or creation refused below a read-only key, gives nullptr; otherwise
        // the win32 key is moved into the new wrapper, which then owns its handle.
        auto subkey = m_key.openSubkey(path.toStdWString(), win32Access(access), create);
        if (!subkey)
            return nullptr;
        return std::make_unique<WinRegistryKey>(std::move(*subkey));
    }

    void flush() override {} // the registry keeps each write; closing the key is enough

private:
    win32::RegistryKey m_key;
};

} // namespace

// The api is kept by reference inside win32::Registry, so it must outlive this registry and every
// key opened from it.
WinRegistry::WinRegistry(win32::RegistryApi& api) : m_registry(api) {}

std::unique_ptr<RegistryKey> WinRegistry::openKey(RegistryRoot root, const QString& path,
                                                  RegistryAccess access, bool create) {
    auto key = m_registry.openKey(win32Root(root), path.toStdWString(), win32Access(access), create);
    if (!key)
        return nullptr;
    return std::make_unique<WinRegistryKey>(std::move(*key));
}
