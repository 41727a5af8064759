#pragma once

// Puts texts into VBA source so that each arrives as exactly that text, and never as code. One that is too long
// for a statement, from about 750 character codes or 15,000 plain characters, keeps its macro from compiling.

#include <string>
#include <string_view>

/// Ends a literal, adds a line feed and opens the next literal.
inline constexpr std::wstring_view kVbLineFeedSplice = L"\"+vbLf+\"";

/// For a place between the double quotes of a literal that the macro already has.
std::wstring goEncodeForVbLiteral(std::wstring_view text);

/// The same for a text that was typed into a task: each CR LF arrives as a line feed.
std::wstring goEncodeLinesForVbLiteral(std::wstring_view text);

/// A string expression that stands on its own; nothing for an empty text.
std::wstring goMakeVbStringExpression(std::wstring_view text);

/// Whether the characters 128 to 255 are written as codes too, which frees macros from the machine's code page. On
/// unless the user's settings say otherwise; read once for the process.
bool gbNewUnicodeSupport();
