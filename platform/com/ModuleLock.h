#pragma once

#include <atomic>

/// Keeps the module loaded: it may be unloaded only while no lock exists.
class ModuleLock
{
public:
    ModuleLock() { mzvAdd(); }
    ModuleLock(const ModuleLock&) = delete;
    ModuleLock& operator=(const ModuleLock&) = delete;
    ~ModuleLock() { mzvRemove(); }

    static void mzvAdd() { ++zmlCount; }
    static void mzvRemove() { --zmlCount; }
    static long mzlCount() { return zmlCount; }

private:
    static inline std::atomic<long> zmlCount = 0;
};
