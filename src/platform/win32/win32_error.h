#pragma once

#include <exception>
#include <string>

namespace win32 {

// A failure of the Win32 layer, carrying the text a user sees (the adapters turn it into the
// program's own failure type).
class Win32Error : public std::exception {
public:
    explicit Win32Error(std::wstring text);
    const std::wstring& text() const noexcept { return m_text; }
    const char* what() const noexcept override { return m_utf8.c_str(); }

private:
    std::wstring m_text;
    std::string m_utf8;
};

std::string toUtf8(const std::wstring& text);

} // namespace win32
