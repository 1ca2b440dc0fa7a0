/*
 * Keeps a UTF-8 copy of the exception text, made once at construction, so what() can return a
 * pointer into it. toUtf8 converts in two passes, first sizing and then filling.
 */
#include "platform/win32/win32_error.h"

#include <windows.h>

namespace win32 {

// m_utf8 reads m_text, which is declared first and is therefore already set.
Win32Error::Win32Error(std::wstring text) : m_text(std::move(text)), m_utf8(toUtf8(m_text)) {}

std::string toUtf8(const std::wstring& text) {
    if (text.empty())
        return {};
    const int length = static_cast<int>(text.size());
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), length, nullptr, 0, nullptr, nullptr);
    // A failed sizing call returns 0, which leaves the result empty.
    std::string utf8(size > 0 ? size : 0, '\0');
    if (size > 0)
        WideCharToMultiByte(CP_UTF8, 0, text.data(), length, utf8.data(), size, nullptr, nullptr);
    return utf8;
}

} // namespace win32
