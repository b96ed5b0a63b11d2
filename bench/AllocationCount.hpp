#pragma once

// Heap allocations made through operator new since the benchmark binary started, so that a
// benchmark can show how many one iteration makes.
[[nodiscard]] long long allocationCount();
