#pragma once

#include "standin/cad/ModelDoc.h"

class Frame final : public DualObject<IFrame>
{
public:
    STDMETHODIMP GetWindowHandle(long* window) override;
    STDMETHODIMP get_KeepInVisible(VARIANT_BOOL* value) override { return glGet(value, mbKeepInvisible); }
    STDMETHODIMP put_KeepInVisible(VARIANT_BOOL value) override { return glPut(mbKeepInvisible, value); }

private:
    bool mbKeepInvisible = false;
};

class VexdeskApplication final : public EventSource<IVexdesk>
{
public:
    /// Only an instance that the platform launcher started for a task accepts task work.
    explicit VexdeskApplication(bool startedForTask);

    // Application.cpp
    STDMETHODIMP get_RevisionNumber(BSTR* revision) override;
    STDMETHODIMP GetVersionTexts(BSTR* release, BSTR* servicePack, BSTR* build) override;
    STDMETHODIMP get_Visible(VARIANT_BOOL* value) override;
    STDMETHODIMP put_Visible(VARIANT_BOOL value) override;
    STDMETHODIMP put_WorksInBackground(VARIANT_BOOL value) override;
    STDMETHODIMP ShowPane(long pane, VARIANT_BOOL show) override;
    STDMETHODIMP put_Interactive(VARIANT_BOOL value) override;
    STDMETHODIMP get_Frame(IDispatch** frame) override;
    STDMETHODIMP RunCommand(long command, BSTR argument, VARIANT_BOOL* answer) override;
    STDMETHODIMP Quit() override;
    STDMETHODIMP GetExportFileData(long type, IExportPdfData** data) override;
    STDMETHODIMP GetErrorMessages(VARIANT* messages, VARIANT* ids, VARIANT* types, long* count) override;
    STDMETHODIMP GetUserPreferenceToggle(long setting, VARIANT_BOOL* value) override;
    STDMETHODIMP SetUserPreferenceToggle(long setting, VARIANT_BOOL value) override;
    STDMETHODIMP GetUserPreferenceIntegerValue(long setting, long* value) override;
    STDMETHODIMP SetUserPreferenceIntegerValue(long setting, long value, VARIANT_BOOL* done) override;
    STDMETHODIMP GetUserPreferenceDoubleValue(long setting, double* value) override;
    STDMETHODIMP SetUserPreferenceDoubleValue(long setting, double value, VARIANT_BOOL* done) override;
    STDMETHODIMP GetUserPreferenceStringListValue(long setting, BSTR* value) override;
    STDMETHODIMP SetUserPreferenceStringListValue(long setting, BSTR value) override;

    // Macros.cpp
    STDMETHODIMP RunMacro(BSTR path, BSTR moduleName, BSTR procedure, VARIANT_BOOL* done) override;
    STDMETHODIMP RunMacroWithError(BSTR path, BSTR moduleName, BSTR procedure, long options, long* error,
                                   VARIANT_BOOL* done) override;

    // OpenDocuments.cpp
    STDMETHODIMP GetFirstDocument(IModelDoc2** document) override;
    STDMETHODIMP GetOpenDocSpec(BSTR path, IDocumentSpecification** specification) override;
    STDMETHODIMP OpenDoc7(IDispatch* specification, IModelDoc2** document) override;
    STDMETHODIMP LoadFile4(BSTR path, BSTR configuration, IDispatch* importData, long* error,
                           IModelDoc2** document) override;
    STDMETHODIMP ActivateDoc2(BSTR name, VARIANT_BOOL silent, long* error, IModelDoc2** document) override;
    STDMETHODIMP QuitDoc(BSTR name) override;
    STDMETHODIMP CloseDocuments(VARIANT_BOOL discardChanges, VARIANT_BOOL* done) override;

private:
    vxRunMacroErrors_e mlRunMacroFile(const std::wstring& path, const std::wstring& moduleName,
                                      const std::wstring& procedure);

    /// Null, with the reason in its `Error`, when the document cannot be opened.
    ObjectPtr<ModelDoc2> moOpen(DocumentSpecification& specification);
    std::optional<CadFile> moReadFile(const std::wstring& path) const;
    ObjectPtr<ModelDoc2> moFindOpen(const std::wstring& pathOrTitle) const;
    void mvClose(const ObjectPtr<ModelDoc2>& document);

    Workspace moWorkspace;
    ComPtr<ITypeLib> moLibrary;
    ObjectPtr<Frame> moFrame = goCreateObject<Frame>();
    bool mbStartedForTask;
    bool mbInBackground = false;
};
