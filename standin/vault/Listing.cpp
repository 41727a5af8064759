#include "standin/vault/Listing.h"

#include <set>

namespace standin
{
namespace
{
class Listing
{
public:
    Listing(Vault& vault, long options) : moVault(vault), mlOptions(options) {}

    void mvAddRequested(const ListingRequest& request)
    {
        File* file = moVault.moFindFileAsGiven(request.moPath);
        if (file)
            mvAdd(moMakeRow(*file, request.moConfiguration, file->mlFetchedVersion));
        else
            moRows.push_back({request.moPath});
    }

    void mvAddReferences()
    {
        // The parents grow in number while they are walked.
        for (size_t index = 0; index < moParents.size(); ++index)
        {
            const ListingRow parent = moParents[index];
            for (const Reference& reference : parent.moFile->moVersion(parent.mlVersion).moReferences)
                if (File* file = moVault.moFindFile(reference.mlFileId))
                    mvAddReference(parent, *file, reference);
        }
    }

    void mvAddDrawings()
    {
        const std::map<long, std::set<long>> drawingsByModel = moFindUnlistedDrawings();
        for (const ListingRow& parent : moParents)
            if (const std::set<long>* drawingIds = goFind(drawingsByModel, parent.moFile->mlId))
                for (const long id : *drawingIds)
                {
                    File& drawing = moVault.moGetFile(id);
                    moRows.push_back(
                        mzoPlaceUnder(parent, moMakeRow(drawing, {}, drawing.mlCurrentVersion()), ZvrRet_Drawing));
                }
    }

    std::vector<ListingRow> moTakeRows() { return std::move(moRows); }

private:
    void mvAddReference(const ListingRow& parent, File& file, const Reference& reference)
    {
        const long version = (mlOptions & ZvrList_AsBuilt) != 0 ? reference.mlVersion : file.mlCurrentVersion();
        ListingRow row = moMakeRow(file, reference.moConfiguration, version);
        row.mlAttachedVersion = reference.mlVersion;
        mvAdd(mzoPlaceUnder(parent, std::move(row), reference.mbCustom ? ZvrRet_CustomReference : 0));
    }

    // A model that is named without a configuration is listed in its first.
    ListingRow moMakeRow(File& file, std::wstring configuration, long version) const
    {
        const std::vector<std::wstring>& names = file.moVersion(version).moConfigurations;
        if ((mlOptions & ZvrList_Configurations) == 0)
            configuration.clear();
        else if (configuration.empty() && file.mbIsModel() && names.size() > 1)
            configuration = names[1];
        return {file.moPath, &file, std::move(configuration), version, version};
    }

    static ListingRow mzoPlaceUnder(const ListingRow& parent, ListingRow row, long returnFlags)
    {
        row.mlParentId = parent.moFile->mlId;
        row.moParentConfiguration = parent.moConfiguration;
        row.mlReturnFlags = returnFlags;
        return row;
    }

    void mvAdd(const ListingRow& row)
    {
        moRows.push_back(row);
        if (moListed[row.moFile->mlId].insert(row.moConfiguration).second && moVault.mbMay(Access::Read, *row.moFile))
            moParents.push_back(row);
    }

    std::map<long, std::set<long>> moFindUnlistedDrawings() const
    {
        std::map<long, std::set<long>> drawingsByModel;
        for (auto& [id, file] : moVault.moFiles())
            if (file.mbIsDrawing() && !moListed.contains(id))
                for (const Reference& reference : file.moVersion().moReferences)
                    drawingsByModel[reference.mlFileId].insert(id);
        return drawingsByModel;
    }

    Vault& moVault;
    long mlOptions;
    std::vector<ListingRow> moRows;
    std::vector<ListingRow> moParents; // the first row of each readable file and configuration
    std::map<long, std::set<std::wstring, LessNoCase>> moListed;
};
} // namespace

std::vector<ListingRow> goListFiles(Vault& vault, const std::vector<ListingRequest>& requests, long options)
{
    Listing listing(vault, options);
    for (const ListingRequest& request : requests)
        listing.mvAddRequested(request);
    if ((options & ZvrList_References) != 0)
        listing.mvAddReferences();
    if ((options & ZvrList_Drawings) != 0)
        listing.mvAddDrawings();
    return listing.moTakeRows();
}
} // namespace standin
