/*
 * Holds text in a private std::string behind the CString interface: null C strings read as empty,
 * indexing goes through std::string::at, and slicing and searching are in CString.cpp. Comparison
 * is byte by byte, with no case folding or locale.
 */
#pragma once
// A text string in the manner the program's code expects: converts to a C
// string, formats like printf (always in the C locale, so a decimal point is a
// point), and compares by content.

#include <string>
#include <string_view>

#include "winlayer/Types.h"

class CString {
public:
    CString() = default;
    // A null pointer gives an empty string instead of reaching std::string with null.
    CString(const char* text) : m_text(text ? text : "") {}
    CString(std::string_view text) : m_text(text) {}
    // A repeat of zero or below gives an empty string; CString('-', 3) is "---".
    CString(char ch, int repeat = 1) : m_text(repeat > 0 ? std::size_t(repeat) : 0, ch) {}

    int GetLength() const { return int(m_text.size()); }
    BOOL IsEmpty() const { return m_text.empty(); }
    void Empty() { m_text.clear(); }
    // An index outside 0 to length - 1 makes at() throw std::out_of_range; SetAt does the same.
    char GetAt(int index) const { return m_text.at(std::size_t(index)); }
    char operator[](int index) const { return GetAt(index); }
    void SetAt(int index, char ch) { m_text.at(std::size_t(index)) = ch; }

    // The pointer stays valid only until the string is next changed or destroyed.
    operator LPCTSTR() const { return m_text.c_str(); }
    const std::string& Str() const { return m_text; }

    CString& operator=(const char* text) { m_text = text ? text : ""; return *this; }
    CString& operator+=(const CString& other) { m_text += other.m_text; return *this; }
    CString& operator+=(const char* text) { m_text += text ? text : ""; return *this; }
    CString& operator+=(char ch) { m_text += ch; return *this; }
    friend CString operator+(const CString& a, const CString& b) { return CString(a.m_text + b.m_text); }
    friend CString operator+(const CString& a, const char* b) { return a + CString(b); }
    friend CString operator+(const char* a, const CString& b) { return CString(a) + b; }

    friend bool operator==(const CString& a, const CString& b) { return a.m_text == b.m_text; }
    friend bool operator==(const CString& a, const char* b) { return a.m_text == (b ? b : ""); }
    friend auto operator<=>(const CString& a, const CString& b) { return a.m_text <=> b.m_text; }

    // Negative, zero or positive as the text sorts before, equal to or after the argument, byte by
    // byte.
    int Compare(const char* text) const { return m_text.compare(text ? text : ""); }
    int Find(char ch, int start = 0) const;
    int Find(const char* sub, int start = 0) const;
    CString Left(int count) const;
    CString Mid(int first) const;
    CString Mid(int first, int count) const;
    CString Right(int count) const;
    void MakeUpper();
    void MakeLower();
    void TrimLeft();
    void TrimRight();

    // printf formatting in the C locale, whatever the process's locale.
    void Format(const char* format, ...) __attribute__((format(printf, 2, 3)));

private:
    std::string m_text;
};
