#include "platform/win/Files.h"
#include "platform/win/Handles.h"
#include "platform/win/ScopeGuard.h"
#include "tests/support/ui/Input.h"
#include "tests/support/ui/Looks.h"

#include <gdiplus.h>
#include <gtest/gtest.h>

namespace
{
constexpr CLSID kPngEncoder = {0x557CF406, 0x1A04, 0x11D3, {0x9A, 0x73, 0x00, 0x00, 0xF8, 0x1E, 0xF3, 0x2E}};

UniqueBitmap goCapture(const Control& window)
{
    const RECT rect = window.moGetRect();
    HDC source = GetWindowDC(window.mhHandle());
    const ScopeGuard release([&] { ReleaseDC(window.mhHandle(), source); });
    UniqueBitmap bitmap(CreateCompatibleBitmap(source, glWidth(rect), glHeight(rect)));
    const Unique<HDC, &DeleteDC> target(CreateCompatibleDC(source));
    SelectObject(target.get(), bitmap.get());
    BitBlt(target.get(), 0, 0, glWidth(rect), glHeight(rect), source, 0, 0, SRCCOPY);
    return bitmap;
}
} // namespace

void gvTakePicture(const Control& window, const std::wstring& name)
{
    wchar_t folder[MAX_PATH];
    if (!GetEnvironmentVariableW(L"VX_PICTURES", folder, MAX_PATH))
        return;

    // A page is taken from its top-level window, whose device context is not clipped by its controls.
    const Control topLevel(GetAncestor(window.mhHandle(), GA_ROOT));
    gvPumpMessages();
    topLevel.mvRepaint();
    const UniqueBitmap bitmap = goCapture(topLevel);

    ULONG_PTR session = 0;
    const Gdiplus::GdiplusStartupInput startup;
    ASSERT_EQ(Gdiplus::GdiplusStartup(&session, &startup, nullptr), Gdiplus::Ok);
    const ScopeGuard shutDown([&] { Gdiplus::GdiplusShutdown(session); });
    Gdiplus::Bitmap picture(bitmap.get(), nullptr);
    EXPECT_EQ(picture.Save(goJoinPath(folder, name + L".png").c_str(), &kPngEncoder, nullptr), Gdiplus::Ok);
}
