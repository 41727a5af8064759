#pragma once

#include <atomic>
#include <utility>

/// The base of a heap object that lives as long as something holds a reference to it.
class RefObj
{
public:
    RefObj(const RefObj&) = delete;
    RefObj& operator=(const RefObj&) = delete;

    long mlAddRef() { return ++mlReferences; }

    long mlRelease()
    {
        const long remaining = --mlReferences;
        if (remaining == 0)
            delete this;
        return remaining;
    }

protected:
    RefObj() = default;
    virtual ~RefObj() = default;

private:
    std::atomic<long> mlReferences = 0;
};

/// Holds one reference to a RefObj.
template <class T>
class RefPtr
{
public:
    RefPtr() = default;

    RefPtr(T* object) : moObject(object)
    {
        if (moObject)
            moObject->mlAddRef();
    }

    RefPtr(const RefPtr& other) : RefPtr(other.moObject) {}
    RefPtr(RefPtr&& other) noexcept : moObject(std::exchange(other.moObject, nullptr)) {}

    RefPtr& operator=(RefPtr other) noexcept
    {
        std::swap(moObject, other.moObject);
        return *this;
    }

    virtual ~RefPtr()
    {
        if (moObject)
            moObject->mlRelease();
    }

    T* get() const { return moObject; }
    T* operator->() const { return moObject; }
    T& operator*() const { return *moObject; }
    explicit operator bool() const { return moObject != nullptr; }

private:
    T* moObject = nullptr;
};

template <class T, class... Arguments>
RefPtr<T> goMakeRef(Arguments&&... arguments)
{
    return RefPtr<T>(new T(std::forward<Arguments>(arguments)...));
}
