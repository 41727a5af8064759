#pragma once

// The numbers in which the host's file-reference tree and its owner talk to each other.

#include "platform/sdk/Vault.h"

enum e_treeColumn : long
{
    ZvrTreeCol_Name = 0,
    ZvrTreeCol_Relation = 1,
    ZvrTreeCol_Status = 2,
    ZvrTreeCol_Folder = 4,
    ZvrTreeCol_Version = 19,
    ZvrTreeCol_Check = 27,
    ZvrTreeCol_Configuration = 29
};

/// An option of IFileRefCmd::mlGetColumns: a file's drawings are shown under it, beside its references.
inline constexpr long kZvrTreeShowDrawings = 0x400;

/// IFileRefCmd::mlGetText: the title of the check boxes' column.
inline constexpr long kZvrTreeCheckTitle = 6;

// IFileRefItem::mlGetStatus
inline constexpr long kZvrTreeStatusNone = 1;
inline constexpr long kZvrTreeStatusMessage = 36;

// IFileRefItem::mlGetId
inline constexpr long kZvrTreeVersion = 1;
inline constexpr long kZvrTreeAttachedVersion = 8;

/// IFileRefItem::mlSetCheck: other rows may have changed too.
inline constexpr HRESULT S_ZVR_REFRESH_CHECKS = 0x00040201;

// IFileRefItem3::mlGetProperty, and the values of the kind of reference.
inline constexpr long kZvrTreeConfiguration = 0;
inline constexpr long kZvrTreeReferenceKind = 2;
inline constexpr long kZvrTreeItemTag = 4;
inline constexpr long kZvrTreeDocumentReference = 1;
inline constexpr long kZvrTreeCustomReference = 2;

/// IFileRefItemIcon::mlGetIcon
inline constexpr long kZvrTreeVirtualComponentIcon = 417;
