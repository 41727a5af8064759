#pragma once

#include "ui/print/FileInfo.h"
#include "ui/print/FileListing.h"

#include <map>

/// The files that the print dialog offers: one entry for each file and configuration, linked to its references and
/// drawings.
class PrintFileList
{
public:
    /// Replaces the entries. One that was there before keeps its check; a new one is checked when the user selected
    /// it, or else as `autoSelect` (e_autoSelect) says.
    void mvRebuild(const FileListing& listing, long autoSelect);

    const FileInfoList& moGetRoots() const { return moRoots; }

    /// In the order of the listing.
    std::vector<const FileInfo*> moGetChecked() const;

private:
    /// A file id, and a configuration in upper case.
    using Key = std::pair<long, std::wstring>;

    struct Ref
    {
        Key moFile;
        Key moParent;
    };

    static Key mzoMakeKey(long fileId, const std::wstring& configuration);
    FileInfo* moFind(const Key& key) const;
    void mvLink(const std::vector<Ref>& links);

    FileInfoList moAllFiles;
    FileInfoList moRoots;
    std::map<Key, FileInfo*> moByKey;
};
