#include "standin/host/tree/TreeComponent.h"

#include "platform/com/ClassFactory.h"
#include "standin/host/tree/TreeWindow.h"

#include <optional>

namespace standin
{
namespace
{
class TreeControl final : public ComObject<IXRefTreeListCtrl>
{
public:
    STDMETHODIMP mlCreateWindow(long parent, long left, long top, long right, long bottom, IFileRefCmd* owner,
                                BSTR /*name*/, long* window) override
    {
        if (!owner || !window || !IsWindow(ghFromHostWindow(parent)))
            return E_INVALIDARG;
        if (moWindow)
            return E_UNEXPECTED;
        return glGuard([&] {
            moWindow.emplace(owner, ghFromHostWindow(parent), RECT{left, top, right, bottom});
            *window = glToHostWindow(moWindow->mhHandle());
        });
    }

    STDMETHODIMP mlRefresh() override
    {
        return moWindow ? glGuard([&] { moWindow->mvRefresh(); }) : E_UNEXPECTED;
    }

private:
    std::optional<TreeWindow> moWindow;
};
} // namespace

TreeComponent::TreeComponent()
{
    const auto factory = goCreateObject<ClassFactory<TreeControl>>();
    glCheck(CoRegisterClassObject(CLSID_XRefTreeListCtrl, factory->moInnerUnknown(), CLSCTX_INPROC_SERVER,
                                  REGCLS_MULTIPLEUSE, &mlRegistration));
}

TreeComponent::~TreeComponent()
{
    CoRevokeClassObject(mlRegistration);
}
} // namespace standin
