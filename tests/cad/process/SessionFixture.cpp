#include "tests/cad/process/SessionFixture.h"

SessionFixture::SessionFixture()
{
    gvEnterInstallFolders();
    mvBeginRun(kScriptTask);
}

SessionFixture::~SessionFixture()
{
    moSession.mlStop();
    EXPECT_THAT(moCad.moRunning(), testing::IsEmpty());
    EXPECT_EQ(ModuleLock::mzlCount(), mlObjectsBefore);
}

void SessionFixture::mvBeginRun(e_taskKind kind)
{
    glCheck(moVaultLayer.mlInit(moVaultObject, kind, false, &moBuilder));
    moVaultLayer.mvSetCurrentSource(&moSource);
    moBuilder.mvPrepareRun(moVaultObject, moTaskInstance, L"");
    moSession.mvReadSheetConfSettings(moVaultLayer, kind, moTaskInstance, kCadReleaseYear);
}

HRESULT SessionFixture::mlRun(const std::wstring& statements)
{
    return glGuard([&] { moSession.mvRunMacro(goMakeMacro(statements)); });
}

std::vector<std::wstring> SessionFixture::moJournal(std::wstring_view event, const std::wstring& field) const
{
    std::vector<std::wstring> values;
    for (const Record& entry : moCad.moJournal(event))
        values.push_back(entry.at(field));
    return values;
}
