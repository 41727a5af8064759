#pragma once

#include "core/util/Lst.h"
#include "core/util/RefObj.h"

#include <string>

class FileInfo;
using FileInfoList = Lst<RefPtr<FileInfo>>;

/// A file in one configuration, as the print dialog lists it. The links between files never form a circle.
class FileInfo : public RefObj
{
public:
    enum State
    {
        Printable = 0,
        Unsupported = 2
    };

    long mlFileId = 0;
    long mlFolderId = 0;
    std::wstring moName;
    std::wstring moConfiguration;
    std::wstring moFolderPath; ///< Without a trailing backslash.
    long mlAttachedVersion = 0;
    long mlVersion = 0;
    bool mbChecked = true;
    State mlState = Printable;
    std::wstring moMessage; ///< Why it cannot be printed.
    long mlFlags = 0;       ///< e_listReturnFlag
    FileInfoList moReferences;
    FileInfoList moDrawings;
};
