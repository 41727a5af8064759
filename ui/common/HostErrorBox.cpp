#include "ui/common/HostErrorBox.h"

#include "core/task/HostErrorText.h"
#include "platform/ui/MessageBox.h"

namespace
{
void gvShowText(HWND owner, const std::wstring& text)
{
    glMessageBox(owner, text);
    LatestHostError::mzvNoteShown(text);
}
} // namespace

thread_local LatestHostError* LatestHostError::zpActive = nullptr;

LatestHostError::LatestHostError()
{
    if (!zpActive)
        zpActive = this;
}

LatestHostError::~LatestHostError()
{
    if (zpActive == this)
        zpActive = nullptr;
}

bool LatestHostError::mzbWasJustShown(const std::wstring& text)
{
    // Another box since, such as a check of the input, is what the user read last.
    return zpActive && zpActive->mlBoxNumber == glCountMessageBoxes() && zpActive->moText == text;
}

void LatestHostError::mzvNoteShown(const std::wstring& text)
{
    if (!zpActive)
        return;
    zpActive->moText = text;
    zpActive->mlBoxNumber = glCountMessageBoxes();
}

void gvShowHostError(HWND owner, HRESULT failure)
{
    gvShowText(owner, goGetHostErrorText(failure));
}

void gvShowRefusalError(HWND owner, HRESULT failure)
{
    if (const std::wstring text = goGetHostErrorText(failure); !LatestHostError::mzbWasJustShown(text))
        gvShowText(owner, text);
}
