#pragma once

#include "platform/com/ComError.h"
#include "platform/com/ComObject.h"

#include <functional>

/// The class object of a ComObject class. By default it makes each object with the class's default constructor.
template <class Class>
class ClassFactory final : public ComObject<IClassFactory>
{
public:
    using Creator = std::function<ObjectPtr<Class>()>;

    ClassFactory() : moCreator([] { return goCreateObject<Class>(); }) {}
    explicit ClassFactory(Creator creator) : moCreator(std::move(creator)) {}

    STDMETHODIMP CreateInstance(IUnknown* outer, REFIID id, void** answer) override
    {
        if (!answer)
            return E_POINTER;
        *answer = nullptr;
        if (outer && id != __uuidof(IUnknown))
            return CLASS_E_NOAGGREGATION;

        return glGuard([&] {
            const ObjectPtr<Class> object = moCreator();
            if (outer)
                object->mvAggregateInto(outer);
            return object->moInnerUnknown()->QueryInterface(id, answer);
        });
    }

    STDMETHODIMP LockServer(BOOL lock) override
    {
        if (lock)
            ModuleLock::mzvAdd();
        else
            ModuleLock::mzvRemove();
        return S_OK;
    }

private:
    Creator moCreator;
};
