/*
 * Passes a model view's print event on to the document's sink and ignores other events.
 */
#include "cad/CVXView.h"

#include "cad/CVXDocument.h"

void CVXView::mvOnEvent(DISPID event, const VARIANT&)
{
    if (event == vxViewEvent_Print)
        mlOnViewEvent();
}

HRESULT CVXView::mlOnViewEvent()
{
    // The counted reference keeps the document's sink alive after the hold ends.
    ObjectPtr<CVXDocument> document;
    if (const EventGate::Hold held = moGetGate()->moHold())
        document = ObjectPtr<CVXDocument>(&moDocument);
    if (document)
        document->mvOnViewEvent();
    return S_OK;
}
