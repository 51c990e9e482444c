// The installer's PATH editor: appends the install folder to PATH or takes the entry out
// again, reading and writing the whole value whatever its length (the installer's own
// strings hold 1,024 characters). The value keeps its type (REG_EXPAND_SZ or REG_SZ) and
// every other character; where that cannot be done, PATH stays as it is.
//   path-entry add system|user FOLDER
//   path-entry remove system|user FOLDER ADDED      (ADDED: what the add appended)
// Exit status: 0 appended ";FOLDER" or removed; 1 appended FOLDER alone (PATH was empty or
// ended in ";"); 2 nothing to do (already there, or no longer there); 3 PATH is not a text
// or cannot be read; 4 PATH would pass 32,767 characters (its NUL included); 5 PATH cannot be
// written; 6 wrong arguments.
#include <windows.h>

#include <shellapi.h>

#include <string>

namespace {

enum Status
{
    appended = 0,
    appendedAlone = 1,
    nothingToDo = 2,
    unreadable = 3,
    tooLong = 4,
    unwritable = 5,
    badArguments = 6,
};

// What Windows allows an environment variable, its terminating NUL included.
constexpr std::size_t maxPath = 32767;

struct PathValue
{
    bool exists = false;
    DWORD type = REG_EXPAND_SZ;
    std::wstring text;  // up to the terminating NULs
    std::wstring nulls; // the NULs the value's data ends in, kept as they are
};

bool readPath(HKEY key, PathValue& value)
{
    for (;;) {
        DWORD size = 0;
        LSTATUS status = RegQueryValueExW(key, L"Path", nullptr, &value.type, nullptr, &size);
        if (status == ERROR_FILE_NOT_FOUND) {
            value = PathValue{};
            return true;
        }
        if (status != ERROR_SUCCESS || (value.type != REG_SZ && value.type != REG_EXPAND_SZ) ||
            size % sizeof(wchar_t) != 0)
            return false;
        std::wstring data(size / sizeof(wchar_t), L'\0');
        status = RegQueryValueExW(key, L"Path", nullptr, &value.type,
                                  reinterpret_cast<BYTE*>(data.data()), &size);
        if (status == ERROR_MORE_DATA)
            continue; // it grew meanwhile
        if (status != ERROR_SUCCESS || (value.type != REG_SZ && value.type != REG_EXPAND_SZ))
            return false;
        data.resize(size / sizeof(wchar_t));
        const std::size_t end = data.find_last_not_of(L'\0') + 1; // 0 when all are NULs
        value.exists = true;
        value.text = data.substr(0, end);
        value.nulls = data.substr(end);
        return true;
    }
}

bool writePath(HKEY key, const PathValue& value)
{
    LSTATUS status;
    if (value.text.empty()) {
        status = RegDeleteValueW(key, L"Path");
        if (status == ERROR_FILE_NOT_FOUND)
            status = ERROR_SUCCESS;
    } else {
        const std::wstring data =
            value.text + (value.exists ? value.nulls : std::wstring(1, L'\0'));
        status =
            RegSetValueExW(key, L"Path", 0, value.type, reinterpret_cast<const BYTE*>(data.c_str()),
                           static_cast<DWORD>(data.size() * sizeof(wchar_t)));
    }
    if (status != ERROR_SUCCESS)
        return false;
    // Programs started from now on (Explorer's among them) see the new PATH.
    SendMessageTimeoutW(HWND_BROADCAST, WM_SETTINGCHANGE, 0,
                        reinterpret_cast<LPARAM>(L"Environment"), SMTO_ABORTIFHUNG, 1000, nullptr);
    return true;
}

// An entry without its quotes and its trailing backslash, its variables expanded.
std::wstring normalized(std::wstring entry)
{
    if (entry.size() >= 2 && entry.front() == L'"' && entry.back() == L'"')
        entry = entry.substr(1, entry.size() - 2);
    if (entry.find(L'%') != std::wstring::npos) {
        wchar_t expanded[maxPath + 1];
        const DWORD length = ExpandEnvironmentStringsW(entry.c_str(), expanded, maxPath + 1);
        if (length > 0 && length <= maxPath + 1)
            entry = expanded;
    }
    while (entry.size() > 1 && entry.back() == L'\\')
        entry.pop_back();
    return entry;
}

bool sameFolder(const std::wstring& entry, const std::wstring& folder)
{
    const std::wstring a = normalized(entry), b = normalized(folder);
    return !a.empty() && CompareStringOrdinal(a.c_str(), static_cast<int>(a.size()), b.c_str(),
                                              static_cast<int>(b.size()), TRUE) == CSTR_EQUAL;
}

// Where the last entry of `path` that is `folder` starts and ends; false when none is.
bool findLastEntry(const std::wstring& path, const std::wstring& folder, std::size_t& begin,
                   std::size_t& end)
{
    bool found = false;
    for (std::size_t from = 0; from <= path.size();) {
        std::size_t to = path.find(L';', from);
        if (to == std::wstring::npos)
            to = path.size();
        if (sameFolder(path.substr(from, to - from), folder))
            found = true, begin = from, end = to;
        from = to + 1;
    }
    return found;
}

int add(PathValue& path, const std::wstring& folder)
{
    std::size_t begin, end;
    if (findLastEntry(path.text, folder, begin, end))
        return nothingToDo;
    const bool alone = path.text.empty() || path.text.back() == L';';
    const std::wstring added = alone ? folder : L";" + folder;
    if (path.text.size() + added.size() + 1 > maxPath)
        return tooLong;
    path.text += added;
    return alone ? appendedAlone : appended;
}

// Takes out what `add` appended where it still is, at the end; else the last entry that
// is the folder, wherever it was moved.
int remove(PathValue& path, const std::wstring& folder, const std::wstring& added)
{
    const std::size_t size = path.text.size();
    if (!added.empty() && size >= added.size() &&
        path.text.compare(size - added.size(), added.size(), added) == 0 &&
        (added.front() == L';' || size == added.size() ||
         path.text[size - added.size() - 1] == L';')) {
        path.text.resize(size - added.size());
        return appended;
    }
    std::size_t begin, end;
    if (!findLastEntry(path.text, folder, begin, end))
        return nothingToDo;
    if (begin > 0)
        path.text.erase(begin - 1, end - begin + 1); // with the ";" before it
    else
        path.text.erase(0, end < size ? end + 1 : end); // with the ";" after it
    return appended;
}

int run(int argc, wchar_t** argv)
{
    if (argc < 4)
        return badArguments;
    const std::wstring action = argv[1], scope = argv[2], folder = argv[3];
    const bool adding = action == L"add";
    if ((!adding && (action != L"remove" || argc != 5)) || (adding && argc != 4) ||
        (scope != L"system" && scope != L"user") || folder.empty() ||
        folder.find(L';') != std::wstring::npos)
        return badArguments;
    HKEY key;
    const LSTATUS opened =
        scope == L"system"
            ? RegOpenKeyExW(HKEY_LOCAL_MACHINE,
                            L"SYSTEM\\CurrentControlSet\\Control\\Session Manager\\Environment", 0,
                            KEY_QUERY_VALUE | KEY_SET_VALUE, &key)
            : RegCreateKeyExW(HKEY_CURRENT_USER, L"Environment", 0, nullptr, 0,
                              KEY_QUERY_VALUE | KEY_SET_VALUE, nullptr, &key, nullptr);
    if (opened != ERROR_SUCCESS)
        return unreadable;
    PathValue path;
    int status = unreadable;
    if (readPath(key, path)) {
        status = adding ? add(path, folder) : remove(path, folder, argv[4]);
        if ((status == appended || status == appendedAlone) && !writePath(key, path))
            status = unwritable;
    }
    RegCloseKey(key);
    return status;
}

} // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int)
{
    int argc = 0;
    wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    if (argv == nullptr)
        return badArguments;
    const int status = run(argc, argv);
    LocalFree(argv);
    return status;
}
