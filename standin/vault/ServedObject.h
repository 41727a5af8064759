#pragma once

#include "platform/com/ComError.h"
#include "platform/com/ComObject.h"
#include "platform/com/Variant.h"
#include "standin/vault/Objects.h"

namespace standin
{
/// What the vault's COM objects share: each is counted, and each of its calls passes the gate.
class Server
{
public:
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

protected:
    explicit Server(Vault& vault);
    ~Server();

    template <class Body>
    HRESULT mlServe(const Call& call, Body&& body)
    {
        const auto timed = moVault.moCalls.moTimeCall();
        const HRESULT verdict = glGuard([&] { return moVault.moCalls.mlPass(call); });
        if (verdict != S_OK)
            return verdict;
        const HRESULT result = glGuard(body);
        const HRESULT kept = glGuard([&] { moVault.mvKeepState(); });
        return FAILED(kept) && SUCCEEDED(result) ? kept : result;
    }

    /// Serves a call with one out argument, which is empty after a failure.
    template <class Value, class Produce>
    HRESULT mlAnswer(const Call& call, Value* answer, Produce&& produce)
    {
        return mzbClear(answer) ? mlServe(call, [&] { *answer = produce(); }) : E_POINTER;
    }

    /// Empties out arguments; false when one of them is null.
    template <class... Values>
    static bool mzbClear(Values*... answers)
    {
        return (... && (answers && (*answers = Values{}, true)));
    }

    /// For the subject of a call; empty when there is no such file.
    std::wstring moPathOf(long fileId) const;

    Vault& moVault;
};

template <class... Interfaces>
class ServedObject : public ComObject<Interfaces...>, protected Server
{
public:
    explicit ServedObject(Vault& vault) : Server(vault) {}
};

/// A new object, as its first interface.
template <class Class, class... Arguments>
ComPtr<typename Class::MainInterface> goMake(Arguments&&... arguments)
{
    const ObjectPtr<Class> object = goCreateObject<Class>(std::forward<Arguments>(arguments)...);
    return static_cast<typename Class::MainInterface*>(object.get());
}

/// Copies a value into an out argument; S_FALSE when there is none.
HRESULT glHandOut(const _variant_t* value, VARIANT* answer);

/// The number in an argument that must be VT_I4.
long glNumberArgument(const VARIANT* argument);
} // namespace standin
