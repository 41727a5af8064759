// Translations come from the UTF-8 file that the environment variable TRALIX_TRANSLATIONS names, a line for each:
//
//     module|section|number|text

#include "standin/tralix/Translations.h"

#include "platform/sdk/Tralix.h"
#include "platform/win/Files.h"
#include "platform/win/Text.h"

#include <map>
#include <mutex>

namespace
{
class Translations
{
public:
    const wchar_t* moFind(int number, const std::wstring& section, const std::wstring& module)
    {
        const std::lock_guard lock(moLock);
        const Table& table = moCurrentTable();
        const auto found = table.find(goToLower(goFormat(L"%s|%s|%d", module.c_str(), section.c_str(), number)));
        return found == table.end() ? nullptr : found->second.c_str();
    }

    void mvPushDefault(const wchar_t* module)
    {
        const std::lock_guard lock(moLock);
        moDefaults[GetCurrentThreadId()].emplace_back(module);
    }

    void mvPopDefault()
    {
        const std::lock_guard lock(moLock);
        if (auto& stack = moDefaults[GetCurrentThreadId()]; !stack.empty())
            stack.pop_back();
    }

    std::wstring moDefault()
    {
        const std::lock_guard lock(moLock);
        const auto& stack = moDefaults[GetCurrentThreadId()];
        return stack.empty() ? L"" : stack.back();
    }

private:
    using Table = std::map<std::wstring, std::wstring>;

    static Table mzoRead(const std::wstring& path)
    {
        Table table;
        for (const std::wstring& line : goSplit(goFromBytes(goReadFile(path).value_or(""), CP_UTF8), L"\r\n"))
        {
            size_t textStart = 0;
            for (int field = 0; field < 3; ++field)
                textStart = line.find(L'|', textStart) + 1;
            if (textStart > 0)
                table[goToLower(line.substr(0, textStart - 1))] = line.substr(textStart);
        }
        return table;
    }

    // A table is kept once it is read, so that texts already handed out stay valid.
    const Table& moCurrentTable()
    {
        wchar_t path[MAX_PATH] = L"";
        GetEnvironmentVariableW(L"TRALIX_TRANSLATIONS", path, MAX_PATH);
        const auto [entry, isNew] = moTables.try_emplace(path);
        if (isNew)
            entry->second = mzoRead(path);
        return entry->second;
    }

    std::mutex moLock;
    std::map<std::wstring, Table> moTables;
    std::map<DWORD, std::vector<std::wstring>> moDefaults;
};

Translations goTranslations;
} // namespace

const wchar_t* TSS_internal(int number, const wchar_t* section, const wchar_t* module, const wchar_t* english)
{
    const wchar_t* text = goTranslations.moFind(number, section, module ? module : goTranslations.moDefault());
    return text ? text : english;
}

void gvPushDefaultFile(const wchar_t* module)
{
    goTranslations.mvPushDefault(module);
}

void gvPopDefaultFile()
{
    goTranslations.mvPopDefault();
}

std::wstring goGetDefaultFile()
{
    return goTranslations.moDefault();
}
