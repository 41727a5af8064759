#include "platform/com/RegistrarScript.h"

#include "platform/com/ComError.h"
#include "platform/win/Handles.h"
#include "platform/win/Text.h"

#include <shlwapi.h>

#include <algorithm>

namespace
{
void gvCheckStatus(LSTATUS status)
{
    glCheck(HRESULT_FROM_WIN32(status));
}

void gvCheckRemoval(LSTATUS status)
{
    if (status != ERROR_FILE_NOT_FOUND)
        gvCheckStatus(status);
}

bool gbHasSubKeys(HKEY key)
{
    DWORD count = 0;
    gvCheckStatus(RegQueryInfoKeyW(key, nullptr, nullptr, nullptr, &count, nullptr, nullptr, nullptr, nullptr, nullptr,
                                   nullptr, nullptr));
    return count > 0;
}

void gvRequire(bool wellFormed)
{
    if (!wellFormed)
        gvThrowComError(E_INVALIDARG, L"The registrar script is faulty.");
}
} // namespace

class RegistrarScript::Parser
{
public:
    Parser(std::wstring_view script, const Replacements& replacements) : moRest(script), moReplacements(replacements) {}

    HKEY mhReadScript(Key& root)
    {
        const HKEY hive = mbTake(L"HKCR") ? HKEY_CLASSES_ROOT : mbTake(L"HKCU") ? HKEY_CURRENT_USER : nullptr;
        gvRequire(hive && mbTake(L"{"));
        mvReadContents(root);
        gvRequire(moPeekWord().empty());
        return hive;
    }

private:
    void mvReadContents(Key& key)
    {
        while (!mbTake(L"}"))
        {
            if (mbTake(L"val"))
            {
                const std::wstring name = moReadText();
                gvRequire(mbTake(L"="));
                key.moValues[name] = moReadValue();
            }
            else
                key.moSubKeys.push_back(moReadKey());
        }
    }

    Key moReadKey()
    {
        Key key;
        key.mlRemoval = mbTake(L"NoRemove") ? kNoRemove : mbTake(L"ForceRemove") ? kForceRemove : kRemoveWhenEmpty;
        key.moName = moReadText();
        // An empty name would stand for the parent, and have that removed.
        gvRequire(!key.moName.empty());
        if (mbTake(L"="))
            key.moValues[L""] = moReadValue();
        if (mbTake(L"{"))
            mvReadContents(key);
        return key;
    }

    std::wstring moReadValue()
    {
        gvRequire(mbTake(L"s"));
        return moReadText();
    }

    std::wstring moReadText()
    {
        const std::wstring_view word = moPeekWord();
        gvRequire(!word.empty() && word != L"{" && word != L"}");
        if (word.starts_with(kQuote))
            return moReplace(moReadQuoted());
        moRest.remove_prefix(word.size());
        return moReplace(word);
    }

    std::wstring moReadQuoted()
    {
        std::vector<std::wstring> pieces;
        while (moRest.starts_with(kQuote))
        {
            const size_t end = moRest.find(kQuote, 1);
            gvRequire(end != std::wstring_view::npos);
            pieces.emplace_back(moRest.substr(1, end - 1));
            moRest.remove_prefix(end + 1);
        }
        return goJoin(pieces, kQuote);
    }

    // What is put in is not looked at again, so a path may hold quotes and per cent signs.
    std::wstring moReplace(std::wstring_view text) const
    {
        std::wstring result;
        for (size_t start = text.find(L'%'); start != std::wstring_view::npos; start = text.find(L'%'))
        {
            const size_t end = text.find(L'%', start + 1);
            gvRequire(end != std::wstring_view::npos);
            const auto replacement = moReplacements.find(std::wstring(text.substr(start + 1, end - start - 1)));
            gvRequire(replacement != moReplacements.end());
            result.append(text.substr(0, start)).append(replacement->second);
            text.remove_prefix(end + 1);
        }
        return result.append(text);
    }

    bool mbTake(std::wstring_view keyword)
    {
        const bool found = moPeekWord() == keyword;
        if (found)
            moRest.remove_prefix(keyword.size());
        return found;
    }

    /// Passes over white space. The word is empty at the end of the script.
    std::wstring_view moPeekWord()
    {
        moRest.remove_prefix(std::min(moRest.find_first_not_of(kWhiteSpace), moRest.size()));
        return moRest.substr(0, moRest.find_first_of(kWhiteSpace));
    }

    static constexpr std::wstring_view kQuote = L"'";

    std::wstring_view moRest;
    const Replacements& moReplacements;
};

RegistrarScript::RegistrarScript(std::wstring_view script, const Replacements& replacements)
{
    mhHive = Parser(script, replacements).mhReadScript(moRoot);
}

void RegistrarScript::mvRegister() const
{
    for (const Key& key : moRoot.moSubKeys)
        mzvWrite(mhHive, key);
}

void RegistrarScript::mvUnregister() const
{
    for (const Key& key : moRoot.moSubKeys)
        mzvRemove(mhHive, key);
}

void RegistrarScript::mzvWrite(HKEY parent, const Key& key)
{
    if (key.mlRemoval == kForceRemove)
        mzvRemove(parent, key);

    HKEY handle = nullptr;
    gvCheckStatus(RegCreateKeyExW(parent, key.moName.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_READ | KEY_WRITE,
                                  nullptr, &handle, nullptr));
    const UniqueKey owner(handle);
    for (const auto& [name, text] : key.moValues)
    {
        const auto size = static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t));
        gvCheckStatus(RegSetKeyValueW(handle, nullptr, name.c_str(), REG_SZ, text.c_str(), size));
    }
    for (const Key& subKey : key.moSubKeys)
        mzvWrite(handle, subKey);
}

void RegistrarScript::mzvRemove(HKEY parent, const Key& key)
{
    const wchar_t* name = key.moName.c_str();
    if (key.mlRemoval == kForceRemove)
    {
        gvCheckRemoval(SHDeleteKeyW(parent, name));
        return;
    }

    HKEY handle = nullptr;
    gvCheckRemoval(RegOpenKeyExW(parent, name, 0, KEY_READ, &handle));
    const UniqueKey owner(handle);
    if (!owner)
        return;
    for (const Key& subKey : key.moSubKeys)
        mzvRemove(handle, subKey);
    if (key.mlRemoval != kNoRemove && !gbHasSubKeys(handle))
        gvCheckRemoval(RegDeleteKeyW(parent, name));
}
