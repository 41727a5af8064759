#include "cad/VXManager.h"

#include "cad/CVXDocument.h"
#include "core/task/Translation.h"
#include "platform/win/Text.h"

VXManager::VXManager(Waiter& waiter) : moWaiter(waiter) {}

VXManager::~VXManager()
{
    glGuard([this] {
        if (mbShutOutHandlers())
            mvDisconnectEvents();
        else
            mvLeaveApplication();
    });
}

std::wstring VXManager::moGetReleaseText()
{
    const auto watchdog = moWatchScope();
    Bstr release;
    Bstr servicePack;
    Bstr build;
    moApplication->GetVersionTexts(release.moOut(), servicePack.moOut(), build.moOut());
    return release.moText();
}

const std::wstring& VXManager::moStripZeroSuffix()
{
    glReplaceAll(moLastError, L" 0", L"");
    return moLastError;
}

HRESULT VXManager::mlFail(HRESULT result, const TranslatedText& text)
{
    moLastError = goTranslate(text, std::to_wstring(mlVXVersion));
    return result;
}
