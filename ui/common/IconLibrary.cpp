#include "ui/common/IconLibrary.h"

#include "core/util/SettingsLight.h"
#include "platform/win/Module.h"

#include <atomic>

namespace
{
/// An entry point that is looked up until it has been found. From then on the library stays loaded.
template <class Function>
class EntryPoint
{
public:
    constexpr explicit EntryPoint(const char* name) : moName(name) {}

    template <class... Arguments>
    auto operator()(Arguments... arguments)
    {
        Function* function = moResolve();
        return function ? function(arguments...) : nullptr;
    }

private:
    Function* moResolve()
    {
        if (moAddress)
            return moAddress;
        UniqueModule library(LoadLibraryW(goGetIconLibraryPath().c_str()));
        Function* found = library ? goFindExport<Function>(library.get(), moName) : nullptr;
        if (found)
        {
            moAddress = found;
            library.release();
        }
        return found;
    }

    const char* moName;
    std::atomic<Function*> moAddress = nullptr;
};
} // namespace

std::wstring goGetIconLibraryPath()
{
    const std::wstring folder = SettingsLight().moGetVaultFolder(SettingsLight::kInstallFolder);
    return folder.size() < MAX_PATH ? folder + kIconLibraryName : kIconLibraryName;
}

UniqueBitmap ghLoadIconLibraryPng(const wchar_t* name, int sizeCode)
{
    static EntryPoint<decltype(ghLoadWFPNGImageAsPerDPI)> load("ghLoadWFPNGImageAsPerDPI");
    return UniqueBitmap(load(name, sizeCode));
}

UniqueIcon ghLoadIconLibraryPngIcon(const wchar_t* name, int sizeCode)
{
    static EntryPoint<decltype(ghLoadWFPngImageIconAsPerDPI)> load("ghLoadWFPngImageIconAsPerDPI");
    return UniqueIcon(load(name, sizeCode));
}

HANDLE ghLoadIconLibraryImage(WfIconID id, int iconFlag, int sizeCode, int firstOption, int secondOption)
{
    static EntryPoint<decltype(ghLoadWfIconImpl)> loadResource("ghLoadWfIconImpl");
    static EntryPoint<decltype(ghLoadWfPNGImageIconImpl)> loadPngIcon("ghLoadWfPNGImageIconImpl");
    static EntryPoint<decltype(ghLoadWfPNGImageImpl)> loadPngBitmap("ghLoadWfPNGImageImpl");

    if (!gbIsPngImageId(id))
        return loadResource(id, iconFlag, sizeCode, firstOption, secondOption);
    if (iconFlag == kAsIcon)
        return loadPngIcon(id, sizeCode, 0, 0);
    return loadPngBitmap(id, sizeCode, 0, 0);
}

UniqueIcon ghLoadIconLibraryIcon(WfIconID id)
{
    return UniqueIcon(static_cast<HICON>(ghLoadIconLibraryImage(id, kAsIcon, kDefaultImageCode, 0, 0)));
}
