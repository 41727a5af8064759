/*
 * Counts the living COM objects of the process in an atomic that their common base raises and
 * lowers, and holds the helpers with which those objects read and fill VARIANT arguments.
 */
#include "standin/vault/ServedObject.h"

namespace standin
{
namespace
{
std::atomic<long> glLiveObjects = 0;
}

long glCountLiveObjects()
{
    return glLiveObjects;
}

Server::Server(Vault& vault) : moVault(vault)
{
    ++glLiveObjects;
}

Server::~Server()
{
    --glLiveObjects;
}

std::wstring Server::moPathOf(long fileId) const
{
    const File* file = moVault.moFindFile(fileId);
    return file ? file->moPath : std::wstring();
}

HRESULT glHandOut(const _variant_t* value, VARIANT* answer)
{
    // S_FALSE still counts as success. The answer is not touched here, so the caller must have
    // emptied it before.
    if (!value)
        return S_FALSE;
    *answer = _variant_t(*value).Detach();
    return S_OK;
}

long glNumberArgument(const VARIANT* argument)
{
    gvRequire(argument && argument->vt == VT_I4, E_INVALIDARG);
    return argument->lVal;
}
} // namespace standin
