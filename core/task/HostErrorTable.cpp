#include "core/task/HostErrorTable.h"

namespace
{
// Each row's comment is the host's name for the code. The few codes without one have no known meaning either.
// clang-format off
constexpr HostError kRows[] = {
    {0x00000000, 0, L"The method was successfully executed."}, // S_OK
    {0x00000001, 1, L"The method was successfully executed but returned 'false'."}, // S_FALSE
    {0x00040218, 26, L"The menu has to be refreshed."}, // S_ZVR_REFRESH_MENU
    {0x00040219, 27, L"The menu command does not apply here."}, // S_ZVR_MENU_ITEM_NOT_APPLICABLE
    {0x0004023D, 267, L"The add-in is built for 32-bit Windows."}, // S_ZVR_32BIT_ADDIN
    {0x0004023E, 268, L"The add-in is built for 64-bit Windows."}, // S_ZVR_64BIT_ADDIN
    {0x0004023F, 291, L"Some file names are not unique in the vault."}, // S_ZVR_FILES_NOT_UNIQUE_GLOBALLY
    {0x80004001, 64, L"The operation is not implemented."}, // E_NOTIMPL
    {0x80004003, 32, L"A required object or value is missing."}, // E_POINTER
    {0x80004005, 66, L"An unspecified error occurred."}, // E_FAIL
    {0x8000FFFF, 66, L"An unspecified error occurred."}, // E_UNEXPECTED
    {0x80040200, 2, L"The login failed. Check the user name and the password."}, // E_ZVR_LOGIN_FAILED
    {0x80040201, 3, L"The object has not been initialized."}, // E_ZVR_NOT_INITIALIZED
    {0x80040202, 4, L"The object has no parent."}, // E_ZVR_HAS_NO_PARENT
    {0x80040203, 5, L"You don't have permission to perform this action."}, // E_ZVR_PERMISSION_DENIED
    {0x80040204, 6, L"You are not logged in to the vault."}, // E_ZVR_NOT_LOGGED_IN
    {0x80040205, 7, L"You are already logged in to the vault."}, // E_ZVR_ALREADY_LOGGED_IN
    {0x80040206, 8, L"The vault's database could not be opened."}, // E_ZVR_CANT_OPEN_DATABASE
    {0x80040207, 9, L"Reading or writing the vault's database failed."}, // E_ZVR_DATABASE_ACCESS
    {0x80040208, 10, L"There are no more entries in the list."}, // E_ZVR_END_OF_LIST
    {0x80040209, 11, L"The archive's revision control reported an error."}, // E_ZVR_RCE_ERROR
    {0x8004020A, 12, // E_ZVR_LOCKED
     L"An attempt was made to access a record in the database that is locked by another user.\n"
     L"This can sometimes happen during high workload on the database.\n"
     L"Usually this is solved if you try the operation again."},
    {0x8004020B, 13, L"The file is open in another program. Close it and try again."}, // E_ZVR_FILE_SHARE_ERROR
    {0x8004020C, 14, L"A required attribute is missing."}, // E_ZVR_MISSING_ATTRIBUTE
    {0x8004020D, 15, L"The file's attributes could not be updated."}, // E_ZVR_UPDATE_ATT_FAILED
    {0x8004020E, 16, L"Such a mapping already exists."}, // E_ZVR_MAPPING_FOUND
    {0x8004020F, 17, // E_ZVR_NAME_ALREADY_EXISTS
     L"An ttempt was made to create a new file or folder with the same name as an existing one."},
    {0x80040210, 18, L"The file is not checked out by you."}, // E_ZVR_FILE_NOT_LOCKED_BY_YOU
    {0x80040211, 19, L"The file is checked out."}, // E_ZVR_FILE_IS_LOCKED
    {0x80040212, 20, L"The file is checked out by another user."}, // E_ZVR_LOCKED_BY_ANOTHER_USER
    {0x80040213, 21, L"The file was not found in the vault."}, // E_ZVR_FILE_NOT_FOUND
    {0x80040214, 22, L"The folder was not found in the vault."}, // E_ZVR_FOLDER_NOT_FOUND
    {0x80040215, 23, L"The file is checked out on another computer."}, // E_ZVR_LOCKED_ON_OTHER_COMPUTER
    {0x80040216, 24, L"The workflow state was not found."}, // E_ZVR_STATE_NOT_FOUND
    {0x8004021A, 28, L"An add-in refused the operation."}, // E_ZVR_OPERATION_REFUSED_BY_PLUGIN
    {0x8004021B, 29, L"The object has already been initialized."}, // E_ZVR_ALREADY_INITIALIZED
    {0x8004021D, 31, L"The name is not valid."}, // E_ZVR_INVALID_NAME
    {0x8004021E, 35, L"The local folder could not be created."}, // E_ZVR_COULD_NOT_CREATE_LOCAL_FOLDER
    {0x8004021F, 36, L"The folder is not empty."}, // E_ZVR_FOLDER_NOT_EMPTY
    {0x80040221, 8, L"The vault's database could not be opened."}, // E_ZVR_CANT_OPEN_DATABASE
    {0x80040223, 37, L"The file has no preview."}, // E_ZVR_HAS_NO_PREVIEW
    {0x80040224, 38, L"The revision number is not valid."}, // E_ZVR_INVALID_REVISION_NUMBER
    {0x80040225, 39, L"The value or object is of the wrong type."}, // E_ZVR_INVALID_TYPE
    {0x80040226, 40, L"The operation was cancelled by the user."}, // E_ZVR_CANCELLED_BY_USER
    {0x80040227, 44, L"The file has no data card."}, // E_ZVR_HAS_NO_CARD
    {0x80040228, 41, L"A file could not be read or written."}, // E_ZVR_IO_ERROR
    {0x80040229, 42, L"The file is damaged or of an unknown format."}, // E_ZVR_INVALID_FILE
    {0x8004022A, 43, L"No installed plug-in handles this file format."}, // E_ZVR_NO_MATCHING_PLUGIN
    {0x8004022B, 30, L"The key was not found."}, // E_ZVR_KEY_NOT_FOUND
    {0x8004022C, 45, L"The value has to be unique, but is already in use."}, // E_ZVR_VALUE_NOT_UNIQUE
    {0x8004022D, 46, L"The file is referenced by another file."}, // E_ZVR_FILE_IS_REFERENCED
    {0x8004022E, 47, L"The version is not the one that was expected."}, // E_ZVR_VERSION_MISMATCH
    {0x8004022F, 48, L"The reference would make a file refer to itself."}, // E_ZVR_CIRCULAR_XREF
    {0x80040230, 49, L"The query is not valid."}, // E_ZVR_INVALID_QUERY
    {0x80040231, 53, L"The list of revision numbers is used up."}, // E_ZVR_END_OF_REV_GEN_LIST_STOP
    {0x80040232, 53, L"The list of revision numbers is used up."}, // E_ZVR_END_OF_REV_GEN_LIST_CONTINUE
    {0x80040233, 50, L"The conditions for the operation are not met."}, // E_ZVR_CONDITIONS_NOT_MET
    {0x80040234, 51, L"An action of the workflow transition failed."}, // E_ZVR_TRANSITION_ACTION_FAILED
    {0x80040235, 52, L"No mail server is installed."}, // E_ZVR_MAILSERVER_NOT_INSTALLED
    {0x80040236, 54, L"A mandatory value is missing."}, // E_ZVR_MISSING_MANDATORY_VALUE
    {0x80040237, 55, L"A referenced file has no revision."}, // E_ZVR_NO_REVISION_ON_REFERENCE
    {0x80040238, 56, L"An old version cannot be given a revision."}, // E_ZVR_REVISION_ON_OLD_VERSION
    {0x80040239, 57, L"The disk is full."}, // E_ZVR_DISK_FULL
    {0x8004023A, 58, L"The serial number file has no numbers left."}, // E_ZVR_END_OF_SN_FILE
    {0x8004023B, 59, L"The serial number file was not found."}, // E_ZVR_SN_FILE_NOT_FOUND
    {0x8004023C, 61, L"Previews are switched off for this kind of file."}, // E_ZVR_EXCLUDED_FROM_PREVIEW
    {0x8004023D, 62, L"The function is switched off."}, // E_ZVR_DISABLED
    {0x8004023E, 60, L"This version of the program is not supported."}, // E_ZVR_UNSUPPORTED_PROGRAM_VERSION
    {0x8004023F, 63, L"The Archive Server was not found."}, // E_ZVR_ARCHIVE_SERVER_NOT_FOUND
    {0x80040240, 67, L"The value is empty."}, // E_ZVR_NULL_VALUE
    {0x80040241, 68, L"The identifier is not valid."}, // E_ZVR_INVALID_ID
    {0x80040243, 2, L"The login failed. Check the user name and the password."}, // E_ZVR_ARCHIVE_LOGIN_FAILED
    {0x80040244, 69, // E_ZVR_VARIABLE_USED_IN_COLUMN
     L"The variable cannot be deleted since it is used in a user defined column."},
    {0x80040245, 70, L"A component of the plug-in is missing."}, // E_ZVR_MISSING_PLUGIN_COMPONENT
    {0x80040246, 72, L"Only a power user may perform this action."}, // E_ZVR_NOT_POWER_USER
    {0x80040247, 73, L"No revision number generator is set up."}, // E_ZVR_NO_REVISION_GENERATOR
    {0x80040249, 186, L"The vault has to be migrated before it can be used."}, // E_ZVR_NEED_MIGRATING
    {0x8004024A, 123, L"The workflow still holds files."}, // E_ZVR_WF_HAS_FILES
    {0x8004024B, 124, L"A search favorite of that name already exists."}, // E_ZVR_DUPLICATE_SEARCH_FAVORITE_NAME
    {0x8004024C, 128, L"The settings of the vault view are missing."}, // E_ZVR_MISSING_VIEW_INFO
    {0x8004024D, 129, L"The vault reported the error 0x8004024D."},
    {0x8004024E, 130, L"The vault is closed for logins at the moment."}, // E_ZVR_LOGIN_LOCK
    {0x8004024F, 131, L"A search procedure is missing from the database."}, // E_ZVR_MISSING_SEARCH_PROC
    {0x80040250, 132, L"The revision number generator is in use."}, // E_ZVR_REVGENERATOR_IN_USE
    {0x80040251, 133, L"The revision belongs to no version."}, // E_ZVR_REVISION_NO_VERSION
    {0x80040252, 134, L"The variable was not found."}, // E_ZVR_VARIABLE_NOT_FOUND
    {0x80040253, 135, L"The revision has been changed in the meantime."}, // E_ZVR_REVISION_CHANGED
    {0x80040254, 136, L"No security package was found for the login."}, // E_ZVR_NO_SECPKG_FOUND
    {0x80040255, 137, L"The revision number is in use."}, // E_ZVR_REVNUMBER_IN_USE
    {0x80040256, 138, L"The name of the serial number is not valid."}, // E_ZVR_INVALID_SERIAL_NUMBER_NAME
    {0x80040257, 140, L"Some of the files are checked out."}, // E_ZVR_FILES_WERE_LOCKED
    {0x80040258, 143, L"The document type is in use."}, // E_ZVR_DOCTYPE_IN_USE
    {0x80040259, 144, L"The document type already exists."}, // E_ZVR_DOCTYPE_EXISTS
    {0x8004025A, 145, L"A required identifier is missing."}, // E_ZVR_MISSING_PTID
    {0x8004025C, 146, L"No document type matches the file."}, // E_ZVR_NO_DOCTYPE
    {0x8004025D, 147, L"No workflow matches the file."}, // E_ZVR_NO_WORKFLOW
    {0x8004025E, 148, L"The revision number generator already exists."}, // E_ZVR_REVGEN_EXISTS
    {0x8004025F, 149, L"The revision number already exists."}, // E_ZVR_REVNUM_EXISTS
    {0x80040260, 150, L"There is no such workflow."}, // E_ZVR_INVALID_WORKFLOW_ID
    {0x80040261, 151, L"There is no such workflow transition."}, // E_ZVR_INVALID_WORKFLOW_TRANSITION_ID
    {0x80040262, 152, L"There is no such workflow state."}, // E_ZVR_INVALID_WORKFLOW_STATE_ID
    {0x80040263, 153, L"There is no such category."}, // E_ZVR_INVALID_CATEGORY_ID
    {0x80040264, 154, L"There is no file with that identifier."}, // E_ZVR_INVALID_FILE_ID
    {0x80040265, 155, L"The user's account is blocked."}, // E_ZVR_USER_BLOCKED
    {0x80040266, 157, L"Some of the files could not be checked out."}, // E_ZVR_LOCK_ERRORS
    {0x80040267, 158, L"The connection to the database was lost."}, // E_ZVR_DATABASE_LINK_FAILURE
    {0x80040268, 159, L"A group of that name already exists."}, // E_ZVR_DUPLICATE_GROUP_NAME
    {0x8004026C, 165, L"A referenced file lies outside the vault."}, // E_ZVR_XREF_OUTSIDE_VAULT
    {0x8004026D, 166, L"The file has been deleted."}, // E_ZVR_FILE_DELETED
    {0x8004026E, 167, L"A parameter is missing from the address."}, // E_ZVR_MISSING_URL_PARAM
    {0x8004026F, 168, L"The vault reported the error 0x8004026F."},
    {0x80040270, 169, L"The versions of the programs do not match."}, // E_ZVR_PROGRAM_VERSION_MISMATCH
    {0x80040271, 170, L"The path is too long."}, // E_ZVR_PATH_TOO_LONG
    {0x80040272, 171, L"A module of Marlune is not installed."}, // E_ZVR_MISSING_MARLUNE_MODULE
    {0x80040273, 172, L"The file was skipped."}, // E_ZVR_SKIP_FILE
    {0x80040274, 173, L"The transition cannot be made from the web client."}, // E_ZVR_INVALID_TRANSITION_WEB
    {0x80040275, 175, L"The cold storage schema was not found."}, // E_ZVR_COLD_STORAGE_SCHEMA_NOT_FOUND
    {0x80040276, 176, L"No cold storage operation is running."}, // E_ZVR_NO_ACTIVE_COLDSTORAGE_OPERATION
    {0x80040277, 177, L"The cold storage schema already exists."}, // E_ZVR_COLD_STORE_SCHEMA_EXISTS
    {0x80040278, 179, // E_ZVR_FILE_IN_COLDSTORAGE
     L"The file that you are trying to access is currently placed in cold storage."},
    {0x80040279, 180, L"A version in cold storage blocks the rollback."}, // E_ZVR_ROLLBACK_PAST_COLDSTORED
    {0x8004027A, 181, L"The clipboard could not be opened."}, // E_ZVR_COULD_NOT_OPEN_CLIPBOARD
    {0x8004027B, 182, L"The reference already exists."}, // E_ZVR_REFERENCE_EXISTS
    {0x8004027E, 185, L"The card was not found."}, // E_ZVR_CARD_NOT_FOUND
    {0x8004027F, 188, L"The indexing service is not running."}, // E_ZVR_INDEXER_NOT_STARTED
    {0x80040280, 189, L"You have been logged out automatically. Log in again."}, // E_ZVR_AUTO_LOGGED_OUT
    {0x80040281, 190, L"The file is already open."}, // E_ZVR_FILE_ALREADY_OPEN
    {0x80040282, 191, L"The file is not open."}, // E_ZVR_FILE_NOT_OPEN
    {0x80040283, 192, L"The database account lacks a needed permission."}, // E_ZVR_INSUFFICIENT_SQL_PERMISSION
    {0x80040284, 193, L"The add-in conflicts with one that is already loaded."}, // E_ZVR_ADDIN_LOADCONFLICT
    {0x80040285, 194, L"The local copy of the file was not found."}, // E_ZVR_LOCAL_FILE_NOT_FOUND
    {0x80040286, 195, L"Another file in the vault has the same name."}, // E_ZVR_FILE_NAME_NOT_GLOBALLY_UNIQUE
    {0x80040287, 197, L"The user name is not valid."}, // E_ZVR_INVALID_USER_NAME
    {0x80040288, 198, L"The user name is not unique."}, // E_ZVR_USER_NAME_NOT_UNIQUE
    {0x80040289, 199, L"Some of the users could not be validated."}, // E_ZVR_ALL_USERS_NOT_VALIDATED
    {0x8004028A, 200, L"A user of that name already exists."}, // E_ZVR_USER_NAME_ALREADY_EXISTS
    {0x8004028B, 201, L"The user's full name is not valid."}, // E_ZVR_INVALID_COMPLETE_NAME
    {0x8004028C, 202, L"The e-mail address is not valid."}, // E_ZVR_INVALID_EMAIL
    {0x8004028D, 203, L"The user's initials are not valid."}, // E_ZVR_INVALID_INITIALS
    {0x8004028E, 204, L"The user's data is not valid."}, // E_ZVR_INVALID_USER_DATA
    {0x8004028F, 205, L"The password is not valid."}, // E_ZVR_INVALID_PASSWORD
    {0x80040290, 206, L"The column view was not found."}, // E_ZVR_COLUMN_VIEW_NOT_FOUND
    {0x80040291, 207, L"The column view is not valid."}, // E_ZVR_INVALID_COLUMN_VIEW
    {0x80040292, 208, L"The vault reported the error 0x80040292."},
    {0x80040293, 209, L"The vault reported the error 0x80040293."},
    {0x80040294, 210, L"The vault reported the error 0x80040294."},
    {0x80040295, 211, L"The vault reported the error 0x80040295."},
    {0x80040296, 212, L"The vault reported the error 0x80040296."},
    {0x80040297, 213, L"The vault reported the error 0x80040297."},
    {0x80040298, 214, L"The vault reported the error 0x80040298."},
    {0x80040299, 215, L"The vault reported the error 0x80040299."},
    {0x8004029A, 217, L"The revision generator's name is not valid."}, // E_ZVR_INVALID_REVISION_NUMBER_GENERATOR_NAME
    {0x8004029B, 218, L"The revision component's name is not valid."}, // E_ZVR_INVALID_REVISION_NUMBER_COMPONENT_NAME
    {0x8004029C, 219, L"A folder cannot be moved into its own subfolder."}, // E_ZVR_CANT_MOVE_FOLDER_TO_SUBFOLDER
    {0x8004029E, 226, L"The import batch does not exist."}, // E_ZVR_ERPMGR_IMPORTBATCH_DOES_NOT_EXIST
    {0x8004029F, 227, L"An import script of that name exists."}, // E_ZVR_ERPMGR_IMPORTSCRIPT_NAME_ALREADY_EXISTS
    {0x800402A0, 228, L"A date in the ERP data has an invalid format."}, // E_ZVR_ERPMGR_INVALID_DATE_FORMAT
    {0x800402A1, 229, L"A file name in the ERP data is not valid."}, // E_ZVR_ERPMGR_INVALID_FILENAME
    {0x800402A2, 230, L"An item named in the ERP data was not found."}, // E_ZVR_ERPMGR_ITEM_NOT_FOUND
    {0x800402A3, 231, L"A value in the ERP data is too long."}, // E_ZVR_ERPMGR_VALUE_TOO_LONG
    {0x800402A4, 235, L"The variable alias set already exists."}, // E_ZVR_ERPMGR_VARALIASSET_ALREADY_EXISTS
    {0x800402A5, 232, L"The variable alias set does not exist."}, // E_ZVR_ERPMGR_VARALIASSET_DOES_NOT_EXIST
    {0x800402A6, 233, L"A variable in the ERP data does not exist."}, // E_ZVR_ERPMGR_VARIABLE_DOES_NOT_EXIST
    {0x800402A7, 234, L"A variable name in the ERP data is not unique."}, // E_ZVR_ERPMGR_VARIABLENAME_NOT_UNIQUE
    {0x800402A8, 220, L"The export script was not found."}, // E_ZVR_ERPMGR_EXPORT_SCRIPT_NOT_FOUND
    {0x800402A9, 221, L"The bill of materials was not found."}, // E_ZVR_BOM_NOT_FOUND
    {0x800402AA, 222, L"The variable is used in an export script."}, // E_ZVR_VARIABLE_USED_IN_EXPORT_SCRIPT
    {0x800402AB, 223, L"The bill of materials is used in an export script."}, // E_ZVR_BOM_USED_IN_EXPORT_SCRIPT
    {0x800402AC, 224, L"The alias is used in an export script."}, // E_ZVR_ALIAS_USED_IN_EXPORT_SCRIPT
    {0x800402AD, 225, L"The alias is used in an import script."}, // E_ZVR_ALIAS_USED_IN_IMPORT_SCRIPT
    {0x800402AE, 236, L"A serial number of that name already exists."}, // E_ZVR_SERIAL_NUMBER_NAME_ALREADY_EXISTS
    {0x800402AF, 237, L"The add-in is not a multithreaded COM server."}, // E_ZVR_ADDIN_NOT_MULTITHREADED
    {0x800402B0, 238, L"The file is checked out in another folder."}, // E_ZVR_LOCKED_IN_OTHER_FOLDER
    {0x800402B1, 239, L"A file that refers to this one is checked out elsewhere."}, // E_ZVR_PARENT_LOCKED_ELSEWHERE
    {0x800402B2, 240, L"This type of serial number is no longer supported."}, // E_ZVR_SN_TYPE_OBSOLETE
    {0x800402B3, 254, L"The file has not been rebuilt since its references changed."}, // E_ZVR_FILE_NOT_REGENERATED
    {0x800402B4, 241, L"The target of the item operation is not valid."}, // E_ITEM_INVALID_TARGET
    {0x800402B5, 242, L"The source of the item operation is not valid."}, // E_ITEM_INVALID_SOURCE
    {0x800402B6, 243, L"The item has too many dynamic links."}, // E_ITEM_MANY_DYN_LINKS
    {0x800402B7, 244, L"The type of the item's link is not valid."}, // E_ITEM_INVALID_LINK_TYPE
    {0x800402B8, 245, L"That cannot be done with the item's link."}, // E_ITEM_INVALID_LINK_OPERATION
    {0x800402B9, 246, L"The item already has that link."}, // E_ITEM_LINK_DUPLICATED
    {0x800402BA, 247, L"The item cannot be copied."}, // E_ITEM_CANNOT_COPY_ITEM
    {0x800402BB, 248, L"The type of the item is not valid."}, // E_ITEM_INVALID_ITEM_TYPE
    {0x800402BC, 249, L"No item number generator is set up."}, // E_ITEM_NO_ITEM_GEN_DEFINED
    {0x800402BD, 250, L"The object is not a valid item."}, // E_ITEM_INVALID_OBJECT
    {0x800402BE, 251, L"The item is already up to date."}, // E_ITEM_UP_TO_DATE
    {0x800402BF, 252, L"No preview is available."}, // E_ZVR_PREVIEW_NOT_AVAILABLE
    {0x800402C0, 253, L"The serial number is used to generate item numbers."}, // E_ZVR_SERNO_USED_AS_ITEM_GEN
    {0x800402C2, 255, L"The vault name is not valid."}, // E_ZVR_INVALID_VAULT_NAME
    {0x800402C3, 256, L"The database name is not valid."}, // E_ZVR_INVALID_DATABASE_NAME
    {0x800402C4, 257, L"The login to SQL Server failed."}, // E_ZVR_SQLSERVER_LOGIN_FAILED
    {0x800402C5, 258, L"The date format code is not valid."}, // E_ZVR_INVALID_DATE_FORMAT_CODE
    {0x800402C6, 259, L"SQL Server could not be reached."}, // E_ZVR_SQLSERVER_CANNOT_CONNECT
    {0x800402C7, 260, L"The archive's root folder does not exist."}, // E_ZVR_ARCHIVE_ROOT_FOLDER_DOES_NOT_EXIST
    {0x800402C8, 261, L"An outside reference blocks the item's move."}, // E_ITEM_ILLEGAL_MOVE_REFERENCED_BY_EXTERNAL
    {0x800402C9, 262, L"An outside reference blocks the renaming."}, // E_ITEM_ILLEGAL_RENAME_REFERENCED_BY_EXTERNAL
    {0x800402CA, 263, L"The reference would make an item refer to itself."}, // E_ITEM_CYCLIC_REFERENCE
    {0x800402CB, 264, L"The tasks could not be launched."}, // E_ZVR_COULD_NOT_LAUNCH_TASKS
    {0x800402CC, 265, L"The file is not a COM server."}, // E_ZVR_NOT_A_COM_DLL
    {0x800402CD, 266, L"The file is not an add-in for the vault."}, // E_ZVR_NOT_AN_ADDIN_DLL
    {0x800402CE, 269, L"Another add-in has the same class identifier."}, // E_ZVR_ADDIN_CLSID_ALREADY_USED
    {0x800402CF, 270, L"The add-in was not found."}, // E_ZVR_ADDIN_NOT_FOUND
    {0x800402D0, 271, L"A database of that name already exists."}, // E_ZVR_DATABASE_ALREADY_EXISTS
    {0x800402D1, 272, L"Another add-in has the same name."}, // E_ZVR_ADDIN_NAME_ALREADY_USED
    {0x800402D4, 275, L"The group was not found."}, // E_ZVR_GROUP_NOT_FOUND
    {0x800402D5, 276, L"This computer has no local view of the vault."}, // E_ZVR_MISSING_LOCAL_VIEW
    {0x800402D6, 277, L"A file of the add-in was not found."}, // E_ZVR_ADDIN_FILE_NOT_FOUND
    {0x800402D7, 278, L"The add-in is not a COM server."}, // E_ZVR_ADDIN_NOT_COM_DLL
    {0x800402D8, 279, L"The add-in cannot access the Windows Registry."}, // E_ZVR_ADDIN_CANT_ACCESS_REGISTRY
    {0x800402D9, 280, L"The .NET registration module is missing."}, // E_ZVR_DOTNET_REGISTRATION_MODULE_MISSING
    {0x800402DA, 281, L"The add-in's class identifier was not found."}, // E_ZVR_ADDIN_CLSID_NOT_FOUND
    {0x800402DB, 282, L"Another version of the add-in is already loaded."}, // E_ZVR_ADDIN_LOAD_CONFLICT
    {0x800402DC, 283, L"The add-in does not support this operating system."}, // E_ZVR_ADDIN_UNSUPPORTED_OS
    {0x800402DD, 284, L"An add-in cannot be loaded from a network path."}, // E_ZVR_UNC_PATH_ADDIN_NOT_SUPPORTED
    {0x800402DE, 285, L"The item is not checked out."}, // E_ITEM_NOT_LOCKED
    {0x800402DF, 286, L"The item is checked out elsewhere."}, // E_ITEM_LOCKED_ELSEWHERE
    {0x800402E0, 285, L"This is not the latest version of the file."}, // E_ZVR_NOT_LATEST_VERSION
    {0x800402E1, 287, L"The card list has no name."}, // E_ZVR_CARDLIST_HAS_NO_NAME
    {0x800402E4, 290, L"You don't have permission to move the file."}, // E_ZVR_MOVE_FILE_PERMISSION_DENIED
    {0x800402EA, 296, L"The bill of materials is not valid."}, // E_ZVR_INVALID_BOM
    {0x800402EB, 297, // E_ZVR_VARIABLE_USED_IN_WORKFLOW_STATE
     L"The variable cannot be deleted since it is used in a user defined column."},
    {0x800402F5, 314, L"The Vextor file lacks its XML data."}, // E_ZVR_VXFILE_MISSING_XMLSTREAM
    {0x800402F6, 304, L"The vault reported the error 0x800402F6."},
    {0x800402F7, 307, L"Some of the files could not be rolled back."}, // E_ZVR_ROLLBACK_ERRORS
    {0x800402FA, 309, L"The toolbox file is in no toolbox folder."}, // E_ZVR_TOOLBOX_FILE_LOCATED_IN_NONTOOLBOX_FOLDER
    {0x800402FB, 310, L"The copied files could not be compressed."}, // E_ZVR_COPYTREE_ZIP_FAILED
    {0x800402FC, 311, L"A notification rule uses the variable."}, // E_ZVR_VARIABLE_USED_IN_CONDITIONAL_NOTIFICATION
    {0x800402FD, 312, L"A notification rule names the user."}, // E_ZVR_USER_USED_IN_CONDITIONAL_NOTIFICATION
    {0x800402FE, 313, L"A notification rule names the group."}, // E_ZVR_GROUP_USED_IN_CONDITIONAL_NOTIFICATION
    {0x800402FF, 315, L"The drawing keeps its own revision table."}, // E_ZVR_VXDRW_SETTO_USE_INDEPENDENT_REV_TABLE
    {0x80040300, 316, // E_ZVR_PARENT_LOCKED_ELSEWHERE_WITHFILE
     L"The file is referenced by a file '%s' that is checked out on another computer."},
    {0x80040301, 317, L"A field that needs a value is empty."}, // E_ZVR_EMPTY_VALUE_FIELD
    {0x80040302, 318, L"A label of that name already exists."}, // E_ZVR_LABEL_ALREADY_EXIST
    {0x80040303, 319, L"A condition refers to the workflow state."}, // E_ZVR_STATE_REFERRING_CRS_CONDITION
    {0x80040304, 320, L"Several warnings were found."}, // E_ZVR_STATE_MULTIPLE_WARNINGS_FOUND
    {0x80040305, 321, L"%d blocking warnings found"}, // E_ZVR_STATE_MULTIPLE_BLOCKING_WARNINGS_FOUND
    {0x80040306, 322, L"The drawing is open in detailing mode."}, // E_ZVR_DRAWING_IN_DETAILING_MODE
    {0x80040307, 323, L"The user to restore has another user's name."}, // E_ZVR_DUPLICATE_USER_RESTORE_WARNING
    {0x80040309, 324, L"The file has never been checked in."}, // E_ZVR_FILE_NEVER_CHECKED_IN
    {0x8004030A, 325, L"The folder is in use and cannot be destroyed."}, // E_ZVR_FOLDER_DESTROY_CONSTRAINT_FAILED
    {0x8004030B, 326, L"The assembly is open for review only."}, // E_ZVR_ASSEMBLY_IN_LDR_MODE
    {0x8004030C, 327, L"The file has been migrated to the platform."}, // E_ZVR_FILE_MIGRATED_TO_PLATFORM
    {0x8004030D, 328, L"An export batch still needs this version."}, // E_ZVR_VERSION_OVERWRITE_BLOCKED_BY_EXPORTBATCH
    {0x8004030E, 329, L"This is the last active workflow."}, // E_ZVR_WF_LAST_ACTIVE
    {0x8004030F, 330, L"Another workflow links to this one."}, // E_ZVR_WF_HAS_LINK
    {0x80040310, 331, L"The file is in an archived workflow."}, // E_ZVR_FILE_IN_ARCHIVED_WORKFLOW
    {0x80040311, 332, L"The vault reported the error 0x80040311."},
    {0x80040400, 74, L"The Archive Server could not find the file."}, // E_FVC_FILE_NOT_FOUND
    {0x80040401, 75, L"The Archive Server's disk is full."}, // E_FVC_ARCHIVE_DISK_FULL
    {0x80040403, 76, L"The Archive Server did not answer in time."}, // E_FVC_TIMEOUT
    {0x80040404, 77, L"The Archive Server could not open a temporary file."}, // E_FVC_CANT_OPEN_TEMPFILE
    {0x80040405, 78, L"The Archive Server does not allow the operation."}, // E_FVC_INVALID_OPERATION
    {0x80040406, 79, L"The archived file ended sooner than expected."}, // E_FVC_END_OF_FILE
    {0x80040407, 80, L"The Archive Server could not read or write a file."}, // E_FVC_IO_ERROR
    {0x80040408, 81, L"The file's archive already exists."}, // E_FVC_ARCHIVE_EXISTS
    {0x8004040A, 82, L"The archive holds another revision than expected."}, // E_FVC_REVISION_MISMATCH
    {0x8004040B, 83, L"The local file could not be opened."}, // E_FVC_CANT_OPEN_LOCAL_FILE
    {0x8004040C, 84, L"The file's archive could not be opened."}, // E_FVC_CANT_OPEN_ARCHIVE
    {0x8004040D, 85, L"You don't have permission to use the archive."}, // E_FVC_ARCHIVE_NO_RIGHTS
    {0x8004040E, 86, L"The file's archive is locked."}, // E_FVC_ARCHIVE_IS_LOCKED
    {0x8004040F, 87, L"The file's archive could not be locked."}, // E_FVC_CANT_LOCK_ARCHIVE
    {0x80040410, 88, L"The Archive Server has too many files open."}, // E_FVC_TOO_MANY_FILES
    {0x80040411, 89, L"The archive is open in the wrong mode for the operation."}, // E_FVC_WRONG_MODE
    {0x80040412, 90, L"The Archive Server could not open the Windows Registry."}, // E_FVC_CANT_OPEN_REGISTRY
    {0x80040413, 91, L"The Archive Server could not read the Windows Registry."}, // E_FVC_CANT_READ_REGISTRY
    {0x80040414, 92, L"The Archive Server could not close the Windows Registry."}, // E_FVC_CANT_CLOSE_REGISTRY
    {0x80040415, 93, L"A network socket could not be created."}, // E_FVC_SOCKET_CANT_CREATE
    {0x80040416, 94, L"The network port could not be bound; it may be in use."}, // E_FVC_SOCKET_CANT_BIND
    {0x80040417, 95, L"The Archive Server could not listen for connections."}, // E_FVC_SOCKET_CANT_LISTEN
    {0x80040418, 96, L"The Archive Server could not accept the connection."}, // E_FVC_SOCKET_CANT_ACCEPT
    {0x80040419, 97, L"The connection to the Archive Server could not be closed."}, // E_FVC_SOCKET_CANT_CLOSE
    {0x8004041A, 98, L"The Archive Server could not be reached."}, // E_FVC_SOCKET_CANT_CONNECT
    {0x8004041B, 99, L"Sending to the Archive Server took too long."}, // E_FVC_SOCKET_SEND_TIMEOUT
    {0x8004041C, 100, L"Data could not be sent to the Archive Server."}, // E_FVC_SOCKET_CANT_SEND
    {0x8004041D, 101, L"Receiving from the Archive Server took too long."}, // E_FVC_SOCKET_RECEIVE_TIMEOUT
    {0x8004041E, 102, L"Data could not be received from the Archive Server."}, // E_FVC_SOCKET_CANT_RECEIVE
    {0x8004041F, 103, L"The address of the connection could not be read."}, // E_FVC_SOCKET_CANT_GET_PEERNAME
    {0x80040420, 103, L"The address of the connection could not be read."}, // E_FVC_SOCKET_CANT_GET_SOCKET_NAME
    {0x80040421, 141, L"The computer was not found on the network."}, // E_FVC_SOCKET_CANT_GET_HOSTBYNAME
    {0x80040422, 141, L"The computer was not found on the network."}, // E_FVC_SOCKET_CANT_GET_HOSTBYADDRESS
    {0x80040423, 104, L"The Archive Server reported an unknown error."}, // E_FVC_UNKNOWN_ERROR
    {0x80040424, 105, L"The Archive Server is shutting down."}, // E_FVC_SERVER_SHUTTING_DOWN
    {0x80040425, 90, L"The Archive Server could not open the Windows Registry."}, // E_FVC_CANT_WRITE_TO_REGISTRY
    {0x80040426, 106, L"The Archive Server is busy. Try again later."}, // E_FVC_WAIT
    {0x80040427, 107, L"The parent folder is missing on the Archive Server."}, // E_FVC_NO_PARENT_FOLDER
    {0x80040428, 108, L"The Archive Server could not create a folder."}, // E_FVC_CANT_CREATE_DIR
    {0x80040429, 109, L"The Archive Server already has a vault of that name."}, // E_FVC_VAULT_EXISTS
    {0x8004042A, 110, L"Some folders were left behind on the Archive Server."}, // E_FVC_DIRS_LEFT
    {0x8004042B, 111, L"The remote Archive Server could not be reached."}, // E_FVC_REMOTE_CANT_CONNECT
    {0x8004042C, 112, L"The remote Archive Server has no valid defaults."}, // E_FVC_REMOTE_NOT_VALID_DEFAULT
    {0x8004042D, 113, L"The archive's root folder could not be deleted."}, // E_FVC_CANT_DELETE_ROOT_FOLDER
    {0x8004042E, 114, L"The SQL Server management objects have the wrong version."}, // E_FVC_SQLDMO_BAD_VERSION
    {0x8004042F, 116, L"The SQL Server management objects are not installed."}, // E_FVC_SQLDMO_NOT_INSTALLED
    {0x80040430, 117, L"The SQL Server management objects reported an error."}, // E_FVC_SQLDMO_ERROR
    {0x80040431, 115, L"The archive's root folder could not be created."}, // E_FVC_CANT_CREATE_ROOT_FOLDER
    {0x800404C5, 118, L"The Archive Server is not a member of a domain."}, // E_FVC_NOT_DOMAIN_MEMBER
    {0x800404C6, 120, L"The archive's revision data could not be read."}, // E_FVC_RCERAW_PARSE
    {0x800404C7, 121, L"The file's archive could not be unlocked."}, // E_FVC_CANT_UNLOCK_ARCHIVE
    {0x800404C8, 122, L"The Archive Server was not found on the network."}, // E_FVC_CANT_FIND_ARCHIVE_SERVER
    {0x800404C9, 125, L"The file could not be replicated."}, // E_FVC_COULD_NOT_REPLICATE
    {0x800404CA, 126, L"The name of the computer could not be read."}, // E_FVC_CANT_GET_COMPUTER_NAME
    {0x800404CB, 127, L"The Archive Server's schedule could not be read."}, // E_FVC_SCHEDULE_PARSE_ERROR
    {0x800404CC, 139, L"The connection to the Archive Server has been closed."}, // E_FVC_SOCKET_CLOSED
    {0x800404CD, 142, L"The Archive Server has no vault of that name."}, // E_FVC_VAULT_DOESNT_EXIST
    {0x800404CE, 156, L"The Archive Server does not accept this type of login."}, // E_FVC_BAD_LOGIN_TYPE
    {0x800404CF, 161, L"The SQL Server account is not valid."}, // E_FVC_BAD_SQL_ACCOUNT
    {0x800404D0, 162, L"The user account is not valid."}, // E_FVC_BAD_USER_ACCOUNT
    {0x800404D1, 178, L"No cold storage handler is installed."}, // E_FVC_NO_COLDSTORAGE_HANDLER
    {0x800404D2, 184, L"The replicated database settings are wrong."}, // E_FVC_WRONG_REPLICATED_SQL_INFORMATION
    {0x800404D3, 187, L"The Archive Server has ended the connection."}, // E_FVC_SERVER_DISCONNECTED
    {0x800404D4, 216, L"The vault is too old for this Archive Server."}, // E_FVC_VAULT_VERSION_TOO_OLD
    {0x800404D5, 288, // E_FVC_CS_FILE_NOT_FOUND
     L"The file that you are trying to access is currently placed in cold storage."},
    {0x8007000E, 33, L"There is not enough memory for the operation."}, // E_OUTOFMEMORY
    {0x80070057, 34, L"An argument is not valid."}, // E_INVALIDARG
};
// clang-format on
} // namespace

std::span<const HostError> goGetHostErrors()
{
    return kRows;
}
