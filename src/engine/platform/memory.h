// How the process takes memory from the system and gives it back.
#pragma once

namespace Engine::Memory {

/// Keeps freed memory for the next allocations instead of handing it back at once. A software
/// rasteriser frees and takes megabytes in every frame, and would run four times slower without.
/// Blocks of a megabyte or more, such as unpacked pictures, still go back as soon as they are
/// freed: kept, they left some 15 MB free in the heap at the peak, and frames are no slower.
void KeepFreedMemory();

/// Lets all threads share the main thread's heap. Each would get a part of its own, and keep
/// megabytes in it: the light bake's workers alone kept some 40 MB, and a part for them all still
/// kept some 20 MB beside what the main thread had free. Sharing costs them little time. Only
/// threads started after the call share it.
void ShareHeapBetweenThreads();

/// Hands what is free back to the system, from every thread's share of the heap. Takes a few
/// milliseconds, so it is for loads, and for the moments before a burst of work such as a bake,
/// when what the heap holds free would otherwise stand beside what that burst takes.
void ReleaseFreedMemory();

}  // namespace Engine::Memory
