#pragma once

// What adding, referencing and checking in have in common. Failures are raised.

#include "core/util/SafeArrayWrapper.h"

#include <vector>

/// Makes the host's array of the given files.
void gvCreateRecordArray(SafeArrayWrapper<ZvrIdPair>& array, const std::vector<ZvrIdPair>& files);

/// Whether the task links each output to its source.
bool gbWantsSourceReferences(IZvrTaskInstance* instance);

/// Adds the `count` files that the batch was given, and takes the host's result for each.
void gvCommitAdds(IZvrBatchAdd& batch, long count, SafeArrayWrapper<ZvrAddResult>& results);

/// Checks the files in under the add-in's comment. The options are of e_unlockOption.
void gvCheckIn(IZvrBatchUnlock& batch, IZvrVault5* vault, const std::vector<ZvrIdPair>& files, long options,
               IZvrUnlockOpCallback* callback);
