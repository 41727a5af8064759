#pragma once

// The pattern-text control and the DPI helper of Quillet.dll. The library has a run-time of its own, so only plain
// types pass between it and its callers, and no exception: whatever deals in more is inline.

#include "platform/com/ComError.h"
#include "platform/ui/DataExchange.h"

#include <string>

class Blob;
class PatternEdit;

class BlobCallback
{
public:
    /// The text was edited or set. What this raises reaches the caller of mvSetText, and is dropped for an edit.
    virtual void mvOnBlobChanged(Blob& blob) = 0;

protected:
    ~BlobCallback() = default;
};

/// A rich edit for a text with patterns in it, and the menu that offers them. The text outlasts the window.
class Blob
{
public:
    explicit Blob(int /*options*/)
    {
        if (!mbOpen(&mzvOnEdited))
            gvThrowComError(E_OUTOFMEMORY);
    }
    Blob(const Blob&) = delete;
    Blob& operator=(const Blob&) = delete;
    ~Blob() { mvClose(); }

    void mvDDX_Control(DataExchange& exchange, int id)
    {
        if (!mbBind(exchange.moItem(id).mhHandle()))
            gvThrowComError(E_FAIL);
    }

    /// The menu path separates its levels with backslashes; without one the entry is `text`, at the top level.
    void mvAddPattern(const wchar_t* pattern, bool isVariable, const wchar_t* text, const wchar_t* secondText,
                      const wchar_t* menuPath) noexcept;

    void mvRegisterCallback(BlobCallback* callback) { moCallback = callback; }

    std::wstring moGetText() const { return moPeekText(); }

    void mvSetText(const std::wstring& text)
    {
        if (!mbPutText(text.c_str()))
            gvThrowComError(E_OUTOFMEMORY);
        mvCallBack();
    }

    /// Offers the patterns at a button of `parent`, or for null of the control's own dialog. True when one was chosen,
    /// and has replaced the selection.
    bool mbShowMenu(int buttonId, HWND parent) noexcept;

private:
    void mvCallBack()
    {
        if (moCallback)
            moCallback->mvOnBlobChanged(*this);
    }

    static void mzvOnEdited(Blob& blob) noexcept
    {
        glGuard([&] { blob.mvCallBack(); });
    }

    bool mbOpen(void (*onEdited)(Blob&)) noexcept;
    void mvClose() noexcept;
    bool mbBind(HWND richEdit) noexcept;
    const wchar_t* moPeekText() const noexcept;
    bool mbPutText(const wchar_t* text) noexcept;

    PatternEdit* moEdit = nullptr;
    BlobCallback* moCallback = nullptr;
};

/// The sizes that go with the screen's resolution. Every module that includes this exports the inline members.
class CDPIHelper
{
public:
    /// The shared instance, which measures the screen at its first use and again after deleteInstance.
    static CDPIHelper& get() noexcept;
    static void deleteInstance() noexcept;

    __declspec(dllexport) CDPIHelper& operator=(const CDPIHelper& other) noexcept
    {
        for (int field = 0; field < FieldCount; ++field)
            mlFields[field] = other.mlFields[field];
        return *this;
    }

    __declspec(dllexport) int getDPI_OS() const noexcept { return mlFields[SystemDpi]; }
    __declspec(dllexport) int getSystemDPI() const noexcept { return mlFields[SystemDpi]; }
    __declspec(dllexport) int getToolbarButtonSizeVX() const noexcept { return mlFields[ToolbarButtonVX]; }
    __declspec(dllexport) int getToolbarButtonSizeExp() const noexcept { return mlFields[ToolbarButtonExp]; }

    /// The pixels of a side of the icon library's images, by the size codes of Pictavo.h.
    int getDesiredBitmapImageSz(int sizeCode) const noexcept;
    SIZE getDesiredBitmapImageSize(int sizeCode) const noexcept;

    /// The pixels for a length that is given at 96 DPI.
    int scaleX(int length) const noexcept;

    /// The lfHeight of a font of this many points.
    int getOrdivoLogFontHeight(int points) const noexcept;

private:
    enum Field
    {
        DesignDpi,
        PointsPerInch,
        SystemDpi,
        SmallImage,
        LargeImage,
        FirstReserved,
        SecondReserved,
        ToolbarButtonVX,
        ToolbarButtonExp,
        FieldCount
    };

    void mvMeasure() noexcept;

    int mlFields[FieldCount] = {};
};
