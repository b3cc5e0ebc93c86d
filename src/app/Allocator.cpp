// The game's executables allocate through jemalloc rather than glibc's allocator, set up here for a small resident
// size: one arena for all threads, no cache of blocks for each thread, and the pages of freed blocks given back to the
// system as soon as they are free. glibc's allocator keeps those pages between the blocks still in use, in one area
// for each thread that allocates, and gives back only what its own trim finds; with these settings the peak of
// resident memory, over home and ten cards and over a tour of the screens, came out a few megabytes lower.
//
// jemalloc reads the settings as it starts, before main and before any static object is made, so they are a string
// that it finds by this name rather than a call. The tests and the sanitized builds keep glibc's allocator, whose
// tunables the engine sets.

extern "C" const char* malloc_conf;
extern "C" const char* malloc_conf = "narenas:1,tcache:false,dirty_decay_ms:0,muzzy_decay_ms:0";
