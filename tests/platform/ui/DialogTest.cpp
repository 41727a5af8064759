/*
 * Exercises the Dialog base class through Form, both as a page inside a parent and as a modal
 * dialog. Data goes from the members into the controls and back through mbReadInput, which refuses
 * bad input with a message at the control concerned. Other tests cover errors raised in handlers,
 * the order in which window and object may go, and release on another thread. Pop-ups have to be
 * announced to moPopUps before the action that opens them, because that action does not return
 * until they are closed.
 */
#include "platform/com/ComError.h"
#include "platform/ui/MessageBox.h"
#include "tests/platform/ui/Form.h"
#include "tests/support/ui/UiTest.h"

#include <gtest/gtest-spi.h>
#include <uxtheme.h>

#include <future>

using DialogTest = UiTest;

TEST_F(DialogTest, ExchangesEveryKindOfFieldBothWays)
{
    Form form;
    form.mvCreate(moParent.mhHandle());
    moParent.mvShowPage(form);
    // The float 0.1F is shown in its short form, without the digits that converting it to double
    // would add.
    EXPECT_EQ(goItem(form, IDC_MARGIN).moGetText(), L"0.1");
    EXPECT_TRUE(goItem(form, IDC_LANDSCAPE).mbIsChecked());
    EXPECT_EQ(form.mlNameChanges, 0) << "Filling is not the user's doing.";
    EXPECT_NE(GetWindowTheme(goItem(form, IDC_MORE).mhHandle()), nullptr) << "Visual styles are on.";

    // Typing stops at the limit of 8 characters, which leaves "More tha". The blanks around -7 are
    // accepted when the number is read.
    gvType(form, IDC_NAME, L"More than eight");
    gvType(form, IDC_COPIES, L" -7 ");
    gvType(form, IDC_MARGIN, L"12.5");
    // The box starts checked, so one click clears it. Portrait is the first of the two radio
    // buttons and thus reads as 0.
    gvClick(form, IDC_COLOUR);
    gvClick(form, IDC_PORTRAIT);

    ASSERT_TRUE(form.mbReadInput());
    EXPECT_EQ(std::tuple(form.moName, form.mlCopies, form.mdMargin, form.mbColour, form.mlOrientation),
              std::tuple(L"More tha", -7, 12.5F, false, 0));
    EXPECT_GT(form.mlNameChanges, 0);
}

TEST_F(DialogTest, RefusesBadInputAtItsControl)
{
    // 4294967297 is one more than 2 to the power of 32 and would become 1 if it were cut to 32
    // bits. "nan" is refused although the C library's number parsing accepts it.
    const std::tuple<int, const wchar_t*, const wchar_t*> cases[] = {
        {IDC_NAME, L"123456789", L"Please enter no more than 8 characters."},
        {IDC_COPIES, L"", L"Please enter an integer."},
        {IDC_COPIES, L"1.5", L"Please enter an integer."},
        {IDC_COPIES, L"4294967297", L"Please enter an integer."},
        {IDC_MARGIN, L"1,5", L"Please enter a number."},
        {IDC_MARGIN, L"nan", L"Please enter a number."},
    };
    Form form;
    form.mvCreate(moParent.mhHandle());
    moParent.mvShowPage(form);
    for (const auto& [id, text, message] : cases)
    {
        SCOPED_TRACE(testing::Message() << text);
        // Restores valid texts in all fields, so that the bad text of the case before does not
        // raise its own message again.
        form.mvFillControls();
        // Setting the text goes around the limit that holds for typing, so the nine characters get
        // as far as the check in mbReadInput.
        goItem(form, id).mvSetText(text);
        moPopUps.mvExpectMessage(message);
        EXPECT_FALSE(form.mbReadInput());
        EXPECT_EQ(GetFocus(), goItem(form, id).mhHandle());
        // Refused input leaves the members as they were.
        EXPECT_EQ(std::tuple(form.moName, form.mlCopies, form.mdMargin), std::tuple(L"Plan", 2, 0.1F));
    }
}

TEST_F(DialogTest, ModalDialogEndsOnAcceptedInputOrEscape)
{
    Form form(IDD_FORM);
    // The message comes up while the dialog's script below is still running, at the click on OK
    // with "many" as the number, so it must be expected before that click.
    moPopUps.mvExpectMessage(L"Please enter an integer.");
    moPopUps.mvExpectDialog([&](const Control& dialog) {
        EXPECT_FALSE(moParent.mbIsEnabled());
        EXPECT_EQ(goLayoutFaults(dialog), "");
        gvTakePicture(dialog, L"form");
        gvType(dialog, IDC_COPIES, L"many");
        gvClick(dialog, IDOK);
        // The refused click has left the dialog open; a valid number and Enter now end it with
        // IDOK.
        gvType(dialog, IDC_COPIES, L"9");
        gvPressKey(VK_RETURN);
    });
    EXPECT_EQ(form.mlRunModal(moParent.mhHandle()), IDOK);

    moPopUps.mvExpectDialog([](const Control& dialog) {
        gvType(dialog, IDC_COPIES, L"3");
        gvPressKey(VK_ESCAPE);
    });
    EXPECT_EQ(form.mlRunModal(moParent.mhHandle()), IDCANCEL);
    // Escape discards the 3, so the 9 accepted in the first run is still there.
    EXPECT_EQ(form.mlCopies, 9);

    // Destroying the owner takes the dialog with it, and mlRunModal must return instead of waiting
    // for an answer. The parent is gone from here on, so the last run has no owner.
    moPopUps.mvExpectDialog([&](const Control&) { moParent.mvDestroy(); });
    EXPECT_EQ(form.mlRunModal(moParent.mhHandle()), IDCANCEL) << "Destroyed with its owner.";

    form.moAtInit = [&] { form.mvEnd(IDOK); };
    EXPECT_EQ(form.mlRunModal(nullptr), IDOK) << "Ended unseen.";
}

TEST_F(DialogTest, PageIgnoresEnterAndEscape)
{
    Form form;
    form.mvCreate(moParent.mhHandle());
    moParent.mvShowPage(form);
    // A dialog receives these two commands for Enter and Escape. A page must stay open, since only
    // its parent may close it.
    form.mlSend(WM_COMMAND, IDOK);
    form.mlSend(WM_COMMAND, IDCANCEL);
    EXPECT_TRUE(form.mbIsShown());
}

TEST_F(DialogTest, CreatorGetsWhatInitialisationRaised)
{
    Form page;
    Form modal(IDD_FORM);
    // The exception starts inside a window procedure and must not pass through the system's code,
    // so it has to be kept and raised again from the call that created the window.
    page.moAtInit = modal.moAtInit = [] { throw std::range_error("no vault"); };
    EXPECT_THROW(page.mvCreate(moParent.mhHandle()), std::range_error);
    EXPECT_THROW(modal.mlRunModal(moParent.mhHandle()), std::range_error);
    // A failed start leaves no half-made page behind, nor a parent that the modal dialog had
    // disabled.
    EXPECT_TRUE(goChildren(moParent).empty());
    EXPECT_TRUE(moParent.mbIsEnabled());

    // No template has this number, so the failure comes from Windows itself and arrives as a
    // _com_error.
    Form withoutTemplate(9999);
    EXPECT_THROW(withoutTemplate.mvCreate(moParent.mhHandle()), _com_error);
    EXPECT_THROW(withoutTemplate.mlRunModal(moParent.mhHandle()), _com_error);
}

TEST_F(DialogTest, FailingCommandIsReportedAndThePageGoesOn)
{
    Form form;
    form.moAtMore = [] { gvThrowComError(E_ACCESSDENIED); };
    form.mvCreate(moParent.mhHandle());
    moParent.mvShowPage(form);
    // Unlike an error during initialisation, one from a command has no caller to go to, so the
    // user gets to see its text.
    moPopUps.mvExpectMessage(_com_error(E_ACCESSDENIED).ErrorMessage());
    gvClick(form, IDC_MORE);
    EXPECT_TRUE(form.mbReadInput());
}

TEST_F(DialogTest, EitherWindowOrObjectMayGoFirst)
{
    // The temporary form dies at the end of the statement and must take its window along.
    Form{}.mvCreate(moParent.mhHandle());
    EXPECT_TRUE(goChildren(moParent).empty());

    Form form;
    form.mvCreate(moParent.mhHandle());
    const Control name = goItem(form, IDC_NAME);
    Window{}.mvAttach(name.mhHandle());
    EXPECT_EQ(name.moGetText(), L"Plan") << "An attached window is let go, not destroyed.";

    // The window goes first this time, without the object being asked. The form notices: its
    // handle becomes null, and its last look at the name field still finds the text.
    DestroyWindow(moParent.mhHandle());
    EXPECT_EQ(form.mhHandle(), nullptr);
    EXPECT_EQ(form.moNameAtDestruction, L"Plan");
    // Without a window, reading input fails quietly while asking for a control raises.
    EXPECT_FALSE(form.mbReadInput());
    EXPECT_THROW(form.moItem(IDC_NAME), _com_error);
}

TEST_F(DialogTest, PageMayBeReleasedOnAnotherThread)
{
    auto form = std::make_unique<Form>();
    form->mvCreate(moParent.mhHandle());
    const auto release = std::async(std::launch::async, [&] { form.reset(); });
    // A window can be destroyed only by the thread that created it, so the other thread needs this
    // one to handle messages. Waiting without pumping would leave both stuck.
    while (release.wait_for(std::chrono::milliseconds(1)) != std::future_status::ready)
        gvPumpMessages();
    EXPECT_TRUE(goChildren(moParent).empty());
}

// The page tests rely on these complaints.
TEST_F(DialogTest, TestSupportComplains)
{
    // A message box that no test has announced counts as a failure and quotes its text.
    EXPECT_NONFATAL_FAILURE(glMessageBox(nullptr, L"Surprise", MB_YESNO), "Surprise");

    Form form;
    form.mvCreate(moParent.mhHandle());
    // The page has not been shown yet, and a user cannot click what is not visible. Once it is
    // shown, the disabled button is refused in the same way.
    EXPECT_THROW(gvClick(form, IDC_MORE), std::runtime_error);
    moParent.mvShowPage(form);
    goItem(form, IDC_MORE).mvEnable(false);
    EXPECT_THROW(gvClick(form, IDC_MORE), std::runtime_error);

    // Makes one fault of each kind: a caption too long for its button, a field wider than the
    // form, and the margin field laid over the copies. In the last complaint 12 is the number of
    // the margin field.
    goItem(form, IDC_MORE).mvSetText(L"Much more than fits");
    goItem(form, IDC_NAME).mvResize(1000, 10);
    goItem(form, IDC_MARGIN).mvPlace(goItem(form, IDC_COPIES).moGetRect());
    using testing::HasSubstr;
    EXPECT_THAT(goLayoutFaults(form), AllOf(HasSubstr("fits\" is clipped"), HasSubstr("\"Plan\" sticks out"),
                                            HasSubstr("\"2\" overlaps 12")));
}
