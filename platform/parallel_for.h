// Running one step for each index of a range on several threads at once.
#pragma once

#include <cstddef>
#include <functional>

namespace platform {

// Calls |step| once for each index below |count|, in no set order and possibly on several
// threads at once; returns when every call has returned. |step| must be safe to call from
// several threads at once and may call ParallelFor itself. An error that a step throws
// comes out of ParallelFor (the first, when several throw) once the calls under way have
// returned; steps not yet begun may then be left out. The native
// build shares the range among the calling thread and up to three helper threads; the
// Windows build runs it on the calling thread.
void ParallelFor(size_t count, const std::function<void(size_t)>& step);

}  // namespace platform
