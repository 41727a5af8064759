#pragma once

#include "standin/host/Host.h"

#include <optional>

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
    NameMap<std::wstring> moTexts;   ///< of the variables given with `--set`, as they were written
    std::wstring moMacroCopyPath;
};

/// Raises E_INVALIDARG with a description of what is wrong.
Request goParseRequest(const std::vector<std::wstring>& arguments);

/// The value of a text for a variable of that type; nothing when it does not fit. A type that a task variable does
/// not have takes the value that the text looks like.
std::optional<_variant_t> goParseValueAs(const std::wstring& text, VARTYPE type);

/// How a person would name the values of that type: "true or false".
std::wstring goDescribeType(VARTYPE type);
} // namespace standin
