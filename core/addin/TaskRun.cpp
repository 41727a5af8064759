#include "core/addin/CVXTaskAddIn.h"

HRESULT CVXTaskAddIn::mlOnTaskRun(IZvrVault5*, ZvrCmd&, SAFEARRAY*&)
{
    return E_NOTIMPL;
}
