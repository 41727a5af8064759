#pragma once

#include "platform/win/Waiter.h"

#include <string_view>

/// The notice that a local file is about to be written anew.
inline constexpr long kFileReplacedNotice = 1;

/// Tells the host's pipe service about a path. A service that is absent or busy is not waited for; one that does not
/// answer, and a peer that keeps the service's mutex, only for a while.
void gvSendPipeNotice(long code, std::wstring_view path, Waiter& waiter);
