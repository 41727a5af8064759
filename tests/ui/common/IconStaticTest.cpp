#include "ui/common/IconStatic.h"

#include "tests/support/ui/UiTest.h"
#include "ui/common/IconLibrary.h"

namespace
{
constexpr COLORREF kBackground = RGB(241, 245, 251);
constexpr RECT kPlace{0, 0, 120, 40};

class IconStaticControl : public UiTest
{
protected:
    IconStaticControl() { moStatic.mvCreateWindow(WC_STATICW, WS_CHILD | WS_VISIBLE, kPlace, moParent.mhHandle()); }

    /// The smallest rectangle around all that differs from the background.
    RECT moGetInk() const
    {
        const Unique<HDC, &DeleteDC> context(CreateCompatibleDC(nullptr));
        const UniqueBitmap canvas(CreateBitmap(kPlace.right, kPlace.bottom, 1, 32, nullptr));
        SelectObject(context.get(), canvas.get());
        moStatic.mlSend(WM_PRINTCLIENT, reinterpret_cast<WPARAM>(context.get()));

        RECT ink{};
        for (int y = 0; y < kPlace.bottom; ++y)
        {
            for (int x = 0; x < kPlace.right; ++x)
            {
                if (const RECT pixel{x, y, x + 1, y + 1}; GetPixel(context.get(), x, y) != kBackground)
                    UnionRect(&ink, &ink, &pixel);
            }
        }
        return ink;
    }

    IconStatic moStatic;
};
} // namespace

TEST_F(IconStaticControl, PaintsItsIconAndTextAlongTheBottom)
{
    moStatic.mvSetIcon(L"", ghLoadIconLibraryPngIcon(L"PNG_FOLDER_VAULT", kSmallImageCode).get(), 16, 16, -1, -1,
                       nullptr);
    const RECT icon = moGetInk();
    EXPECT_FALSE(IsRectEmpty(&icon));
    EXPECT_GE(icon.top, kPlace.bottom - 16);
    EXPECT_LE(icon.right, 16);

    for (const auto& [position, left] : {std::pair{-1, 18}, {40, 40}})
    {
        moStatic.mvSetIcon(L"HH", nullptr, 16, 16, -1, position, nullptr);
        const RECT text = moGetInk();
        EXPECT_NEAR(text.left, left + 1, 1);
        EXPECT_GE(text.top, moStatic.moGetContentRect().top);
        EXPECT_NEAR(text.right, moStatic.moGetContentRect().right, 2);
    }
}
