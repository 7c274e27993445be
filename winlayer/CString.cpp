/*
 * Gives CString its searching, slicing, case, whitespace and formatting work over the held
 * std::string. Slicing clamps out-of-range positions and counts, Find answers -1 for a bad start,
 * and Format switches the calling thread to a cached C locale for the call only.
 */
#include "winlayer/CString.h"

#include <algorithm>
#include <cctype>
#include <clocale>
#include <cstdarg>
#include <cstdio>
#include <locale.h>

namespace {

// The C locale as an object, so formatting never depends on setlocale.
locale_t CLocale()
{
    // Made on the first call and kept for the life of the process, so every Format shares one
    // locale object.
    static locale_t locale = newlocale(LC_ALL_MASK, "C", locale_t(0));
    return locale;
}

int Clamp(int value, int low, int high)
{
    return std::max(low, std::min(value, high));
}

}  // namespace

int CString::Find(char ch, int start) const
{
    if (start < 0 || start > GetLength())
        return -1;
    std::size_t at = m_text.find(ch, std::size_t(start));
    return at == std::string::npos ? -1 : int(at);
}

int CString::Find(const char* sub, int start) const
{
    if (!sub || start < 0 || start > GetLength())
        return -1;
    std::size_t at = m_text.find(sub, std::size_t(start));
    return at == std::string::npos ? -1 : int(at);
}

CString CString::Left(int count) const
{
    return CString(std::string_view(m_text).substr(0, std::size_t(Clamp(count, 0, GetLength()))));
}

CString CString::Mid(int first) const
{
    return Mid(first, GetLength());
}

CString CString::Mid(int first, int count) const
{
    // Both arguments are clamped: Mid(3, 10) on "hello" keeps first at 3 and cuts count to 2,
    // giving "lo"; a negative first starts at 0.
    first = Clamp(first, 0, GetLength());
    count = Clamp(count, 0, GetLength() - first);
    return CString(std::string_view(m_text).substr(std::size_t(first), std::size_t(count)));
}

CString CString::Right(int count) const
{
    count = Clamp(count, 0, GetLength());
    // Right(2) on "hello" starts at 5 - 2 = 3, giving "lo"; a count above the length gives the
    // whole text.
    return CString(std::string_view(m_text).substr(std::size_t(GetLength() - count)));
}

void CString::MakeUpper()
{
    for (char& ch : m_text)
        ch = char(std::toupper(static_cast<unsigned char>(ch)));
}

void CString::MakeLower()
{
    for (char& ch : m_text)
        ch = char(std::tolower(static_cast<unsigned char>(ch)));
}

void CString::TrimLeft()
{
    auto first = std::find_if(m_text.begin(), m_text.end(), [](unsigned char ch) { return !std::isspace(ch); });
    m_text.erase(m_text.begin(), first);
}

void CString::TrimRight()
{
    while (!m_text.empty() && std::isspace(static_cast<unsigned char>(m_text.back())))
        m_text.pop_back();
}

void CString::Format(const char* format, ...)
{
    // uselocale changes only this thread's locale, and the previous one is put back at the end, so
    // other threads keep theirs.
    locale_t previous = uselocale(CLocale());
    va_list arguments;
    va_start(arguments, format);
    va_list copy;
    // The copy feeds the first vsnprintf, leaving the original list unread for a second pass.
    va_copy(copy, arguments);
    // Most texts fit the buffer and are formatted once; a longer one is
    // formatted again at its length.
    char buffer[128];
    int length = std::vsnprintf(buffer, sizeof buffer, format, copy);
    va_end(copy);
    std::string text;
    // A 200-character result makes the first call return 200, which does not fit, so the text is
    // sized to 200 and formatted again with room for the terminator; a negative length (a format
    // error) or zero leaves the text empty.
    if (length > 0 && std::size_t(length) < sizeof buffer) {
        text.assign(buffer, std::size_t(length));
    } else if (length > 0) {
        text.resize(std::size_t(length));
        std::vsnprintf(text.data(), text.size() + 1, format, arguments);
    }
    va_end(arguments);
    uselocale(previous);
    m_text = std::move(text);
}
