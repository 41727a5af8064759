#pragma once

#include "ui/common/VListCtrlItem.h"
#include "vault/ZvrManager.h"

#include <vector>

enum class DetailsField
{
    FileName,
    Configuration,
    Printer,
    Version,
    Folder,
    OutputFile
};

/// What all rows of a details page share. The icons are indices into the system's image list.
struct DetailsLayout
{
    std::vector<DetailsField> moColumns;
    int mlPrinterIcon = kNoImage;
    int mlFolderIcon = kNoImage;
};

/// One file of a task instance.
class FileDetailsRow : public VListCtrlItem
{
public:
    /// The layout outlives the row.
    FileDetailsRow(const DetailsLayout& layout, const ZvrManager::File& file);

    void mvGetText(int column, wchar_t* buffer, int size) const override;
    int mlGetImage(int column) const override;

private:
    bool mbHasColumn(int column) const;
    const std::wstring& moGetText(DetailsField field) const;

    const DetailsLayout& moLayout;
    std::wstring moFileName;
    std::wstring moConfiguration;
    std::wstring moVersion;
    std::wstring moFolder;
    std::wstring moExtra; ///< A print task's printer, or a convert task's output file.
};
