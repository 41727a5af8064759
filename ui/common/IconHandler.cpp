#include "core/util/Registry.h"
#include "platform/com/ComError.h"
#include "platform/win/Files.h"
#include "platform/win/Module.h"
#include "platform/win/ScopeGuard.h"
#include "platform/win/Text.h"
#include "ui/common/FileTypeIcons.h"
#include "ui/common/IconExtractors.h"

#include <filesystem>

namespace
{
constexpr UINT kHandlerIconSizes = MAKELONG(32, 16);

/// The module of an icon handler that COM would not create. It must outlive the objects made from it.
class ComDll
{
public:
    ComPtr<IUnknown> moCreateObject(const std::wstring& classText, REFCLSID classId)
    {
        std::wstring path;
        if (!Registry(HKEY_CLASSES_ROOT, L"CLSID\\" + classText + L"\\InProcServer32").mbGetString(nullptr, path))
            gvThrowComError(REGDB_E_CLASSNOTREG);
        mvLoad(path);

        const auto getClassObject = goFindExport<decltype(DllGetClassObject)>(moModule.get(), "DllGetClassObject");
        if (!getClassObject)
            gvThrowComError(CO_E_ERRORINDLL);

        ComPtr<IClassFactory> factory;
        ComPtr<IUnknown> object;
        glCheck(getClassObject(classId, IID_IClassFactory, reinterpret_cast<void**>(&factory)));
        glCheck(factory->CreateInstance(nullptr, IID_IUnknown, reinterpret_cast<void**>(&object)));
        return object;
    }

private:
    // Such a module may find the libraries that it needs only through the current folder.
    void mvLoad(const std::wstring& path)
    {
        const std::filesystem::path previous = std::filesystem::current_path();
        const ScopeGuard restore([&] { SetCurrentDirectoryW(previous.c_str()); });
        SetCurrentDirectoryW(goParentFolder(path).c_str());
        moModule.reset(LoadLibraryW(path.c_str()));
        if (!moModule)
            gvThrowComError(glLastError());
    }

    UniqueModule moModule;
};

ComPtr<IUnknown> goCreateHandler(const std::wstring& classText, REFCLSID classId, ComDll& module)
{
    for (const IID& extractor : {__uuidof(IExtractIconW), __uuidof(IExtractIconA)})
    {
        ComPtr<IUnknown> handler;
        if (SUCCEEDED(CoCreateInstance(classId, nullptr, CLSCTX_INPROC_SERVER, extractor,
                                       reinterpret_cast<void**>(&handler))))
            return handler;
    }
    return module.moCreateObject(classText, classId);
}

std::wstring goWiden(const wchar_t* text)
{
    return text;
}

std::wstring goWiden(const char* text)
{
    return goFromBytes(text, CP_ACP);
}

template <class Character, class Extractor>
void gvAskExtractor(const ComPtr<Extractor>& extractor, const std::wstring& path, FileTypeIcons& icons)
{
    Character location[MAX_PATH + 1] = {};
    int index = 0;
    glCheck(extractor->GetIconLocation(GIL_FORSHELL, location, MAX_PATH, &index, &icons.mlFlags));
    if (location[0] == 0 || !gbFileExists(path))
        return;
    if ((icons.mlFlags & GIL_NOTFILENAME) == 0)
        return icons.mvExtract(goWiden(location), index > 0 ? -index : index);

    HICON largeIcon = nullptr;
    HICON smallIcon = nullptr;
    glCheck(extractor->Extract(location, index, &largeIcon, &smallIcon, kHandlerIconSizes));
    icons.moLarge.reset(largeIcon);
    icons.moSmall.reset(smallIcon);
}
} // namespace

e_iconSearch glGetIconHandlerIcons(const std::wstring& classId, const std::wstring& path, FileTypeIcons& icons)
{
    CLSID id{};
    if (FAILED(IIDFromString(classId.c_str(), &id)))
        return kNoIcons;

    const HRESULT result = glGuard([&] {
        ComDll module;
        const ComPtr<IUnknown> handler = goCreateHandler(classId, id, module);
        glCheck(goQuery<IPersistFile>(handler)->Load(path.c_str(), STGM_READ));
        if (const auto wide = goTryQuery<IExtractIconW>(handler))
            gvAskExtractor<wchar_t>(wide, path, icons);
        else
            gvAskExtractor<char>(goQuery<IExtractIconA>(handler), path, icons);
    });
    if (FAILED(result))
        icons.mlFlags = GIL_DONTCACHE;
    return icons.mbHasAny() ? kIconsOfType : kNoIcons;
}
