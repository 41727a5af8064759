#include "core/addin/CVXTaskAddIn.h"

HRESULT CVXTaskAddIn::mlOnTaskSetup(IZvrVault5*, ZvrCmd&)
{
    return E_NOTIMPL;
}

HRESULT CVXTaskAddIn::mlOnSetupButton(IZvrVault5*, ZvrCmd&)
{
    return E_NOTIMPL;
}

HRESULT CVXTaskAddIn::mlOnTaskDetails(IZvrVault5*, ZvrCmd&)
{
    return E_NOTIMPL;
}

HRESULT CVXTaskAddIn::mlOnTaskLaunch(IZvrVault5*, ZvrCmd&, SAFEARRAY*&)
{
    return E_NOTIMPL;
}

HRESULT CVXTaskAddIn::mlOnLaunchButton(IZvrVault5*, ZvrCmd&)
{
    return E_NOTIMPL;
}
