#pragma once

#include "standin/cad/Document.h"

class ModelDocExtension final : public DocumentObject<IModelDocExtension>
{
public:
    using DocumentObject::DocumentObject;

    STDMETHODIMP get_UsePageSetup(long* value) override;
    STDMETHODIMP put_UsePageSetup(long value) override;
    STDMETHODIMP SaveAs(BSTR path, long version, long options, IDispatch* exportData, long* errors, long* warnings,
                        VARIANT_BOOL* done) override;
    STDMETHODIMP SelectByID2(BSTR name, BSTR type, double x, double y, double z, VARIANT_BOOL append, long mark,
                             IDispatch* callout, long options, VARIANT_BOOL* done) override;
    STDMETHODIMP GetMBD3DPdfData(IMBD3DPdfData** data) override;
    STDMETHODIMP Get3DViewNames(VARIANT* names) override;
    STDMETHODIMP PublishTo3DPDF(IDispatch* data, long* status) override;
    STDMETHODIMP PublishSTEP242File(BSTR path, long* status) override;
    STDMETHODIMP PrintOut2(VARIANT sheets, long copies, VARIANT_BOOL collate, BSTR printer, BSTR outputFile) override;
};
