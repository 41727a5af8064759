#pragma once

#include "platform/com/DispatchSink.h"

class CVXDocument;

/// Listens to one model view of a document, through which the document is printed.
class CVXView final : public DispatchSink
{
public:
    /// The document's sink disconnects its views before it goes.
    CVXView(std::shared_ptr<EventGate> gate, CVXDocument& document)
        : DispatchSink(std::move(gate)), moDocument(document)
    {
    }

private:
    void mvOnEvent(DISPID event, const VARIANT& argument) override;
    HRESULT mlOnViewEvent();

    CVXDocument& moDocument;
};
