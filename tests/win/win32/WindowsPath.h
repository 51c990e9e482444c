// A path of the build (a Linux path, as CMake gives it to the tests) as Windows names it
// under Wine, which shows the Linux root as drive Z:.
#pragma once

#include <string>

inline std::wstring windowsPath(const char* path)
{
    std::wstring out;
    for (const char* c = path; *c; ++c)
        out += *c == '/' ? L'\\' : wchar_t(static_cast<unsigned char>(*c));
    return !out.empty() && out[0] == L'\\' ? L"Z:" + out : out;
}
