/*
 * Turns result codes into names and texts that can be shown, and raises a refusal as a COM error.
 * The descriptions come from one fixed table, which has no part in the raising. A code can
 * therefore be thrown without being listed there.
 */
#include "standin/vault/Errors.h"

#include "platform/com/ComError.h"
#include "platform/win/Text.h"

namespace standin
{
namespace
{
// Code, name and text stand together, so a new code needs just one more entry. The search goes
// from the top, so if a code were entered twice, the first entry would count.
constexpr struct
{
    HRESULT mlCode;
    const wchar_t* moName;
    const wchar_t* moText;
} kErrors[] = {
    {E_FAIL, L"E_FAIL", L"An unspecified error occurred."},
    {E_POINTER, L"E_POINTER", L"A pointer is missing."},
    {E_INVALIDARG, L"E_INVALIDARG", L"An argument is not valid."},
    {E_ZVR_NOT_INITIALIZED, L"E_ZVR_NOT_INITIALIZED", L"The object has not been prepared."},
    {E_ZVR_PERMISSION_DENIED, L"E_ZVR_PERMISSION_DENIED", L"You don't have permission to perform this action."},
    {E_ZVR_END_OF_LIST, L"E_ZVR_END_OF_LIST", L"The list has no further element."},
    {E_ZVR_NAME_ALREADY_EXISTS, L"E_ZVR_NAME_ALREADY_EXISTS", L"The folder already holds something of that name."},
    {E_ZVR_FILE_NOT_LOCKED_BY_YOU, L"E_ZVR_FILE_NOT_LOCKED_BY_YOU", L"You have not checked the file out."},
    {E_ZVR_FILE_IS_LOCKED, L"E_ZVR_FILE_IS_LOCKED", L"The file is checked out."},
    {E_ZVR_LOCKED_BY_ANOTHER_USER, L"E_ZVR_LOCKED_BY_ANOTHER_USER", L"Another user has checked the file out."},
    {E_ZVR_FILE_NOT_FOUND, L"E_ZVR_FILE_NOT_FOUND", L"The vault does not hold the file."},
    {E_ZVR_FOLDER_NOT_FOUND, L"E_ZVR_FOLDER_NOT_FOUND", L"The vault does not hold the folder."},
    {E_ZVR_LOCKED_ON_OTHER_COMPUTER, L"E_ZVR_LOCKED_ON_OTHER_COMPUTER", L"The file is checked out elsewhere."},
    {E_ZVR_INVALID_NAME, L"E_ZVR_INVALID_NAME", L"The name is not valid."},
    {E_ZVR_COULD_NOT_CREATE_LOCAL_FOLDER, L"E_ZVR_COULD_NOT_CREATE_LOCAL_FOLDER", L"The folder cannot be created."},
    {E_ZVR_INVALID_TYPE, L"E_ZVR_INVALID_TYPE", L"The value is of the wrong type."},
    {E_ZVR_IO_ERROR, L"E_ZVR_IO_ERROR", L"The local file cannot be written."},
    {E_ZVR_INVALID_FILE, L"E_ZVR_INVALID_FILE", L"The file is damaged or of an unknown format."},
    {E_ZVR_VERSION_MISMATCH, L"E_ZVR_VERSION_MISMATCH", L"The file has no such version."},
    {E_ZVR_CIRCULAR_XREF, L"E_ZVR_CIRCULAR_XREF", L"A file cannot refer to itself."},
    {E_ZVR_VARIABLE_NOT_FOUND, L"E_ZVR_VARIABLE_NOT_FOUND", L"The vault has no such card variable."},
    {E_ZVR_PATH_TOO_LONG, L"E_ZVR_PATH_TOO_LONG", L"The path is too long."},
    {E_ZVR_LOCAL_FILE_NOT_FOUND, L"E_ZVR_LOCAL_FILE_NOT_FOUND", L"The local file is missing."},
};
} // namespace

ErrorDescription goDescribeError(HRESULT code)
{
    for (const auto& error : kErrors)
        if (error.mlCode == code)
            return {error.moName, error.moText};
    // Eight digits with leading zeros: a code of 5 becomes "0x00000005". The same happens to S_OK,
    // which the table does not list.
    return {goFormat(L"0x%08lX", code), L"An unknown error occurred."};
}

// Both arguments are worked out before the call, whatever the condition turns out to be. A check
// for null therefore needs a call of its own ahead of one that reads through the pointer, as
// mlSetValue does with its value. On a refusal the code after the call is not reached, so changes
// of state belong below the checks.
void gvRequire(bool condition, HRESULT refusal)
{
    if (!condition)
        gvThrowComError(refusal);
}
} // namespace standin
