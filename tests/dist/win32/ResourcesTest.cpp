// What Windows shows of the two programs (Properties, Details) and what it reads from them
// before they run: each has the same complete version resource, the program's icon and an
// application manifest with the settings it needs.
#include "tests/win/win32/WindowsPath.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <string>

namespace {

struct Program
{
    // A narrow string set by the build; windowsPath turns it into the wide form that the Windows
    // calls below take.
    const char* path;
    // Serves three checks: it must equal InternalName, be OriginalFilename without ".exe", and
    // begin FileDescription.
    const wchar_t* name;
    // What its manifest must ask for.
    const char* settings[3];
};

// The settings are searched for as plain substrings. Starting at ">" and running into the closing
// tag ties a value to its element, whatever attributes the opening tag carries.
const Program programs[] = {
#ifdef VIBROCONV_GUI_PROGRAM
    {VIBROCONV_GUI_PROGRAM,
     L"vibroconv",
     {"PerMonitorV2", "Microsoft.Windows.Common-Controls",
      "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"}},
#endif
    {VIBROCONV_CLI_PROGRAM,
     L"vibroconv-cli",
     {">UTF-8</activeCodePage>", ">true</longPathAware>",
      "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"}},
};

// Needs a block already filled by GetFileVersionInfoW. A missing or empty string comes back as an
// empty wstring, so the caller's comparison fails with a readable message instead of following a
// null pointer.
std::wstring versionString(const std::string& block, const wchar_t* name)
{
    const std::wstring path = L"\\StringFileInfo\\040904B0\\" + std::wstring(name);
    void* value = nullptr;
    UINT length = 0;
    if (!VerQueryValueW(block.data(), path.c_str(), &value, &length) || length == 0)
        return {};
    // VerQueryValueW points into the block itself, so the text is copied out here.
    return static_cast<const wchar_t*>(value);
}

TEST(Resources, BothProgramsCarryTheVersionTheIconAndAManifest)
{
    for (const Program& program : programs) {
        const std::wstring file = windowsPath(program.path);
        SCOPED_TRACE(program.path);
        DWORD ignored = 0;
        const DWORD size = GetFileVersionInfoSizeW(file.c_str(), &ignored);
        ASSERT_GT(size, 0u);
        std::string block(size, '\0');
        ASSERT_TRUE(GetFileVersionInfoW(file.c_str(), 0, size, block.data()));
        const std::wstring version = L"" VIBROCONV_VERSION_W;
        const struct
        {
            const wchar_t* name;
            std::wstring value;
        } fields[] = {
            {L"CompanyName", L"the vibroconv authors"},
            {L"FileVersion", version},
            {L"InternalName", program.name},
            {L"LegalCopyright", L"Copyright (c) 2026 the vibroconv authors. MIT License."},
            {L"OriginalFilename", std::wstring(program.name) + L".exe"},
            {L"ProductName", L"vibroconv"},
            {L"ProductVersion", version},
        };
        for (const auto& f : fields)
            EXPECT_EQ(versionString(block, f.name), f.value) << testing::PrintToString(f.name);
        // rfind with start position 0 can match only at the very beginning, which makes this a
        // prefix test.
        EXPECT_EQ(versionString(block, L"FileDescription").rfind(program.name, 0), 0u);
        VS_FIXEDFILEINFO* fixed = nullptr;
        UINT length = 0;
        ASSERT_TRUE(VerQueryValueW(block.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
        // The major number sits in the high 16 bits and the minor in the low 16: 1.2 would be
        // 0x00010002.
        EXPECT_EQ(fixed->dwFileVersionMS,
                  DWORD(VIBROCONV_VERSION_MAJOR << 16 | VIBROCONV_VERSION_MINOR));
        // The patch is the high word; comparing the whole value also demands a fourth number of 0.
        EXPECT_EQ(fixed->dwProductVersionLS, DWORD(VIBROCONV_VERSION_PATCH << 16));

        // Mapped as data, the program is not run and its resources can still be found.
        HMODULE module = LoadLibraryExW(file.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
        ASSERT_NE(module, nullptr);
        // The icon group (RT_GROUP_ICON, 14) and the manifest (RT_MANIFEST, 24).
        EXPECT_NE(FindResourceW(module, L"APPICON", MAKEINTRESOURCEW(14)), nullptr);
        HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24));
        ASSERT_NE(found, nullptr);
        // Resource data has no terminating null, so the length must come from SizeofResource. The
        // string is a copy, made while the module is still mapped.
        const std::string manifest(
            static_cast<const char*>(LockResource(LoadResource(module, found))),
            SizeofResource(module, found));
        for (const char* setting : program.settings)
            EXPECT_NE(manifest.find(setting), std::string::npos) << setting;
        FreeLibrary(module);
    }
}

} // namespace
