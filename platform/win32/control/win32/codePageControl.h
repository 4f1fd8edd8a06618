// Test control of the code-page functions. Used only by tests and benchmarks.
#pragma once
#include <cstdint>

namespace nWIN32Control
{
// The code page that CP_ACP stands for (65001 after a reset).
void setActiveCodePage(uint32_t codePage);
uint32_t activeCodePage();
// The n-th call of MultiByteToWideChar or WideCharToMultiByte from now (1: the next) fails
// with `error` and writes nothing; 0 switches this off.
void failCodePageCall(uint32_t n, uint32_t error);
// Active code page 65001, no failure pending.
void resetCodePages();
}
