// UTF-8 to framework wide string, in bytes of UTF-8 per second, for ASCII and for mixed text
// (Latin-1, CJK, emoji), beside a plain memcpy of the same bytes. The output string keeps its
// buffer between iterations, as a scratch string of the exports does.
#include "qxtorvik/ulm/nString.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <vector>

namespace
{
std::string sampleText(bool mixed, std::size_t bytes)
{
    const std::string piece = mixed ? "Dev1/ai0 \xC3\xA9t\xC3\xA9 \xE6\x97\xA5\xE6\x9C\xAC \xF0\x9F\x98\x80 "
                                    : "Dev1/ai0:3, Dev2/ao0 ";
    std::string text;
    while (text.size() + piece.size() <= bytes) text += piece;
    return text;
}

void utf8ToWideString(benchmark::State& state, bool mixed)
{
    const std::string text = sampleText(mixed, std::size_t(state.range(0)));
    nQXZRTS100::tString out;
    for (auto _ : state)
    {
        qxerr::tLegacyStatus status = qxerr::freshLegacyStatus();
        nQXTORVIK::utf8ToWide(text.data(), text.size(), out, &status);
        benchmark::DoNotOptimize(out.c_str());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
}

void utf8ToWideAscii(benchmark::State& state) { utf8ToWideString(state, false); }
void utf8ToWideMixed(benchmark::State& state) { utf8ToWideString(state, true); }
BENCHMARK(utf8ToWideAscii)->Arg(32)->Arg(256)->Arg(64 << 10);
BENCHMARK(utf8ToWideMixed)->Arg(32)->Arg(256)->Arg(64 << 10);

void memcpySameBytes(benchmark::State& state)
{
    const std::string text = sampleText(false, std::size_t(state.range(0)));
    std::vector<char> target(text.size());
    for (auto _ : state)
    {
        std::memcpy(target.data(), text.data(), text.size());
        benchmark::DoNotOptimize(target.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
}
BENCHMARK(memcpySameBytes)->Arg(32)->Arg(256)->Arg(64 << 10);
}
