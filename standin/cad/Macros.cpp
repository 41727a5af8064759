#include "platform/win/Files.h"
#include "platform/win/Text.h"
#include "standin/cad/Application.h"
#include "standin/cad/Journal.h"
#include "standin/vba/Macro.h"

namespace
{
constexpr long kFirstRevisionWithMacroErrors = 17;

/// A macro file is the text of one module, which always has this name.
constexpr std::wstring_view kModuleName = L"VXMacro1";

class HostObject final : public DualObject<IMacroHost>
{
public:
    explicit HostObject(VexdeskApplication* application) : moApplication(application) {}

    STDMETHODIMP get_Vexdesk(IVexdesk** application) override { return glGet(application, moApplication); }

private:
    ObjectPtr<VexdeskApplication> moApplication;
};
} // namespace

HRESULT VexdeskApplication::RunMacro(BSTR path, BSTR moduleName, BSTR procedure, VARIANT_BOOL* done)
{
    return glAnswer(
        done, [&] { return mlRunMacroFile(goText(path), goText(moduleName), goText(procedure)) == vxMacroError_None; });
}

HRESULT VexdeskApplication::RunMacroWithError(BSTR path, BSTR moduleName, BSTR procedure, long options, long* error,
                                              VARIANT_BOOL* done)
{
    if (!error)
        return E_POINTER;
    *error = vxMacroError_None;
    return glAnswer(done, [&] {
        glCheck(goReportedRevision().mlMajor >= kFirstRevisionWithMacroErrors ? S_OK : E_NOTIMPL);
        *error = options == vxRunMacro_Default ? mlRunMacroFile(goText(path), goText(moduleName), goText(procedure))
                                               : vxMacroError_InvalidArgument;
        return *error == vxMacroError_None;
    });
}

vxRunMacroErrors_e VexdeskApplication::mlRunMacroFile(const std::wstring& path, const std::wstring& moduleName,
                                                      const std::wstring& procedure)
{
    if (!gbReach(L"macro"))
        return vxMacroError_MacrosDisabled;
    const std::optional<std::string> bytes = goReadFile(path);
    if (!bytes || !gbEqualNoCase(goExtension(path), L"vxb"))
        return vxMacroError_FileOpenFailed;
    if (!gbEqualNoCase(moduleName, kModuleName))
        return vxMacroError_InvalidProcedureName;

    const ObjectPtr<HostObject> host = goCreateObject<HostObject>(this);
    const MacroResult result = goRunMacro(goFromBytes(*bytes, CP_ACP), procedure, {host.get(), moLibrary});
    const auto error = static_cast<vxRunMacroErrors_e>(result.mlError);

    Record note = moWorkspace.moSettings.moChanged();
    note[L"error"] = std::to_wstring(error);
    note[L"line"] = std::to_wstring(result.mlLine);
    note[L"text"] = result.moLineText;
    note[L"message"] = result.moMessage;
    gvAppendToJournal(L"macro", note);
    return error;
}
