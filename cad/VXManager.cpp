#include "cad/VXManager.h"

#include "cad/CVXDocument.h"
#include "core/task/Translation.h"
#include "platform/win/Text.h"

VXManager::VXManager(Waiter& waiter) : moWaiter(waiter) {}

VXManager::~VXManager()
{
    glGuard([this] { mvDisconnectEvents(); });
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
