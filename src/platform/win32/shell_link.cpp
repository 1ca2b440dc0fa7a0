#include "platform/win32/shell_link.h"

#include "platform/win32/known_folders.h"

#include <windows.h>

#include <objbase.h>
#include <shlobj.h>
#include <shobjidl.h>

namespace win32 {

namespace {

// COM for the calling thread for the length of one call. A thread that already has COM, in
// either apartment, keeps it: only an initialisation made here is undone.
class ComScope {
public:
    ComScope() : m_result(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)) {}
    ~ComScope() {
        if (SUCCEEDED(m_result))
            CoUninitialize();
    }
    bool usable() const { return SUCCEEDED(m_result) || m_result == RPC_E_CHANGED_MODE; }

private:
    HRESULT m_result;
};

template <typename Interface> class ComPtr {
public:
    ComPtr() = default;
    ComPtr(const ComPtr&) = delete;
    ComPtr& operator=(const ComPtr&) = delete;
    ~ComPtr() {
        if (m_pointer)
            m_pointer->Release();
    }
    Interface* operator->() const { return m_pointer; }
    Interface* get() const { return m_pointer; }
    void** out() { return reinterpret_cast<void**>(&m_pointer); }

private:
    Interface* m_pointer = nullptr;
};

// Makes sure the desktop directory can be resolved as a file-system folder before a link is made.
bool desktopDirectoryResolves() {
    PIDLIST_ABSOLUTE items = nullptr;
    if (FAILED(SHGetSpecialFolderLocation(nullptr, CSIDL_DESKTOPDIRECTORY, &items)) || !items)
        return false;
    wchar_t path[MAX_PATH] = {};
    const bool resolved = SHGetPathFromIDListW(items, path) != FALSE;
    CoTaskMemFree(items);
    return resolved;
}

} // namespace

bool saveShellLink(const std::wstring& linkPath, const std::wstring& target,
                   const std::wstring& description) {
    ComScope com;
    if (!com.usable())
        return false;
    ComPtr<IShellLinkW> link;
    if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW, link.out())))
        return false;
    if (FAILED(link->SetPath(target.c_str())) || FAILED(link->SetDescription(description.c_str())) ||
        FAILED(link->SetShowCmd(SW_SHOW)))
        return false;
    ComPtr<IPersistFile> file;
    if (FAILED(link->QueryInterface(IID_IPersistFile, file.out())))
        return false;
    return SUCCEEDED(file->Save(linkPath.c_str(), TRUE));
}

bool createDesktopShortcut(const std::wstring& target, const std::wstring& description,
                           const std::wstring& name) {
    if (!desktopDirectoryResolves())
        return false;
    const auto desktop = desktopFolder();
    if (!desktop)
        return false;
    const std::wstring linkPath = *desktop + L"\\" + name + L".lnk";
    // Past this length the shell can't open the file by its path: no shortcut rather than a cut one.
    if (linkPath.size() > kMaxLinkPathLength)
        return false;
    return saveShellLink(linkPath, target, description);
}

} // namespace win32
