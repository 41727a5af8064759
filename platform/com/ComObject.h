#pragma once

#include "platform/com/ComPtr.h"
#include "platform/com/ModuleLock.h"

#include <atomic>
#include <tuple>
#include <type_traits>
#include <utility>

/// The base of a COM object that answers the given interfaces, and IDispatch when the first of them is dual. It lives
/// on the heap (see goCreateObject), holds a module lock and can be aggregated.
template <class... Interfaces>
class ComObject : public Interfaces...
{
public:
    using MainInterface = std::tuple_element_t<0, std::tuple<Interfaces...>>;

    ComObject(const ComObject&) = delete;
    ComObject& operator=(const ComObject&) = delete;

    STDMETHODIMP QueryInterface(REFIID id, void** answer) override { return moOuter->QueryInterface(id, answer); }
    STDMETHODIMP_(ULONG) AddRef() override { return moOuter->AddRef(); }
    STDMETHODIMP_(ULONG) Release() override { return moOuter->Release(); }

    /// The IUnknown that governs this object's own life, also inside an aggregate.
    IUnknown* moInnerUnknown() { return &moInner; }

    /// Makes the object a part of `outer`, which from now on answers for its identity and count.
    void mvAggregateInto(IUnknown* outer) { moOuter = outer; }

protected:
    ComObject() = default;
    virtual ~ComObject() = default;

    /// The object as the interface `id`, without a reference; null when it does not have that interface.
    virtual IUnknown* moFindInterface(REFIID id)
    {
        if (std::is_base_of_v<IDispatch, MainInterface> && id == __uuidof(IDispatch))
            return static_cast<MainInterface*>(this);
        IUnknown* found = nullptr;
        ((found = id == goInterfaceId<Interfaces>() ? static_cast<Interfaces*>(this) : found), ...);
        return found;
    }

private:
    class Inner final : public IUnknown
    {
    public:
        explicit Inner(ComObject& object) : moObject(object) {}

        STDMETHODIMP QueryInterface(REFIID id, void** answer) override
        {
            if (!answer)
                return E_POINTER;
            IUnknown* found = id == __uuidof(IUnknown) ? this : moObject.moFindInterface(id);
            *answer = found;
            if (!found)
                return E_NOINTERFACE;
            found->AddRef();
            return S_OK;
        }

        STDMETHODIMP_(ULONG) AddRef() override { return ++mlCount; }

        STDMETHODIMP_(ULONG) Release() override
        {
            const ULONG count = --mlCount;
            if (count == 0)
            {
                // What the destructor lets go of may take and drop a reference to this object once more.
                mlCount = 1;
                delete &moObject;
            }
            return count;
        }

    private:
        ComObject& moObject;
        std::atomic<ULONG> mlCount = 0;
    };

    ModuleLock moModuleLock;
    Inner moInner{*this};
    IUnknown* moOuter = &moInner;
};

/// A counted reference to a COM object by its class, for code that needs more of it than its interfaces.
template <class Class>
class ObjectPtr
{
public:
    ObjectPtr() = default;
    explicit ObjectPtr(Class* object) : moObject(object), moHold(object ? object->moInnerUnknown() : nullptr) {}

    Class* get() const { return moObject; }
    Class* operator->() const { return moObject; }
    explicit operator bool() const { return moObject != nullptr; }

    /// Hands a new reference out through an out argument.
    template <class Interface>
    HRESULT mlCopyTo(Interface** answer) const
    {
        return moHold->QueryInterface(__uuidof(Interface), reinterpret_cast<void**>(answer));
    }

private:
    Class* moObject = nullptr;
    ComPtr<IUnknown> moHold;
};

template <class Class, class... Arguments>
ObjectPtr<Class> goCreateObject(Arguments&&... arguments)
{
    return ObjectPtr<Class>(new Class(std::forward<Arguments>(arguments)...));
}
