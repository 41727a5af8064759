#include "core/task/FileCardData.h"

#include "core/task/VaultQueries.h"
#include "platform/com/Variant.h"
#include "platform/win/Text.h"

namespace
{
FileCardLine goParseLine(const std::wstring& text)
{
    FileCardLine line;
    const size_t first = text.find(L';');
    if (first == std::wstring::npos)
        return line;
    line.moDestination = text.substr(0, first);

    const size_t second = text.find(L';', first + 1);
    if (second == std::wstring::npos)
        return line;
    line.mlSource = static_cast<e_fileCardSource>(_wtol(&text[first + 1]));
    if (gbHasText(line.mlSource))
        line.moText = text.substr(second + 1);
    return line;
}
} // namespace

HRESULT glReadCardVariableIds(IZvrVault5* vault, CardVariableIds& ids)
{
    const auto manager = goTryQuery<IZvrVariableManager>(vault);
    return glGuard([&] {
        ComPtr<IZvrPos> position;
        glCheck(manager->mlGetFirstVariablePosition(&position));
        while (gbHasNext(position))
        {
            ComPtr<IZvrVariable> variable;
            glCheck(manager->mlGetNextVariable(position, &variable));
            Bstr name;
            glCheck(variable->mlGetName(name.moOut()));
            ids[name.moText()] = glGetId(variable);
        }
    });
}

std::vector<FileCardLine> goParseFileCardLines(std::wstring_view text, const CardVariableIds& variables)
{
    std::vector<FileCardLine> lines;
    for (std::wstring stored : goSplit(text, L"\n"))
    {
        // A text edited on Windows ends its lines with CR LF; the CR would end a free text or a variable's name.
        if (stored.ends_with(L'\r'))
            stored.pop_back();
        FileCardLine line = goParseLine(stored);
        const bool hasSource = line.mlSource != kSourceCardVariable || variables.contains(line.moText);
        if (hasSource && variables.contains(line.moDestination))
            lines.push_back(std::move(line));
    }
    return lines;
}

std::wstring goFormatFileCardLine(const FileCardLine& line)
{
    return line.moDestination + L';' + std::to_wstring(line.mlSource) + L';' + line.moText + L'\n';
}
