// Counts the heap allocations of the whole benchmark program: operator new is replaced in
// AllocationCount.cpp by one that counts before it allocates.
//
//   const long before = bench::Allocations();
//   engine.Step(frame);
//   state.counters["allocs_per_frame"] = double(bench::Allocations() - before);
#pragma once

namespace bench {

// Allocations made through operator new so far, on every thread.
long Allocations();

}  // namespace bench
