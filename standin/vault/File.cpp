#include "standin/vault/File.h"

#include "platform/win/Files.h"
#include "platform/win/Text.h"
#include "standin/vault/Errors.h"
#include "standin/vault/LocalFiles.h"

#include <algorithm>

namespace standin
{
_variant_t Version::moCardValue(const std::wstring& variable, const std::wstring& configuration) const
{
    const auto* values = goFind(moCard, configuration);
    const _variant_t* value = values ? goFind(*values, variable) : nullptr;
    return value ? *value : _variant_t();
}

long File::mlCurrentVersion() const
{
    return std::max(static_cast<long>(moVersions.size()), 1L);
}

long File::mlResolveVersion(long number) const
{
    gvRequire(number >= 0 && number <= mlCurrentVersion(), E_ZVR_VERSION_MISMATCH);
    return number == 0 ? mlCurrentVersion() : number;
}

Version& File::moVersion(long number)
{
    const long resolved = mlResolveVersion(number);
    return moVersions.empty() ? moCheckOut.value().moDraft : moVersions[resolved - 1];
}

std::wstring File::moLatestRevision() const
{
    const auto revised = std::find_if(moVersions.rbegin(), moVersions.rend(),
                                      [](const Version& version) { return !version.moRevision.empty(); });
    return revised == moVersions.rend() ? std::wstring() : revised->moRevision;
}

long File::mlLocalVersion()
{
    return goReadFile(goLongPathForm(moPath)) == moVersion(mlFetchedVersion).moContent ? mlFetchedVersion : 0;
}

bool File::mbIsDrawing() const
{
    return gbEqualNoCase(goExtension(moPath), L"vxtdrw");
}

bool File::mbIsModel() const
{
    const std::wstring extension = goExtension(moPath);
    return gbEqualNoCase(extension, L"vxtprt") || gbEqualNoCase(extension, L"vxtasm");
}
} // namespace standin
