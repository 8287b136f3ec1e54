/*
 * Caps glibc's malloc at one arena, shared by all threads.
 */
#include <malloc.h>

#include "app/heap_arenas.h"

namespace sovaki {

void ShareOneHeapArena() { mallopt(M_ARENA_MAX, 1); }

}  // namespace sovaki
