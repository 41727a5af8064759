#pragma once

#include "core/task/MacroBuilder.h"
#include "platform/win/Files.h"
#include "tests/support/vault/VaultFixture.h"
#include "vault/ZvrManager.h"

#include <gmock/gmock.h>

/// The vault layer as a task run drives it, with the test in the place of the CAD application.
class ManagerFixture : public VaultFixture
{
protected:
    /// Begins a run and fetches the selection, whose first file becomes the current source.
    void mvBeginRun(standin::Selection&& selection, e_taskKind kind = kConvertTask, bool replaceOutput = false)
    {
        moTask.mvSet(L"__type", kind);
        moSelected.clear();
        glCheck(moManager.mlInit(moVaultObject, kind, replaceOutput, &moBuilder));
        moBuilder.mvPrepareRun(moVaultObject, moTaskInstance, L"");
        moManager.mvGetFiles(moVaultObject, moTaskInstance, *selection.moInOut(), moSelected, true);
        moManager.mvSetCurrentSource(moSelected.empty() ? nullptr : moSelected.front().get());
    }

    /// Announces an output as the event sinks do. A path without a drive is below the root, and keeps its spelling.
    std::wstring moAnnounce(const std::wstring& path, const std::wstring& configNames = L"Default")
    {
        const std::wstring fullPath = path[1] == L':' ? path : goJoinPath(moVault.moRoot(), path);
        moManager.mvEnsureVaultFolder(fullPath);
        moManager.mvAddOutputFile(fullPath, configNames, false);
        return fullPath;
    }

    /// Announces an output and writes it.
    void mvSave(const std::wstring& path, const std::wstring& configNames = L"Default")
    {
        moWriteLocal(moAnnounce(path, configNames), kOutput);
    }

    HRESULT mlCheckIn() { return moManager.mlAddOutputFilesAndCheckIn(moTaskInstance); }

    /// Whether the vault's latest version of the file is what mvSave wrote, checked in.
    bool mbIsDelivered(const std::wstring& path)
    {
        standin::File* file = moVault.moFindFile(path);
        return file && !file->moCheckOut && file->moVersion().moContent == kOutput;
    }

    std::string moLog() const { return goReadFile(moPath(moTask.moGuid + L".log")).value_or(""); }

    static constexpr char kOutput[] = "output";

    MacroBuilder moBuilder;
    ZvrManager moManager;
    ZvrManager::FileList moSelected;
};
