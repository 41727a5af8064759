#pragma once

#include "platform/sdk/Vault.h"

#include <string>

namespace standin
{
// The refusals that an add-in has no need to tell apart; the others come with the vault's interfaces.
inline constexpr HRESULT E_ZVR_NOT_INITIALIZED = static_cast<HRESULT>(0x80040201);
inline constexpr HRESULT E_ZVR_END_OF_LIST = static_cast<HRESULT>(0x80040208);
inline constexpr HRESULT E_ZVR_FILE_NOT_LOCKED_BY_YOU = static_cast<HRESULT>(0x80040210);
inline constexpr HRESULT E_ZVR_LOCKED_BY_ANOTHER_USER = static_cast<HRESULT>(0x80040212);
inline constexpr HRESULT E_ZVR_FOLDER_NOT_FOUND = static_cast<HRESULT>(0x80040214);
inline constexpr HRESULT E_ZVR_LOCKED_ON_OTHER_COMPUTER = static_cast<HRESULT>(0x80040215);
inline constexpr HRESULT E_ZVR_INVALID_NAME = static_cast<HRESULT>(0x8004021D);
inline constexpr HRESULT E_ZVR_COULD_NOT_CREATE_LOCAL_FOLDER = static_cast<HRESULT>(0x8004021E);
inline constexpr HRESULT E_ZVR_INVALID_TYPE = static_cast<HRESULT>(0x80040225);
inline constexpr HRESULT E_ZVR_IO_ERROR = static_cast<HRESULT>(0x80040228);
inline constexpr HRESULT E_ZVR_INVALID_FILE = static_cast<HRESULT>(0x80040229);
inline constexpr HRESULT E_ZVR_VERSION_MISMATCH = static_cast<HRESULT>(0x8004022E);
inline constexpr HRESULT E_ZVR_CIRCULAR_XREF = static_cast<HRESULT>(0x8004022F);
inline constexpr HRESULT E_ZVR_VARIABLE_NOT_FOUND = static_cast<HRESULT>(0x80040252);
inline constexpr HRESULT E_ZVR_LOCAL_FILE_NOT_FOUND = static_cast<HRESULT>(0x80040285);

struct ErrorDescription
{
    std::wstring moName;
    std::wstring moText;
};

/// The vault's name and text for a code; one that it does not know is named by its number.
ErrorDescription goDescribeError(HRESULT code);

/// Raises `refusal` unless the condition holds.
void gvRequire(bool condition, HRESULT refusal);
} // namespace standin
