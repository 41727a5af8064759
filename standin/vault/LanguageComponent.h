#pragma once

#include "standin/vault/Vault.h"

#include <tuple>

namespace standin
{
/// Installs the host's language component in this process for the length of its scope.
class LanguageComponent
{
public:
    /// By module, section and number.
    using Texts = std::map<std::tuple<std::wstring, std::wstring, long>, std::wstring>;

    LanguageComponent(Vault& vault, Texts texts);
    LanguageComponent(const LanguageComponent&) = delete;
    LanguageComponent& operator=(const LanguageComponent&) = delete;
    ~LanguageComponent() { CoRevokeClassObject(mlRegistration); }

private:
    DWORD mlRegistration = 0;
};
} // namespace standin
