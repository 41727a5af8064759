#pragma once

// How a test makes the application misbehave. A quirk is a line "[once] MOMENT ACTION [ARGUMENT]". Those of the whole
// process stand in the environment variable below, with ";" between them; a document carries its own.
//
// Moments
//     start              before the application enters the running object table
//     listed             after it has entered it, before it serves a call
//     macro              before a macro runs
//     open, save, print  of a document; a save's events have been fired, and its file is not yet written
//     exit               after the call to quit has been answered
//     FeatureManager, GetType: that call to a document, which has none when it refuses
//     Advise, CloseDocuments, Frame, GetVersionTexts, GetWindowHandle, Interactive, RevisionNumber, RunCommand,
//     SetUserPreferenceIntegerValue: that automation call
//
// Actions
//     delay MILLISECONDS
//     hang
//     crash
//     grow MEBIBYTES
//     window TITLE       shows a window, owned by the main one, and waits until it gets Enter, Escape or WM_CLOSE
//     fail [HRESULT]     the call fails, with E_FAIL or that hexadecimal code
//     refuse             the answer is no: a start stays out of the running object table, macros are disabled, a
//                        document is not opened, saved or printed; other calls fail
//     revision 32.2      at the start only: the revision that the application reports
//     answer HRESULT     the call answers as it would, with that hexadecimal success code in place of S_OK
//     protect            from now on, the process may be watched and read by everyone, and ended by nobody
//
// A quirk with "once" happens once for each journal (standin/document/Record.h), however many processes share it.
// Without a journal it happens every time.

#include "standin/cad/Installation.h"

#include <string>
#include <string_view>
#include <vector>

inline constexpr wchar_t kCadQuirksVariable[] = L"VEXDESK_QUIRKS";

struct Quirk
{
    bool mbOnce = false;
    std::wstring moMoment;
    std::wstring moAction;
    std::wstring moArgument;
};

using Quirks = std::vector<Quirk>;

/// Raises when a line is not a quirk, so that a misspelt one cannot leave a test proving nothing.
Quirks goParseQuirks(const std::vector<std::wstring>& lines);

/// Acts out what the process and the document are to do at this moment. False when the answer is to be no.
[[nodiscard]] bool gbReach(std::wstring_view moment, const Quirks& documentQuirks = {});

/// For a moment that has no answer, where a refusal is raised.
void gvReach(std::wstring_view moment);

const Revision& goReportedRevision();

/// What the call that has reached its moment answers, and S_OK again for the next.
HRESULT glTakeAnswerCode();
