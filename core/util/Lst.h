#pragma once

#include <objbase.h>

#include <list>
#include <new>
#include <utility>

template <class T>
struct TaskAllocator
{
    using value_type = T;

    TaskAllocator() = default;

    template <class Other>
    TaskAllocator(const TaskAllocator<Other>&)
    {
    }

    T* allocate(size_t count)
    {
        void* memory = CoTaskMemAlloc(count * sizeof(T));
        if (!memory)
            throw std::bad_alloc();
        return static_cast<T*>(memory);
    }

    void deallocate(T* memory, size_t) { CoTaskMemFree(memory); }
    bool operator==(const TaskAllocator&) const = default;
};

/// A doubly linked list whose nodes come from the COM task allocator.
template <class T>
class Lst
{
public:
    virtual ~Lst() = default;

    void mvAddTail(T value) { moNodes.push_back(std::move(value)); }

    /// Takes the first value out of a list that is not empty.
    T moRemoveHead()
    {
        T value = std::move(moNodes.front());
        moNodes.pop_front();
        return value;
    }

    void mvClear() { moNodes.clear(); }
    int mlGetCount() const { return static_cast<int>(moNodes.size()); }

    auto begin() const { return moNodes.begin(); }
    auto end() const { return moNodes.end(); }

private:
    std::list<T, TaskAllocator<T>> moNodes;
};
