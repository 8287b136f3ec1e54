// The window's process has a few threads besides the main one (Qt's display
// reader and D-Bus threads), each of which allocates a little. Left alone,
// glibc gives every thread that allocates a heap arena of its own, whose
// pages stay the process's for the whole run: about 20 kB written for a few
// hundred bytes in use. Sharing the main thread's arena costs nothing
// measurable, since these threads rarely allocate at once.
#pragma once

namespace sovaki {

// Call first in main, before any thread is started.
void ShareOneHeapArena();

}  // namespace sovaki
