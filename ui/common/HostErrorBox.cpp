#include "ui/common/HostErrorBox.h"

#include "core/task/HostErrorText.h"
#include "platform/ui/MessageBox.h"

namespace
{
void gvShowText(HWND owner, const std::wstring& text)
{
    LatestHostError::mzvNoteShown(text);
    glMessageBox(owner, text);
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
    return zpActive && zpActive->moText == text;
}

void LatestHostError::mzvNoteShown(const std::wstring& text)
{
    if (zpActive)
        zpActive->moText = text;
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
