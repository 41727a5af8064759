#pragma once

#include "platform/sdk/Vault.h"
#include "platform/win/Handles.h"

#include <span>

namespace standin
{
using UniqueArray = Unique<SAFEARRAY*, &SafeArrayDestroy>;

/// A zeroed vector.
UniqueArray goMakeArray(VARTYPE type, size_t count, IRecordInfo* record = nullptr);
UniqueArray goMakeRecordArray(REFGUID record, size_t count);

/// Refuses what is no vector of that record, and one that its sender has left locked.
void gvCheckRecordArray(SAFEARRAY* array, REFGUID record);

template <class Element>
std::span<Element> goElements(SAFEARRAY* array)
{
    return {static_cast<Element*>(array->pvData), array->rgsabound[0].cElements};
}

/// The records of an array that an add-in has handed over.
template <class Record>
std::span<const Record> goRecordsIn(SAFEARRAY* array)
{
    gvCheckRecordArray(array, __uuidof(Record));
    return goElements<const Record>(array);
}

/// An array with one record for each item; it owns the texts in them.
template <class Record, class Items, class Convert>
UniqueArray goMakeRecords(const Items& items, Convert&& convert)
{
    UniqueArray array = goMakeRecordArray(__uuidof(Record), items.size());
    auto record = goElements<Record>(array.get()).begin();
    for (const auto& item : items)
        convert(item, *record++);
    return array;
}
} // namespace standin
