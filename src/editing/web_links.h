#pragma once

#include <QString>

// The search engine asked by Search Online unless a setting names another.
inline constexpr char16_t defaultSearchHost[] = u"www.google.com";

// "http://" + host + "/search?q=" + the text, percent-encoded so that "&", "#", "+" and blanks
// are searched for as they stand.
QString searchAddress(const QString& host, const QString& text);
