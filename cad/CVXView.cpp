#include "cad/CVXView.h"

#include "cad/CVXDocument.h"

void CVXView::mvOnEvent(DISPID event, const VARIANT&)
{
    if (event == vxViewEvent_Print)
        mlOnViewEvent();
}

HRESULT CVXView::mlOnViewEvent()
{
    ObjectPtr<CVXDocument>(&moDocument)->mvOnViewEvent();
    return S_OK;
}
