#include "platform/parallel_for.h"

namespace platform {

// One step at a time: the Windows build's folder removals already run well ahead of the
// system's own, under Wine too.
void ParallelFor(size_t count, const std::function<void(size_t)>& step) {
  for (size_t i = 0; i < count; ++i) step(i);
}

}  // namespace platform
