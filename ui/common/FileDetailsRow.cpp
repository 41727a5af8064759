#include "ui/common/FileDetailsRow.h"

#include "platform/win/Files.h"
#include "ui/common/SystemIcons.h"

namespace
{
std::wstring goDescribeVersion(const ZvrManager::File& file)
{
    const std::wstring current = file.mlVersionGot == -1 ? L"-" : std::to_wstring(file.mlVersionGot);
    return std::to_wstring(file.mlGetWorkingVersion()) + L'/' + current;
}
} // namespace

FileDetailsRow::FileDetailsRow(const DetailsLayout& layout, const ZvrManager::File& file)
    : moLayout(layout), moFileName(goFileName(file.moPath)), moConfiguration(file.moConfiguration),
      moVersion(goDescribeVersion(file)), moFolder(goParentFolder(file.moPath)), moExtra(file.moRecordOnlyPath)
{
}

void FileDetailsRow::mvGetText(int column, wchar_t* buffer, int size) const
{
    mzvCopyText(mbHasColumn(column) ? moGetText(moLayout.moColumns[column]) : std::wstring_view(), buffer, size);
}

int FileDetailsRow::mlGetImage(int column) const
{
    if (!mbHasColumn(column))
        return kNoImage;
    switch (moLayout.moColumns[column])
    {
    case DetailsField::FileName:
        return glGetFileTypeSystemIcon(moFileName);
    case DetailsField::Printer:
        return moExtra.empty() ? kNoImage : moLayout.mlPrinterIcon;
    case DetailsField::Folder:
        return moLayout.mlFolderIcon;
    case DetailsField::OutputFile:
        return moExtra.empty() ? kNoImage : glGetFileTypeSystemIcon(moExtra);
    default:
        return kNoImage;
    }
}

bool FileDetailsRow::mbHasColumn(int column) const
{
    return column >= 0 && column < std::ssize(moLayout.moColumns);
}

const std::wstring& FileDetailsRow::moGetText(DetailsField field) const
{
    switch (field)
    {
    case DetailsField::FileName:
        return moFileName;
    case DetailsField::Configuration:
        return moConfiguration;
    case DetailsField::Version:
        return moVersion;
    case DetailsField::Folder:
        return moFolder;
    default:
        return moExtra;
    }
}
