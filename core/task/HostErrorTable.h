#pragma once

#include <cstdint>
#include <span>

/// An HRESULT for which the host has a message: the number of that message, and its English default.
struct HostError
{
    std::uint32_t mlCode;
    int mlNumber;
    const wchar_t* moEnglish;
};

/// The codes whose text is a single message of the host's section "ErrorCodes", in ascending order.
std::span<const HostError> goGetHostErrors();
