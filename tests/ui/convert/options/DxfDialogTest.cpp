/*
 * Exercises the options dialog that DXF and DWG share, and the save that works without it. mlEdit
 * opens the dialog for a format and runs the given function while it is open; what was stored is
 * mostly checked after it returns. The tests cover the number computed from the sheet metal flags,
 * the map file, the hot key, the length of texts and the section that folds.
 */
#include "tests/ui/convert/options/OptionsFixture.h"

using testing::IsEmpty;

namespace
{
using DxfDialog = OptionsFixture;

// Windows refuses a key combination that is already registered, so trying Alt+V tells whether the
// dialog holds it. The trial is undone at once, or it would itself block the dialog.
bool gbIsHotKeyFree()
{
    return RegisterHotKey(nullptr, 1, MOD_ALT, 'V') && UnregisterHotKey(nullptr, 1);
}

TEST_F(DxfDialog, TheSheetMetalNumberFollowsTheFlags)
{
    const std::pair<const wchar_t*, int> cases[] = {
        {L"", 2175},
        {L"HiddenEdges", 2173},
        {L"BendLines", 2171},
        {L"Sketches", 2167},
        {L"LibraryFeatures", 2143},
        {L"FormingTools", 2111},
        {L"Geometry", 2076},
        {L"Geometry BendLines Sketches BoundingBox", 16},
    };
    for (const auto& [switchedOff, expected] : cases)
    {
        moTask.moVariables.clear();
        // A stored total of 0 must not win over the flags; the save computes the number from them.
        moTask.mvSet(L"SheetMetalOptions", 0);
        for (const std::wstring& entity : goSplit(switchedOff, L" "))
            moTask.mvSet(L"SheetMetal" + entity, 0);
        mvSaveWithoutUI(kFormatDxf);
        EXPECT_EQ(moStored(L"SheetMetalOptions"), std::to_wstring(expected)) << switchedOff;
    }
}

TEST_F(DxfDialog, AnEntityThatIsCheckedAndEnabledIsNeeded)
{
    mlEdit(kFormatDxf, [&](const Control& dialog) {
        gvClickSectionHeader(dialog, IDC_DXF_SECTION_COLLAPSED);
        // With these four off, the entities that depend on the geometry may still be checked, but
        // they are disabled and do not count, so OK is refused and nothing is written.
        for (const int id : {IDC_DXF_GEOMETRY, IDC_DXF_BEND_LINES, IDC_DXF_SKETCHES, IDC_DXF_BOUNDING_BOX})
            gvClick(dialog, id);
        gvExpectRefusal(moPopUps, dialog, L"Please select at least one entity to proceed with conversion.");
        EXPECT_EQ(moPopUps.moMessages().back().moCaption, L"Vextor Tessor Administration");
        EXPECT_THAT(moAllStored(), IsEmpty());
        gvClick(dialog, IDC_DXF_BEND_LINES);
    });
    // Bend lines add 4 to the 16 that remains without any entity.
    EXPECT_EQ(moStored(L"SheetMetalOptions"), L"20");
}

TEST_F(DxfDialog, TheMapFileIsStoredRelativeToTheVault)
{
    mlEdit(kFormatDxf, [&](const Control& dialog) {
        gvClick(dialog, IDC_DXF_USE_MAP);
        moPopUps.mvExpectMenu(L"Vault Root Folder Path");
        gvClick(dialog, IDC_DXF_MAP_MENU);
        EXPECT_EQ(goItem(dialog, IDC_DXF_MAP_FILE).moGetText(), L"<VaultPath>");

        gvType(dialog, IDC_DXF_MAP_FILE, moPath(L"layers.map"));
        EXPECT_EQ(goItem(dialog, IDC_DXF_MAP_EXAMPLE).moGetText(), L"Example: " + moPath(L"layers.map"));
    });
    // The path is stored in single quotes, with the placeholder for the root.
    EXPECT_EQ(moStored(L"MapFilePath"), LR"('<VaultPath>\layers.map')");
}

TEST_F(DxfDialog, TheHotKeyIsHeldOnlyWhileTheDialogIsActive)
{
    mlEdit(kFormatDxf, [&](const Control& dialog) {
        EXPECT_FALSE(gbIsHotKeyFree());
        // A hot key works across the whole desktop, so the dialog has to give it up when it
        // becomes inactive and take it again when it is activated.
        dialog.mlSend(WM_ACTIVATE, WA_INACTIVE);
        EXPECT_TRUE(gbIsHotKeyFree());
        dialog.mlSend(WM_ACTIVATE, WA_ACTIVE);

        goEmbedded(dialog).mlSend(WM_HOTKEY, IDC_DXF_MAP_MENU); // no menu while there is no map file
        // The same message opens the menu once the map file is switched on.
        gvClick(dialog, IDC_DXF_USE_MAP);
        moPopUps.mvExpectMenu(L"Vault Root Folder Path");
        goEmbedded(dialog).mlSend(WM_HOTKEY, IDC_DXF_MAP_MENU);
    });
    EXPECT_EQ(moStored(L"MapFilePath"), L"'<VaultPath>'");
    EXPECT_TRUE(gbIsHotKeyFree());
}

TEST_F(DxfDialog, ALongStoredTextIsKeptWholeWhileTypingIsLimited)
{
    const std::wstring longText(40000, L'7');
    moTask.mvSet(L"MapFilePath", longText);
    moTask.mvSet(L"Dxf_End_Point_Merging", longText);
    // Closing the dialog without a change must not cut either text, though both are far longer
    // than the boxes accept from the keyboard.
    mlEdit(kFormatDxf, [](const Control& /*dialog*/) {});
    EXPECT_EQ(goToText(moTask.moGet(L"MapFilePath")).size(), longText.size());
    EXPECT_EQ(goToText(moTask.moGet(L"Dxf_End_Point_Merging")).size(), longText.size());

    moTask.moVariables.clear();
    mlEdit(kFormatDxf, [&](const Control& dialog) {
        // Both boxes are disabled until their options are switched on. Of the 260 characters
        // typed, 255 are taken.
        gvClick(dialog, IDC_DXF_USE_MAP);
        gvClick(dialog, IDC_DXF_MERGE);
        for (const int id : {IDC_DXF_MAP_FILE, IDC_DXF_MERGE_DISTANCE})
        {
            gvType(dialog, id, longText.substr(0, 260));
            EXPECT_EQ(goItem(dialog, id).moGetText().size(), 255U) << id;
        }
    });
}

TEST_F(DxfDialog, PictureOfTheSectionWhichOpensAndClosesWithTheHost)
{
    mlEdit(kFormatDwg, [&](const Control& dialog) {
        const int collapsedHeight = glHeight(dialog.moGetRect());
        const Control header = goItem(dialog, IDC_DXF_SECTION_COLLAPSED);
        // A click in the lower right corner of the header, 2 pixels from one edge and 4 from the
        // other, must not open the section.
        gvClickAt(header, {header.moGetClientRect().right - 2, header.moGetClientRect().bottom - 4});
        EXPECT_FALSE(goItem(dialog, IDC_DXF_GEOMETRY).mbIsShown());

        gvClickSectionHeader(dialog, IDC_DXF_SECTION_COLLAPSED);
        EXPECT_TRUE(goItem(dialog, IDC_DXF_GEOMETRY).mbIsShown());
        EXPECT_EQ(goLayoutFaults(dialog), "");
        gvTakePicture(dialog, L"options-dxf-expanded");

        gvClickSectionHeader(dialog, IDC_DXF_SECTION_EXPANDED);
        // Closing has to give back exactly the height from before the section was opened.
        EXPECT_EQ(glHeight(dialog.moGetRect()), collapsedHeight);
        EXPECT_EQ(goLayoutFaults(dialog), "");
    });
}
} // namespace
