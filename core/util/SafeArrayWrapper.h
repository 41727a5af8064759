#pragma once

#include "platform/com/ComError.h"
#include "platform/sdk/Vault.h"

/// The part of SafeArrayWrapper that does not depend on the type of the elements. Failures are raised.
class SafeArrayHolder
{
public:
    SafeArrayHolder(const SafeArrayHolder&) = delete;
    SafeArrayHolder& operator=(const SafeArrayHolder&) = delete;

    /// A new zeroed array with the lower bound 0, in place of the one held.
    void mvCreate(VARTYPE elementType, size_t count, void* typeInformation = nullptr);

    /// Takes over an array that a host call returned. Null counts as an empty array.
    void mvAttach(SAFEARRAY* array) { mvHold(array, true); }

    /// Gives access to an array that stays its owner's.
    void mvBorrow(SAFEARRAY* array) { mvHold(array, false); }

    /// Hands the array over, unlocked.
    [[nodiscard]] SAFEARRAY* moDetach() noexcept;

    size_t mlGetCount() const { return mlCount; }

protected:
    SafeArrayHolder() = default;
    ~SafeArrayHolder() { mvReset(); }

    void mvCreateRecordsOf(REFGUID record, size_t count);

    // By the array's own element size: the host packs a record more tightly than the compiler does.
    void* moElement(size_t index) const { return static_cast<char*>(moData) + index * moArray->cbElements; }

private:
    void mvHold(SAFEARRAY* array, bool owned);
    void mvReset() noexcept;

    bool mbOwned = true;
    SAFEARRAY* moArray = nullptr;
    void* moData = nullptr;
    size_t mlCount = 0;
};

/// Holds a one-dimensional SAFEARRAY and keeps it locked, so that its elements can be read and filled in place.
template <class T>
class SafeArrayWrapper : public SafeArrayHolder
{
public:
    /// A new array of one of the host's records.
    void mvCreateRecords(size_t count) { mvCreateRecordsOf(__uuidof(T), count); }

    T& operator[](size_t index) const { return *static_cast<T*>(moElement(index)); }

    struct Cursor
    {
        const SafeArrayWrapper* moArray;
        size_t mlIndex;

        T& operator*() const { return (*moArray)[mlIndex]; }
        void operator++() { ++mlIndex; }
        bool operator==(const Cursor&) const = default;
    };

    Cursor begin() const { return {this, 0}; }
    Cursor end() const { return {this, mlGetCount()}; }
};
