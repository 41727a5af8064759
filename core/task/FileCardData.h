#pragma once

// The task variable that says what a convert task writes into the data cards of its outputs.

#include <windows.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

struct IZvrVault5;

inline constexpr wchar_t kFileCardDataVariable[] = L"FileCardData";

/// Where a value comes from. Tasks store these numbers, and may hold others.
enum e_fileCardSource : long
{
    kNoCardSource = 0,
    kSourceFileName = 1,
    kSourceFilePath = 2,
    kSourceConfiguration = 3,
    kSourceRevision = 4,
    kSourceVersion = 5,
    kSourceWorkflowState = 6,
    kConversionTime = 7,
    kFreeText = 8,
    kSourceLatestRevision = 9,
    kSourceCardVariable = 100
};

constexpr bool gbHasText(e_fileCardSource source)
{
    return source == kFreeText || source == kSourceCardVariable;
}

/// One line, stored as "destination;source;text".
struct FileCardLine
{
    std::wstring moDestination;
    e_fileCardSource mlSource = kNoCardSource;
    std::wstring moText; ///< The free text or the source variable's name; empty for every other source.

    bool operator==(const FileCardLine&) const = default;
};

/// The ids of the vault's card variables by their exact names.
using CardVariableIds = std::map<std::wstring, long>;

/// E_POINTER for a vault without a variable manager. After a failure of the walk, what it had found stays.
HRESULT glReadCardVariableIds(IZvrVault5* vault, CardVariableIds& ids);

/// The lines of the stored text, without those that name a variable which the vault does not have.
std::vector<FileCardLine> goParseFileCardLines(std::wstring_view text, const CardVariableIds& variables);

/// A line as it is stored, with its line feed.
std::wstring goFormatFileCardLine(const FileCardLine& line);
