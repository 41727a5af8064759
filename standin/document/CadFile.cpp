#include "standin/document/CadFile.h"

#include "platform/com/ComError.h"
#include "platform/win/Files.h"
#include "platform/win/Text.h"
#include "standin/document/Record.h"

#include <cwchar>

namespace
{
void gvRequire(bool condition)
{
    if (!condition)
        gvThrowComError(HRESULT_FROM_WIN32(ERROR_BAD_FORMAT));
}

double gdParseNumber(const std::wstring& text)
{
    wchar_t* end = nullptr;
    const double number = std::wcstod(text.c_str(), &end);
    gvRequire(!text.empty() && *end == L'\0');
    return number;
}

long glParseCount(const std::wstring& text)
{
    const double number = gdParseNumber(text);
    gvRequire(number >= 0 && number <= LONG_MAX);
    return static_cast<long>(number);
}

CadFile::Kind glParseKind(const std::wstring& line)
{
    if (line == L"Vextor part")
        return CadFile::kPart;
    if (line == L"Vextor assembly")
        return CadFile::kAssembly;
    gvRequire(line == L"Vextor drawing");
    return CadFile::kDrawing;
}

class Parser
{
public:
    explicit Parser(CadFile::Kind kind) { moFile.mlKind = kind; }

    void mvReadLine(const std::wstring& line)
    {
        if (line.empty() || line.starts_with(L'#'))
            return;
        if (line.starts_with(L'['))
            return mvBeginSection(line);

        gvRequire(line.find(L'=') != std::wstring::npos);
        const auto [name, text] = goSplitOnce(line, L'=');
        const std::wstring key = goTrim(name);
        const std::wstring value = goTrim(text);
        if (const auto [word, variable] = goSplitOnce(key, L' '); word == L"card")
            (moFile.moSections.empty() ? moFile.moCard : moFile.moSections.back().moCard)[variable] = value;
        else if (moFile.moSections.empty())
            mvSetFileValue(key, value);
        else
            mvSetSheetValue(key, value);
    }

    CadFile moFinish()
    {
        if (moFile.moSections.empty())
            moFile.moSections.push_back({mbIs(CadFile::kDrawing) ? L"Sheet1" : L"Default"});
        return moFile;
    }

private:
    bool mbIs(CadFile::Kind kind) const { return moFile.mlKind == kind; }

    void mvBeginSection(const std::wstring& line)
    {
        gvRequire(line.ends_with(L']'));
        const auto [word, name] = goSplitOnce(line.substr(1, line.size() - 2), L' ');
        gvRequire(word == (mbIs(CadFile::kDrawing) ? L"sheet" : L"configuration"));
        gvRequire(!name.empty() && !moFile.moFindSection(name));
        moFile.moSections.push_back({name});
    }

    void mvSetFileValue(const std::wstring& key, const std::wstring& value)
    {
        if (key == (mbIs(CadFile::kAssembly) ? L"component" : L"model"))
            moFile.moReferences.push_back(value);
        else if (key == L"virtual component" && mbIs(CadFile::kAssembly))
            moFile.moVirtualComponents.push_back(value);
        else if (key == L"flat pattern" && mbIs(CadFile::kPart))
            moFile.moFlatPatterns.push_back(value);
        else if (key == L"3d view" && !mbIs(CadFile::kDrawing))
            moFile.mo3DViews.push_back(value);
        else if (key == L"quirk")
            moFile.moQuirks.push_back(value);
        else if (key == L"revision")
            moFile.mlRevision = glParseCount(value);
        else if (key == L"ole objects")
            moFile.mlOleObjects = glParseCount(value);
        else
            gvRequire(false);
    }

    void mvSetSheetValue(const std::wstring& key, const std::wstring& value)
    {
        gvRequire(mbIs(CadFile::kDrawing));
        CadFile::Section& sheet = moFile.moSections.back();
        if (key == L"paper")
            sheet.mlPaper = glParseCount(value);
        else if (key == L"width")
            sheet.mdWidth = gdParseNumber(value);
        else if (key == L"height")
            sheet.mdHeight = gdParseNumber(value);
        else
        {
            gvRequire(key == L"item");
            const auto [modelText, shownText] = goSplitOnce(value, L'|');
            sheet.moItems.push_back({goTrim(modelText), goTrim(shownText)});
        }
    }

    CadFile moFile;
};
} // namespace

std::vector<std::wstring> CadFile::moSectionNames() const
{
    std::vector<std::wstring> names;
    for (const Section& section : moSections)
        names.push_back(section.moName);
    return names;
}

std::optional<size_t> CadFile::moFindSection(std::wstring_view name) const
{
    for (size_t position = 0; position < moSections.size(); ++position)
        if (gbEqualNoCase(moSections[position].moName, name))
            return position;
    return std::nullopt;
}

std::optional<CadFile> goParseCadFile(std::string_view bytes)
{
    const auto [firstLine, rest] = goSplitOnce(goFromBytes(bytes, CP_UTF8), L'\n');
    try
    {
        Parser parser(glParseKind(goTrim(firstLine)));
        for (const std::wstring& line : goSplit(rest, L"\n"))
            parser.mvReadLine(goTrim(line));
        return parser.moFinish();
    }
    catch (const _com_error&)
    {
        return std::nullopt;
    }
}

std::optional<CadFile> goReadCadFile(const std::wstring& path)
{
    const std::optional<std::string> bytes = goReadFile(path);
    return bytes ? goParseCadFile(*bytes) : std::nullopt;
}
