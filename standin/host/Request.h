#pragma once

#include "standin/host/Host.h"

namespace standin
{
/// One run, as the host program's arguments describe it:
///
///     convert|print|script VAULT [--ui] [--select PATH | --set NAME=VALUE | --script FILE | --keep-macro FILE]...
struct Request
{
    TaskKind mlKind = TaskKind::Convert;
    std::wstring moVaultFolder;
    bool mbAttended = false; ///< a person sees the dialogs
    /// Relative to the vault. When none was named, a person is asked; with nobody there, it is the vault's root.
    std::vector<std::wstring> moPaths;
    NameMap<_variant_t> moVariables; ///< the macro among them
    std::wstring moMacroCopyPath;
};

/// Raises E_INVALIDARG with a description of what is wrong.
Request goParseRequest(const std::vector<std::wstring>& arguments);
} // namespace standin
