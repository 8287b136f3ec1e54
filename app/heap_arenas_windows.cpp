#include "app/heap_arenas.h"

namespace sovaki {

// The C run-time allocates from the one process heap on every thread.
void ShareOneHeapArena() {}

}  // namespace sovaki
