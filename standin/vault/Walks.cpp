#include "standin/vault/Walks.h"

#include "standin/vault/ServedObject.h"

#include <numeric>

namespace standin
{
namespace
{
class Position final : public ServedObject<IZvrPos>
{
public:
    Position(Vault& vault, std::vector<long> ids) : ServedObject(vault), moIds(std::move(ids)) {}

    STDMETHODIMP mlIsAtEnd() override
    {
        return mlServe({"IZvrPos::mlIsAtEnd"}, [&] { return mlNext < moIds.size() ? S_FALSE : S_OK; });
    }

    long mlTake()
    {
        gvRequire(mlNext < moIds.size(), E_ZVR_END_OF_LIST);
        return moIds[mlNext++];
    }

private:
    std::vector<long> moIds;
    size_t mlNext = 0;
};

class StringList final : public ServedObject<IZvrStringList>
{
public:
    StringList(Vault& vault, std::vector<std::wstring> texts) : ServedObject(vault), moTexts(std::move(texts)) {}

    STDMETHODIMP mlGetFirstPosition(IZvrPos** position) override
    {
        return mlAnswer({"IZvrStringList::mlGetFirstPosition"}, position, [&] {
            std::vector<long> indexes(moTexts.size());
            std::iota(indexes.begin(), indexes.end(), 0);
            return goMakePosition(moVault, std::move(indexes)).Detach();
        });
    }

    STDMETHODIMP mlGetNext(IZvrPos* position, BSTR* text) override
    {
        return mlAnswer({"IZvrStringList::mlGetNext"}, text,
                        [&] { return goAllocBstr(moTexts.at(glTakeNext(position))); });
    }

private:
    std::vector<std::wstring> moTexts;
};
} // namespace

ComPtr<IZvrPos> goMakePosition(Vault& vault, std::vector<long> ids)
{
    return goMake<Position>(vault, std::move(ids));
}

long glTakeNext(IZvrPos* position)
{
    auto* own = dynamic_cast<Position*>(position);
    gvRequire(own != nullptr, E_INVALIDARG);
    return own->mlTake();
}

ComPtr<IZvrStringList> goMakeStringList(Vault& vault, std::vector<std::wstring> texts)
{
    return goMake<StringList>(vault, std::move(texts));
}
} // namespace standin
