#pragma once

// What only a part, an assembly or a drawing can do.

#include "standin/cad/Document.h"

class PartDoc final : public DocumentObject<IPartDoc>
{
public:
    using DocumentObject::DocumentObject;

    STDMETHODIMP ExportToDWG2(BSTR path, BSTR modelPath, long action, VARIANT_BOOL singleFile, VARIANT alignment,
                              VARIANT_BOOL flipX, VARIANT_BOOL flipY, long sheetMetalOptions, VARIANT views,
                              VARIANT_BOOL* done) override;
};

class AssemblyDoc final : public DocumentObject<IAssemblyDoc>
{
public:
    using DocumentObject::DocumentObject;

    STDMETHODIMP GetComponents(VARIANT_BOOL topLevelOnly, VARIANT* components) override;
};

class DrawingDoc final : public DocumentObject<IDrawingDoc>
{
public:
    using DocumentObject::DocumentObject;

    STDMETHODIMP GetSheetNames(VARIANT* names) override;
    STDMETHODIMP GetCurrentSheet(ISheet** sheet) override;
    STDMETHODIMP Sheet(BSTR name, ISheet** sheet) override;
    STDMETHODIMP ActivateSheet(BSTR name, VARIANT_BOOL* done) override;
    STDMETHODIMP GetViewsPerSheet(VARIANT* sheets) override;
};
