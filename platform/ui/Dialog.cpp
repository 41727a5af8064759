#include "platform/ui/Dialog.h"

#include "platform/com/ComError.h"
#include "platform/ui/MessageBox.h"
#include "platform/win/Module.h"
#include "platform/win/ModuleState.h"
#include "platform/win/ScopeGuard.h"

#include <commctrl.h>
#include <uxtheme.h>

#include <utility>

namespace
{
void gvRegisterControlClasses()
{
    const INITCOMMONCONTROLSEX classes{sizeof(classes), ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES | ICC_USEREX_CLASSES};
    InitCommonControlsEx(&classes);

    // Never freed: the window class is the whole process's, and the host may be using it.
    [[maybe_unused]] static const HMODULE richEdit =
        LoadLibraryExW(L"Msftedit.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
}
} // namespace

void Dialog::mvCreate(HWND parent)
{
    const ModuleState moduleState;
    gvRegisterControlClasses();
    mbModal = false;
    HWND window = CreateDialogParamW(ghThisModule(), MAKEINTRESOURCEW(mlTemplateId), parent, &mzlStart,
                                     reinterpret_cast<LPARAM>(this));
    const HRESULT whyNot = glLastError();
    if (moInitFailure)
        DestroyWindow(window);
    mvRaiseInitFailure();
    if (!window)
        gvThrowComError(whyNot);
}

int Dialog::mlRunModal(HWND owner)
{
    const ModuleState moduleState;
    gvRegisterControlClasses();
    mbModal = true;
    const INT_PTR result = DialogBoxParamW(ghThisModule(), MAKEINTRESOURCEW(mlTemplateId), GetAncestor(owner, GA_ROOT),
                                           &mzlStart, reinterpret_cast<LPARAM>(this));
    mvRaiseInitFailure();
    if (result == -1)
        gvThrowComError(glLastError());
    // A dialog that was destroyed with its owner has no result of its own.
    return result == 0 ? IDCANCEL : static_cast<int>(result);
}

// The dialog procedure only introduces the window to its object, which has the messages from then on.
INT_PTR Dialog::mzlStart(HWND window, UINT message, WPARAM /*wParam*/, LPARAM lParam) noexcept
{
    if (message != WM_INITDIALOG)
        return FALSE;
    auto* self = reinterpret_cast<Dialog*>(lParam);
    self->mvInitialize(window);
    const bool takesFocus = self->mbModal;
    return takesFocus;
}

void Dialog::mvInitialize(HWND window) noexcept
{
    try
    {
        mvAdopt(window);
        mvOnInitDialog();
    }
    catch (...)
    {
        moInitFailure = std::current_exception();
        if (mbModal)
            EndDialog(window, IDCANCEL);
    }
}

void Dialog::mvRaiseInitFailure()
{
    if (moInitFailure)
        std::rethrow_exception(std::exchange(moInitFailure, nullptr));
}

void Dialog::mvOnInitDialog()
{
    mvFillControls();
}

void Dialog::mvFillControls()
{
    mvRunExchange(DataExchange::Direction::ToControls);
}

bool Dialog::mbReadInput()
{
    if (!mbExists())
        return false;
    try
    {
        mvRunExchange(DataExchange::Direction::ToFields);
        return true;
    }
    catch (const DataExchange::Refusal&)
    {
        return false;
    }
}

void Dialog::mvRunExchange(DataExchange::Direction direction)
{
    const ScopeGuard restore([this, before = std::exchange(mbExchanging, true)] { mbExchanging = before; });
    DataExchange exchange(mhWindow, direction);
    mvExchangeData(exchange);
}

void Dialog::mvUseTabBackground() const
{
    EnableThemeDialogTexture(mhWindow, ETDT_ENABLETAB);
}

void Dialog::mvOnOK()
{
    if (mbReadInput())
        mvEnd(IDOK);
}

void Dialog::mvOnCancel()
{
    mvEnd(IDCANCEL);
}

void Dialog::mvEnd(int result)
{
    if (mbModal)
        EndDialog(mhWindow, result);
    else
        mvShow(false);
}

LRESULT Dialog::mlOnMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case WM_COMMAND:
        mzoReflect(message, wParam, lParam);
        if (const HRESULT result = glGuard([&] { mvDispatchCommand(LOWORD(wParam), HIWORD(wParam)); }); FAILED(result))
            mvOnCommandFailed(result);
        return 0;
    case WM_NOTIFY:
        if (const auto answer = mzoReflect(message, wParam, lParam))
            return *answer;
        return mlOnNotify(*reinterpret_cast<NMHDR*>(lParam));
    case WM_SIZE:
        mvOnSize();
        break;
    case WM_DESTROY:
        mvOnDestroy();
        break;
    }
    return mlDefault(message, wParam, lParam);
}

void Dialog::mvDispatchCommand(int id, int code)
{
    if (mbExchanging)
        return;
    if (id != IDOK && id != IDCANCEL)
        mvOnCommand(id, code);
    else if (mbModal && id == IDOK)
        mvOnOK();
    else if (mbModal)
        mvOnCancel();
}

void Dialog::mvOnCommandFailed(HRESULT failure)
{
    glMessageBox(mhWindow, _com_error(failure).ErrorMessage(), MB_OK | MB_ICONERROR);
}
