// Running one step for each index of a range on several threads at once.
#pragma once

#include <cstddef>
#include <functional>

namespace platform {

// Calls |step| once for each index below |count|, in no set order and possibly on several
// threads at once; returns when every call has returned. |step| must be safe to call from
// several threads at once, must not throw, and may call ParallelFor itself. The native build
// shares the range among the calling thread and up to three helper threads; the Windows
// build runs it on the calling thread.
void ParallelFor(size_t count, const std::function<void(size_t)>& step);

}  // namespace platform
