/*
 * The tests open the conversion settings page as the user meets it when a task is launched, and
 * check what it shows, asks for and saves. mvLeaveOpen stores a format and the permissions,
 * goExplore walks the tabs and names the controls that can be reached, and the two lists of names
 * are compared. Further tests choose other formats on the open page, since a choice changes which
 * controls are shown. The rest concern stored values that cannot be read or converted, and which
 * of them saving may replace.
 */
#include "core/task/HostErrorText.h"
#include "platform/win/Text.h"
#include "tests/support/vault/OddValues.h"
#include "tests/support/vault/PictureVault.h"
#include "tests/ui/convert/ConvertPageTest.h"

#include <algorithm>

namespace
{
constexpr int kAnyFiles = kHasAssemblies | kHasParts | kHasOtherFiles;
// The names of all permissions, as mvLeaveOpen reads them. "format" and "paper-space" are not
// among them because they follow from the format: paper space comes with "multi-sheet" for DWG and
// DXF.
constexpr wchar_t kEverything[] =
    L"path refs confs multi-conf sheets multi-sheet asm-theme asm-views part-theme part-views";

// A control for each thing that the page can show, from the top down.
struct Landmark
{
    const wchar_t* moName;
    // Null for a control that lies outside the tabs.
    const wchar_t* moTab;
    int mlControl;
};

// goExplore names what it finds in this order, but takes the entries without a tab first. That is
// why "refs" follows "path" in the expected texts although it is last here.
constexpr Landmark kLandmarks[] = {
    {L"format", nullptr, IDC_FORMAT},
    {L"path", nullptr, IDC_OUTPUT_PATH},
    {L"confs", L"Configurations", IDC_CONFS_ALL},
    {L"multi-conf", L"Configurations", IDC_CONFS_ONE_FILE},
    {L"sheets", L"Sheets", IDC_SHEETS_ALL},
    {L"multi-sheet", L"Sheets", IDC_SHEETS_ONE_FILE},
    {L"paper-space", L"Sheets", IDC_SHEETS_PAPER_SPACE},
    {L"asm-theme", L"Assembly", IDC_ASM_THEME},
    {L"asm-views", L"Assembly", IDC_ASM_3D_VIEWS},
    {L"part-theme", L"Part", IDC_PART_THEME},
    {L"part-views", L"Part", IDC_PART_3D_VIEWS},
    {L"refs", nullptr, IDC_REFS_LATEST},
};

/// No band of a page is empty for longer than a margin, and no permission box is shown.
void gvExpectCompact(const Control& page)
{
    // Eight vertical dialog units, which MapDialogRect turns into pixels for the font of this
    // page.
    RECT margin{0, 0, 0, 8};
    MapDialogRect(page.mhHandle(), &margin);
    std::vector<Control> shown = goChildren(page);
    std::erase_if(shown, [](const Control& control) { return !control.mbIsShown(); });
    std::ranges::sort(shown, {}, [](const Control& control) { return control.moGetRect().top; });

    // The lowest edge reached so far. With controls from 0 to 20 and from 5 to 50, a third one at
    // 56 leaves a gap of 6. Taking the maximum keeps a short control beside a tall one from moving
    // the edge back up.
    LONG covered = 0;
    for (const Control& control : shown)
    {
        EXPECT_FALSE(control.moGetText().starts_with(L"Allow the user"));
        EXPECT_LE(control.moGetRect().top - covered, margin.bottom) << "above " << GetDlgCtrlID(control.mhHandle());
        covered = std::max(covered, control.moGetRect().bottom);
        // A dialog inside the page covers its whole area for the page, so gaps within it are found
        // by going into it.
        if (gbIsDialog(control))
            gvExpectCompact(control);
    }
    EXPECT_LE(page.moGetClientRect().bottom - covered, margin.bottom) << "at the bottom";
}

/// Visits every tab, checks its layout, and names what the user can reach.
std::wstring goExplore(const Control& page)
{
    Texts found;
    const auto look = [&](const std::wstring& tab) {
        for (const Landmark& landmark : kLandmarks)
        {
            // A null tab is compared as an empty text, which is what the first call of look
            // passes.
            if (tab == (landmark.moTab ? landmark.moTab : L"") && goItem(page, landmark.mlControl).mbIsShown())
                found.push_back(landmark.moName);
        }
    };
    look({});
    for (const int tabs : {IDC_CONTENT_TABS, IDC_3DPDF_TABS})
    {
        // A tab control without tabs must be hidden.
        EXPECT_EQ(goItem(page, tabs).mbIsShown(), !goItemTexts(page, tabs).empty());
        for (const std::wstring& tab : goItemTexts(page, tabs))
        {
            // The tab has to be selected before looking, because the controls of the other tabs
            // are hidden.
            gvSelect(page, tabs, tab);
            look(tab);
            EXPECT_EQ(goLayoutFaults(page), "") << tab;
            gvExpectCompact(page);
        }
    }
    // A page with nothing to show is allowed, and the layout check then has exactly this one
    // complaint. The check for gaps is left out, as the whole page would be one.
    EXPECT_EQ(goLayoutFaults(page), found.empty() ? "no control is shown\n" : "");
    if (!found.empty())
        gvExpectCompact(page);
    return goJoin(found, L" ");
}

class LaunchMode : public ConvertPageTest
{
protected:
    /// Stores the format, and the permissions with these names.
    void mvLeaveOpen(const _variant_t& format, std::wstring_view permissions)
    {
        const Texts names = goSplit(permissions, L" ");
        // Gives the bit when the permission is in the list and 0 otherwise.
        const auto bit = [&](const wchar_t* name, long value) { return std::ranges::count(names, name) ? value : 0; };
        // A number holds the fixed choice and the permission together. OutputConfs is 2 when
        // closed and 3 with "confs", and SourceRefs is 1 or, with "refs", 5. The two variables for
        // 3D views hold two permissions, so both of them open give 4 | 1 | 8 = 13.
        mvSetVariables({{L"FileFormat", format},
                        {L"PromptOutput", bit(L"path", 1) != 0},
                        {L"SourceRefs", 1 | bit(L"refs", 4)},
                        {L"OutputConfs", 2 | bit(L"confs", 1)},
                        {L"FileConfs", 4 | bit(L"multi-conf", 1)},
                        {L"OutputSheets", 2 | bit(L"sheets", 1)},
                        {L"FileSheets", 4 | bit(L"multi-sheet", 1)},
                        {L"AsmThemeAndViewsChecks", 4 | bit(L"asm-theme", 1) | bit(L"asm-views", 8)},
                        {L"PartThemeAndViewsChecks", 4 | bit(L"part-theme", 1) | bit(L"part-views", 8)}});
    }

    CConversionSettingsPageDlg moPage{moVaultObject, moTaskInstance, true};
};

TEST_F(LaunchMode, ShowsExactlyWhatWasLeftOpen)
{
    // A permission counts only where the format and the files have a use for it: "multi-conf" is
    // dropped for PDF, and the assembly settings are dropped when there are only parts. An unknown
    // format such as 99 is handled like a prompt for the format, and the list then starts on 3D
    // PDF, which is why "part-views" is shown.
    const struct
    {
        long mlFormat;
        const wchar_t* moOpen;
        int mlFiles;
        const wchar_t* moShown;
        // What mbUserCanChange answers, which is not the same as whether something is shown.
        // "multi-conf" alone is shown for kFormatOvisto, yet there is nothing to ask.
        bool mbAsks = true;
    } cases[] = {
        {kFormatPdf, L"", kAnyFiles, L"", false},
        {kFormatPdf, L"path", kAnyFiles, L"path"},
        {kFormatPdf, L"refs", kAnyFiles, L"refs"},
        {kFormatPdf, kEverything, kAnyFiles, L"path refs confs sheets multi-sheet"},
        {kFormatStl, kEverything, kAnyFiles, L"path refs confs sheets"},
        {kFormatDwg, kEverything, kAnyFiles, L"path refs confs sheets multi-sheet paper-space"},
        {kFormatOvisto, kEverything, kAnyFiles, L"path refs confs multi-conf sheets multi-sheet"},
        {kFormatOvisto, L"confs", kAnyFiles, L"confs"},
        {kFormatOvisto, L"sheets", kAnyFiles, L"sheets"},
        {kFormatOvisto, L"multi-conf", kAnyFiles, L"multi-conf", false},
        {kFormatOvisto, L"multi-conf sheets", kAnyFiles, L"multi-conf sheets"},
        {kFormatDxf, L"refs multi-conf multi-sheet", kAnyFiles, L"refs multi-sheet paper-space"},
        {kFormatDxf, L"sheets", kAnyFiles, L"sheets"},
        {kFormatStl, L"path refs multi-conf multi-sheet", kAnyFiles, L"path refs"},
        {kFormatStl, L"asm-theme part-views", kAnyFiles, L"", false},
        {kFormat3dPdf, kEverything, kAnyFiles, L"path refs asm-theme asm-views part-theme part-views"},
        {kFormat3dPdf, kEverything, kHasParts, L"path refs part-theme part-views"},
        {kFormat3dPdf, kEverything, kHasOtherFiles, L"path refs"},
        {kFormat3dPdf, L"asm-views part-theme", kAnyFiles, L"asm-views part-theme"},
        {kFormat3dPdf, L"asm-theme part-theme", kHasAssemblies, L"asm-theme"},
        {kFormat3dPdf, L"asm-theme confs sheets", kHasParts, L"", false},
        {kFormatPromptUser, L"", kAnyFiles, L"format"},
        {99, L"refs part-views", kAnyFiles, L"format refs part-views"},
    };
    for (const auto& [format, open, files, shown, asks] : cases)
    {
        SCOPED_TRACE(testing::Message() << format << " with " << open << " on " << files);
        mvLeaveOpen(format, open);
        CConversionSettingsPageDlg page(moVaultObject, moTaskInstance, true);
        ASSERT_EQ(mlOpen(page, moTaskInstance, files), S_OK);
        EXPECT_EQ(goExplore(page), shown);
        EXPECT_EQ(page.mbUserCanChange(), asks);
    }
}

TEST_F(LaunchMode, FollowsTheFormatThatTheUserChooses)
{
    // 3D PDF comes twice, to show that going through other formats and back restores the same
    // controls. The files are parts, so the open "asm-views" is not named in any step.
    const std::pair<e_outputFormat, const wchar_t*> steps[] = {
        {kFormatStl, L"format refs"},
        {kFormatOvisto, L"format refs multi-conf multi-sheet"},
        {kFormat3dPdf, L"format refs part-theme"},
        {kFormatDwg, L"format refs multi-sheet paper-space"},
        {kFormatIges, L"format refs"},
        {kFormatJpeg, L"format refs"},
        {kFormatPdf, L"format refs multi-sheet"},
        {kFormat3dPdf, L"format refs part-theme"},
    };
    mvLeaveOpen(0L, L"refs multi-conf multi-sheet asm-views part-theme");
    mlOpen(moPage, moTaskInstance, kHasParts);
    EXPECT_EQ(goItemTexts(moPage, IDC_FORMAT).front(), L"3D PDF - MBD (*.pdf)");
    // The page opens on the first format of the list, 3D PDF, and the last step returns to it, so
    // the height must be the same again.
    const int firstHeight = glHeight(moPage.moGetRect());

    for (const auto& [format, shown] : steps)
    {
        mvChooseFormat(moPage, format);
        EXPECT_EQ(goExplore(moPage), shown) << format;
    }
    EXPECT_EQ(glHeight(moPage.moGetRect()), firstHeight);
}

TEST_F(LaunchMode, TellsItsParentOfAFormatChange)
{
    struct Host : ParentWindow
    {
        LRESULT mlOnMessage(UINT message, WPARAM wParam, LPARAM lParam) override
        {
            // The comparison adds 1 for a notice and 0 for other messages, which all go on to the
            // base class.
            mlNotices += message == kFormatChangedMessage;
            return ParentWindow::mlOnMessage(message, wParam, lParam);
        }
        int mlNotices = 0;
    } host;

    // Done by hand because mlOpen would create the page in the fixture's own parent, which does
    // not count.
    moPage.mvCreate(host.mhHandle());
    moPage.mlLoad(moTaskInstance, kAnyFiles);
    host.mvShowPage(moPage);
    gvSelect(moPage, IDC_FORMAT, L"STL (*.stl)");
    // Counted over creating, loading, showing and the one choice together.
    EXPECT_EQ(host.mlNotices, 2);
}

TEST_F(LaunchMode, SavesTheUsersChoicesBesideTheFixedOnes)
{
    mvDefineCardVariables({L"Number", L"Author", L"Revision", L"Title"});
    mvLeaveOpen(L"ovisto (*.ovprt; *.ovasm; *.ovdrw)", L"path confs");
    // Stored after mvLeaveOpen, so FileConfs is 2 here and not the 4 that it wrote.
    mvSetVariables({{L"FileConfs", 2L}, {L"OutputPath", L"<Path>\\A"}, {L"OutputPath2", L"%Title%%Number%"}});
    mlOpen(moPage, moTaskInstance, kAnyFiles);
    // The example adds the first of the format's extensions to the path.
    EXPECT_EQ(goItem(moPage, IDC_OUTPUT_PATH_EXAMPLE).moGetText(), L"Example: " + moPath(L"A.ovprt"));

    gvType(moPage, IDC_OUTPUT_PATH, L"%Revision%-%Number%-%author%");
    gvClick(moPage, IDC_CONFS_NAMED);
    gvType(moPage, IDC_CONFS_NAME, L"Long*");
    ASSERT_EQ(moPage.mlSave(moTaskInstance), S_OK);
    // The format was stored as text and is written as a number. OutputConfs becomes 8 for the
    // named configuration plus the permission bit 1, which saving must keep.
    mvExpectVariables({{L"FileFormat", 10L},
                       {L"SourceRefs", 1L},
                       {L"OutputConfs", 9L},
                       {L"NamedConf", L"Long*"},
                       {L"FileConfs", 2L},
                       {L"OutputPath", L"%Revision%-%Number%-%author%"},
                       {L"UsedVariables", L"Number,Revision,Title"}});
}

// The host's failure may have any code, that of a conversion too.
TEST_F(LaunchMode, FailedLoadNeitherAsksNorSaves)
{
    const Variables stored = {{L"OutputPath", L"<Path>\\Out"}, {L"SourceRefs", 5L}};
    mvSetVariables(stored);
    // The same code as that of a value that cannot be converted. The page must still tell them
    // apart, since a default is right for such a value but not for one that the host failed to
    // deliver.
    moVault.moCalls.mvFail("IZvrTaskInstance::mlGetVariable", DISP_E_TYPEMISMATCH, L"SourceRefs");
    EXPECT_EQ(mlOpen(moPage, moTaskInstance, kAnyFiles), DISP_E_TYPEMISMATCH);
    EXPECT_FALSE(moPage.mbUserCanChange());
    // Saving repeats the error of the load and leaves the stored values untouched.
    EXPECT_EQ(moPage.mlSave(moTaskInstance), DISP_E_TYPEMISMATCH);
    mvExpectVariables(stored);
}

TEST_F(LaunchMode, AValueThatCannotBeConvertedTakesItsDefaultAlone)
{
    // "latest" is no number, so SourceRefs alone falls back to its default, which is written as 6.
    // The named configuration and the path beside it must come through unchanged.
    mvSetVariables({{L"FileFormat", 5L},
                    {L"SourceRefs", L"latest"},
                    {L"OutputConfs", 9L},
                    {L"NamedConf", L"Long*"},
                    {L"PromptOutput", true},
                    {L"OutputPath", L"<Path>\\Out"}});
    EXPECT_EQ(mlOpen(moPage, moTaskInstance, kAnyFiles), S_OK);
    EXPECT_TRUE(moPage.mbUserCanChange());
    EXPECT_EQ(moPage.mlSave(moTaskInstance), S_OK);
    mvExpectVariables(
        {{L"SourceRefs", 6L}, {L"OutputConfs", 9L}, {L"NamedConf", L"Long*"}, {L"OutputPath", L"<Path>\\Out"}});
}

// The command tells what the opening shows; each format that the user chooses tells what it shows first. The OK writes
// the defaults that the format chosen last shows, with what the user made of them, and keeps the stored values of the
// rest.
TEST_F(LaunchMode, AChosenFormatTellsAndWritesTheDefaultsThatItShowsFirst)
{
    const std::wstring showingDefaults =
        L"Some of the task's conversion settings are stored in a form that cannot be used; the page shows defaults in "
        L"their place.\n";
    // A null tab means that the case names nothing.
    struct Naming
    {
        const wchar_t* moTab = nullptr;
        int mlRadio = 0;
        int mlEdit = 0;
    };
    const Naming kNoName{};
    // "010" means no box on opening, one after the first choice and none after the second. A
    // default is told once, so returning to 3D PDF gives "100". It is written only if the last
    // format shows it: OutputConfs is told for PDF but stays as stored when 3D PDF is chosen after
    // it.
    const struct
    {
        const wchar_t* moSpoilt;
        std::vector<e_outputFormat> moChosen;
        /// For the opening and each choice, how many boxes are shown.
        const wchar_t* moBoxes;
        /// Chosen after the formats, with "Long*" typed in its edit.
        Naming moName;
        /// A value for the spoilt variable, and for others; none when it is kept as stored.
        Variables moWritten;
    } cases[] = {
        {L"OutputConfs",
         {kFormatPdf},
         L"01",
         {L"Configurations", IDC_CONFS_NAMED, IDC_CONFS_NAME},
         {{L"OutputConfs", 9L}, {L"NamedConf", L"Long*"}}},
        {L"OutputSheets",
         {kFormatStl, kFormatPdf},
         L"010",
         {L"Sheets", IDC_SHEETS_NAMED, IDC_SHEETS_NAME},
         {{L"OutputSheets", 9L}, {L"NamedSheet", L"Long*"}}},
        {L"FileSheets", {kFormatStl, kFormatDwg}, L"001", kNoName, {{L"FileSheets", 5L}}},
        {L"FileConfs", {kFormatPdf, kFormatOvisto}, L"001", kNoName, {{L"FileConfs", 5L}}},
        {L"OutputConfs", {kFormatPdf, kFormat3dPdf}, L"010", kNoName, {}},
        {L"Asm3DPDFThemePath", {kFormatPdf, kFormat3dPdf}, L"100", kNoName, {{L"Asm3DPDFThemePath", L"theme.xml"}}},
        {L"Asm3DPDFThemePath", {kFormatPdf}, L"10", kNoName, {}},
        {L"AsmPrimaryViews", {kFormatStl}, L"00", kNoName, {}},
    };
    for (const auto& [spoilt, chosen, boxes, name, written] : cases)
    {
        SCOPED_TRACE(testing::Message() << spoilt << " after " << chosen.size() << " choices");
        mvLeaveOpen(0L, L"confs sheets multi-conf multi-sheet asm-theme");
        mvSetVariables({{L"Asm3DPDFThemePath", L"D:\\Themes\\theme.xml"}, {L"AsmPrimaryViews", 0L}});
        // Taken before the value is spoilt. A number or a word can be converted to text, so a text
        // variable needs an array to become unusable, while a word is enough for a numeric one.
        const bool isText = moTask.moGet(spoilt).vt == VT_BSTR;
        mvSetVariables({{spoilt, goMakeOddValue(isText ? kArrayValue : kWordValue)}});
        const VARTYPE spoiltType = moTask.moGet(spoilt).vt;

        // The boxes have to be announced before the page opens, one for each 1 in the text.
        for (const wchar_t box : std::wstring_view(boxes))
        {
            if (box == L'1')
                moPopUps.mvExpectAnyMessage();
        }
        const std::vector<ShownMessage>& messages = moPopUps.moMessages();
        std::wstring seen;
        // Notes how many boxes have come since the last look and checks their text. The position
        // is the lambda's own copy, which mutable lets it move on from call to call.
        auto look = [&, earlier = messages.size()]() mutable {
            seen += std::to_wstring(messages.size() - earlier);
            for (; earlier < messages.size(); ++earlier)
                EXPECT_EQ(messages[earlier].moText, showingDefaults + goGetHostErrorText(DISP_E_TYPEMISMATCH));
        };
        CConversionSettingsPageDlg page(moVaultObject, moTaskInstance, true);
        ASSERT_EQ(mlOpen(page, moTaskInstance, kAnyFiles), S_OK);
        // Loading by itself does not tell of the defaults; the command asks for it with this call.
        page.mvTellShownDefaults(moParent.mhHandle());
        look();
        for (const e_outputFormat format : chosen)
        {
            mvChooseFormat(page, format);
            look();
        }
        EXPECT_EQ(seen, boxes);
        // Naming a configuration or sheet builds on the default, so the value that is saved must
        // hold the user's choice.
        if (name.moTab)
        {
            gvSelect(page, IDC_CONTENT_TABS, name.moTab);
            gvClick(page, name.mlRadio);
            gvType(page, name.mlEdit, L"Long*");
        }
        ASSERT_EQ(page.mlSave(moTaskInstance), S_OK);
        // A case that lists no new value for the spoilt variable expects it untouched, which the
        // unchanged odd type shows.
        if (std::ranges::none_of(written, [&](const auto& value) { return value.first == std::wstring(spoilt); }))
        {
            EXPECT_EQ(moTask.moGet(spoilt).vt, spoiltType) << "kept as stored";
        }
        mvExpectVariables(written);
    }
}

TEST_F(LaunchMode, Picture)
{
    const PictureVault vault;
    // The format and the permissions are stored anew for each picture, while the paths set below
    // stay for all three.
    const auto take = [&](const std::wstring& name, e_outputFormat format, const wchar_t* open) {
        mvLeaveOpen(static_cast<long>(format), open);
        CConversionSettingsPageDlg page(vault.moObject(), moTaskInstance, true);
        mlOpen(page, moTaskInstance, kAnyFiles);
        // The prompt opens on 3D PDF, so another format is chosen to get the configuration and
        // sheet tabs into the picture.
        if (format == kFormatPromptUser)
            mvChooseFormat(page, kFormatOvisto);
        EXPECT_EQ(goLayoutFaults(page), "") << name;
        gvTakePicture(page, L"conversion-launch-" + name);
    };
    mvSetVariables({{L"OutputPath", LR"(<Path>\<Filename>_<Configuration>)"},
                    {L"Part3DPDFThemePath", LR"(<VaultPath>\Themes\theme.xml)"}});
    take(L"all-open", kFormatPromptUser, kEverything);
    take(L"sheets", kFormatDwg, L"path multi-sheet");
    take(L"part", kFormat3dPdf, L"refs part-theme part-views");
}
} // namespace
