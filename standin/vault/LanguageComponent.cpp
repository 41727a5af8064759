#include "standin/vault/LanguageComponent.h"

#include "platform/com/ClassFactory.h"
#include "standin/vault/ServedObject.h"

namespace standin
{
namespace
{
class Language final : public ServedObject<IZvrLanguage>
{
public:
    Language(Vault& vault, LanguageComponent::Texts texts) : ServedObject(vault), moTexts(std::move(texts)) {}

    STDMETHODIMP mlInit(BSTR product, BSTR stringModule) override
    {
        return mlServe({"IZvrLanguage::mlInit", goText(stringModule)}, [&] {
            gvRequire(goText(product) == L"Vextor Tessor", E_INVALIDARG);
            moModule = goText(stringModule);
        });
    }

    STDMETHODIMP mlGetText(long number, BSTR section, BSTR* text) override
    {
        return mlAnswer({"IZvrLanguage::mlGetText"}, text, [&] {
            gvRequire(!moModule.empty(), E_ZVR_NOT_INITIALIZED);
            const std::wstring* found = goFind(moTexts, {moModule, goText(section), number});
            return found ? goAllocBstr(*found) : nullptr;
        });
    }

private:
    LanguageComponent::Texts moTexts;
    std::wstring moModule;
};
} // namespace

LanguageComponent::LanguageComponent(Vault& vault, Texts texts)
{
    const auto factory = goCreateObject<ClassFactory<Language>>(
        [&vault, texts = std::move(texts)] { return goCreateObject<Language>(vault, texts); });
    glCheck(CoRegisterClassObject(CLSID_ZvrLanguage, factory->moInnerUnknown(), CLSCTX_INPROC_SERVER,
                                  REGCLS_MULTIPLEUSE, &mlRegistration));
}
} // namespace standin
