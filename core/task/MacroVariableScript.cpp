// The statements with which the macro builder fills a macro's varDictionary: configuration -> card variable -> value.

#include "core/task/MacroBuilder.h"

#include "core/task/TaskValues.h"
#include "core/task/VaultQueries.h"
#include "core/task/VbaText.h"
#include "platform/win/Text.h"

namespace
{
constexpr wchar_t kLineEnd[] = L" \n\r";

std::wstring goArgument(std::wstring_view text)
{
    return text.empty() ? L"\"\"" : goMakeVbStringExpression(text);
}

// None when the list cannot be read: the macro then runs without card values.
std::vector<std::wstring> goGetUsedVariables(IZvrTaskInstance* instance)
{
    _variant_t names;
    if (glReadTaskValue(instance, L"UsedVariables", &names) != S_OK)
        return {};
    return goSplit(MacroBuilder::moVariantToText(names), L",");
}

std::vector<std::wstring> goGetConfigurations(const ComPtr<IZvrFile>& file, long version)
{
    _variant_t wanted(version);
    ComPtr<IZvrStringList> list;
    if (FAILED(file->mlGetConfigurations(&wanted, &list)) || !list)
        return {};

    std::vector<std::wstring> names;
    ComPtr<IZvrPos> position;
    glCheck(list->mlGetFirstPosition(&position));
    while (gbHasNext(position))
    {
        Bstr name;
        glCheck(list->mlGetNext(position, name.moOut()));
        names.push_back(name.moText());
    }
    return names;
}

// Empty for a variable that the card lacks, and for a value that has no text.
std::wstring goGetCardText(const ComPtr<IZvrFileVariables>& card, const std::wstring& variable,
                           const std::wstring& configuration, long folderId)
{
    _variant_t value;
    VARIANT_BOOL found = VARIANT_FALSE;
    card->mlGetValue(Bstr(variable), Bstr(configuration), folderId, &value, &found);
    const bool hasText = found != VARIANT_FALSE && SUCCEEDED(VariantChangeType(&value, &value, 0, VT_BSTR));
    return hasText ? goText(value.bstrVal) : std::wstring();
}
} // namespace

std::wstring MacroBuilder::moBuildVarReplacerScript() const
{
    const std::vector<std::wstring> variables = goGetUsedVariables(moInstance);
    if (variables.empty())
        return {};

    const ComPtr<IZvrFile> file = goGetVaultFile(moVault, moFile.moPath);
    const auto card = goTryQuery<IZvrFileVariables>(goGetDataObject(file));
    std::wstring script;
    for (const std::wstring& configuration : goGetConfigurations(file, moFile.mlVersion))
    {
        const std::wstring key = goArgument(configuration);
        script += L"varDictionary.Add " + key + L", CreateObject(\"Scripting.Dictionary\")" + kLineEnd;
        for (const std::wstring& variable : variables)
        {
            const std::wstring value = goGetCardText(card, variable, configuration, moFile.mlFolderId);
            script += L"varDictionary(" + key + L").Add " + goArgument(variable) + L", " + goArgument(value) + kLineEnd;
        }
    }
    return script;
}
