#pragma once

#include "standin/cad/Document.h"

class ModelDoc2 final : public EventSource<IModelDoc2>
{
public:
    ModelDoc2(Workspace& workspace, const std::wstring& path, const CadFile& file);

    Document& moState() const { return *moDocument; }

    STDMETHODIMP GetIDsOfNames(REFIID id, LPOLESTR* names, UINT count, LCID locale, DISPID* members) override;
    STDMETHODIMP Invoke(DISPID member, REFIID id, LCID locale, WORD flags, DISPPARAMS* arguments, VARIANT* result,
                        EXCEPINFO* exception, UINT* badArgument) override;

    STDMETHODIMP GetType(long* type) override;
    STDMETHODIMP GetPathName(BSTR* path) override;
    STDMETHODIMP GetTitle(BSTR* title) override;
    STDMETHODIMP GetNext(IModelDoc2** document) override;
    STDMETHODIMP GetFirstModelView(IModelView** view) override;
    STDMETHODIMP GetConfigurationNames(VARIANT* names) override;
    STDMETHODIMP ShowConfiguration(BSTR name, VARIANT_BOOL* done) override;
    STDMETHODIMP get_ConfigurationManager(IConfigurationManager** manager) override;
    STDMETHODIMP get_FeatureManager(IFeatureManager** manager) override;
    STDMETHODIMP get_Extension(IModelDocExtension** extension) override;
    STDMETHODIMP get_PageSetup(IPageSetup** pageSetup) override;
    STDMETHODIMP get_Printer(BSTR* value) override;
    STDMETHODIMP put_Printer(BSTR value) override;

private:
    IUnknown* moFindInterface(REFIID id) override;

    template <class KindObject>
    void mvAggregate();

    DocumentRef moDocument;

    // The part, assembly or drawing object, which shares this one's identity.
    ComPtr<IUnknown> moKindOwner;
    IDispatch* moKind = nullptr;
    IID moKindId = {};
};
