#include "standin/cad/Document.h"

#include "platform/win/Files.h"
#include "platform/win/Text.h"

bool Document::mbActivate(std::wstring_view name)
{
    const std::optional<size_t> section = moFile.moFindSection(name);
    mlActiveSection = section.value_or(mlActiveSection);
    return section.has_value();
}

std::wstring Document::moReferencePath(const std::wstring& reference) const
{
    return goJoinPath(goParentFolder(moPath), reference);
}

std::wstring Document::moVirtualComponentPath(const std::wstring& name) const
{
    return goJoinPath(moPath, name + L".vxtprt");
}

Record Document::moDescribe(const std::vector<std::wstring>& sections) const
{
    return {{L"source", moPath}, {mbIs(CadFile::kDrawing) ? L"sheets" : L"configuration", goJoinList(sections)}};
}

Document& DocumentRef::operator*() const
{
    if (moDocument->mbClosed)
        gvThrowComError(RPC_E_DISCONNECTED, L"The document has been closed.");
    return *moDocument;
}
