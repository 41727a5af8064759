/*
 * Checks a Blob, an edit field with a menu of patterns to insert, on a small dialog page. The page
 * registers itself as the blob's callback, records each text it hears of, and may answer by
 * setting another text or by throwing. The tests change the text by code, by typing and by menu,
 * then read that record.
 */
#include "platform/sdk/Quillet.h"
#include "platform/ui/Dialog.h"
#include "tests/support/ui/UiTest.h"

namespace
{
constexpr int kTemplate = 1001;
constexpr int kEdit = 10;
constexpr int kMenuButton = 11;

class PathPage : public Dialog, public BlobCallback
{
public:
    PathPage() : Dialog(kTemplate) { moPath.mvRegisterCallback(this); }
    // The window goes while the blob and the overrides of this class still exist; in the base
    // class's destructor they would be gone.
    ~PathPage() override { mvDestroy(); }

    Blob moPath{0};
    Texts moReported;

private:
    void mvExchangeData(DataExchange& exchange) override { moPath.mvDDX_Control(exchange, kEdit); }

    void mvOnCommand(int id, int /*code*/) override
    {
        if (id == kMenuButton)
            moPath.mbShowMenu(id, nullptr);
    }

    void mvOnBlobChanged(Blob& blob) override
    {
        const std::wstring text = blob.moGetText();
        moReported.push_back(text);
        // Setting the text calls this method again before it returns. C:\V\a loses its first four
        // characters and becomes <Root>\a, which no longer matches, so the nesting ends there.
        if (text.starts_with(L"C:\\V"))
            blob.mvSetText(L"<Root>" + text.substr(4));
        if (text.ends_with(L"!"))
            throw std::runtime_error("no example");
    }
};

class BlobTest : public UiTest
{
protected:
    BlobTest()
    {
        moPage.mvCreate(moParent.mhHandle());
        moParent.mvShowPage(moPage);
    }

    PathPage moPage;
};
} // namespace

TEST_F(BlobTest, CallbackHearsOfChangesAndMayRewriteOrRaise)
{
    moPage.moPath.mvSetText(L"C:\\V\\a");
    EXPECT_EQ(moPage.moReported, (Texts{L"C:\\V\\a", L"<Root>\\a"}));
    EXPECT_THROW(moPage.moPath.mvSetText(L"!"), std::runtime_error);

    gvType(moPage, kEdit, L"C:\\V\\b!c");
    EXPECT_EQ(goItem(moPage, kEdit).moGetText(), L"<Root>\\b!c");
    EXPECT_EQ(moPage.moReported.back(), L"<Root>\\b!c");
    gvTakePicture(moPage, L"pattern");

    ASSERT_TRUE(moPage.mbReadInput());
    moParent.mvDestroy();
    // The blob still gives its text after its window is gone.
    EXPECT_EQ(moPage.moPath.moGetText(), L"<Root>\\b!c");
}

TEST_F(BlobTest, MenuNestsThePatternsAndInsertsTheChosenOne)
{
    Blob& path = moPage.moPath;
    path.mvAddPattern(L"<Path>", false, L"Folder", nullptr, nullptr);
    path.mvAddPattern(L"%Author%", true, L"Author", L"Author", LR"(Variables\Aut - App\Author)");
    path.mvAddPattern(L"%R&D%", true, L"R&D", L"R&D", LR"(Variables\R&D)");
    // Apex is added after R&D but joins the submenu that Author opened. Backslashes nest the
    // entries, and an ampersand is doubled because a menu takes a single one as a shortcut mark.
    path.mvAddPattern(L"%Apex%", true, L"Apex", L"Apex", LR"(Variables\Aut - App\Apex)");
    path.mvSetText(L"x");

    // The empty choice closes the menu without a pick and must leave the text as it is.
    for (const wchar_t* choice : {LR"(Variables\Aut - App\Apex)", L"", LR"(Variables\R&&D)", L"Folder"})
    {
        moPopUps.mvExpectMenu(choice);
        gvClick(moPage, kMenuButton);
    }
    EXPECT_EQ(moPopUps.moMenuEntries(), (Texts{L"Folder", LR"(Variables\Aut - App\Author)",
                                               LR"(Variables\Aut - App\Apex)", LR"(Variables\R&&D)"}));
    EXPECT_EQ(moPage.moReported.back(), L"x%Apex%%R&D%<Path>");
}
