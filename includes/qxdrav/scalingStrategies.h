// The six scaling strategies: where, in the caller's memory, each channel's samples of a
// transferred block lie, for three layouts in two directions. A strategy converts nothing: for
// every block the framework calls scale, which calls each channel's scaler once with the place
// of the block's first sample of that channel and the stride to the next one. Nothing here
// allocates, and nothing is done per sample: the cost is one virtual call per channel and block.
//
// Input strategies (reads) write through T*, output strategies (writes) read through const T*;
// the geometry of one layout is the same in both directions. n is always the size of the
// framework's channel-identifier vector, and identifier ids[i] picks the scaler of position i.
#pragma once
#include "qxdrav/sampleTypes.h"
#include "qxtraz/frameworkRaise.h"
#include "qxzrtfu/dataTransfer/scalingStrategy.h"
#include "qxzrtfu/tVector.h"
#include "qxtrazu/tStatus2.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace nQXDRAV100
{
namespace strategyDetail
{
using nQXTRAZ100::tStatus2;

// Strategies live on the stack of a transfer: none is made with new, so the deleting
// destructor their virtual destructor brings needs no real operator delete, and must not pull
// the global one into the module.
struct tOnTheStackOnly
{
    static void* operator new(std::size_t) = delete;
    static void* operator new[](std::size_t) = delete;
    static void operator delete(void*) noexcept {}
    static void operator delete[](void*) noexcept {}
};

inline std::size_t channelsOf(const tScalingStrategy& strategy)
{
    return strategy.channelIDs == nullptr ? 0 : strategy.channelIDs->size();
}

inline iScaler* scalerOf(const tScalingStrategy& strategy, std::size_t position)
{
    return (*strategy.scalers)[(*strategy.channelIDs)[position]].scaler;
}

// The width every channel gets in the two block layouts: T's, or for per-line formats the
// widest channel's, so that rows and blocks are sized alike for all channels.
template <class T>
uint32_t sharedWidth(tScalingStrategy& strategy, tStatus2& status)
{
    if (strategy.format < kFirstPerLineFormat) return static_cast<uint32_t>(sizeof(T));
    return strategy._getMaximumScaledDataWidth(status);
}

// The caller's memory as bytes; an output strategy's is read-only, but a scaler takes a plain
// pointer in both directions and only reads through it when it writes to the framework.
template <class Element>
unsigned char* bytesOf(Element* data)
{
    return static_cast<unsigned char*>(const_cast<void*>(static_cast<const void*>(data)));
}
}

// Sample j of channel i at data + (j * n + i) * w: one row of n samples per sample index.
template <class T, class Element>
class tInterleavedScalingStrategy : public tScalingStrategy, public strategyDetail::tOnTheStackOnly
{
public:
    explicit tInterleavedScalingStrategy(int32_t format) : tScalingStrategy(format) {}

    void scale(uint64_t, uint64_t firstSample, void* frameworkBuffer, const uint64_t& valueA,
               const uint64_t& valueB, nQXTRAZ100::tStatus2& status) override
    {
        const uint32_t width = strategyDetail::sharedWidth<T>(*this, status);
        const std::size_t n = strategyDetail::channelsOf(*this);
        if (n == 0) return;  // the width was still asked; no place is made from data
        const uint32_t row = static_cast<uint32_t>(n) * width;
        unsigned char* position = strategyDetail::bytesOf(data) + uint64_t{row} * firstSample;
        for (std::size_t i = 0; i < n; ++i, position += width)
            strategyDetail::scalerOf(*this, i)->scaleSamples(position, row, valueA, valueB, 0,
                                                             frameworkBuffer, format, status);
    }

    Element* data = nullptr;
};

// Sample j of channel i at data + (i * S + j) * w: one block of S samples per channel.
template <class T, class Element>
class tNoninterleavedScalingStrategy : public tScalingStrategy, public strategyDetail::tOnTheStackOnly
{
public:
    explicit tNoninterleavedScalingStrategy(int32_t format) : tScalingStrategy(format) {}

    void scale(uint64_t samplesPerChannelInBuffer, uint64_t firstSample, void* frameworkBuffer,
               const uint64_t& valueA, const uint64_t& valueB,
               nQXTRAZ100::tStatus2& status) override
    {
        const uint32_t width = strategyDetail::sharedWidth<T>(*this, status);
        const std::size_t n = strategyDetail::channelsOf(*this);
        if (n == 0) return;  // the width was still asked; no place is made from data
        const uint64_t block = uint64_t{width} * samplesPerChannelInBuffer;
        unsigned char* position = strategyDetail::bytesOf(data) + uint64_t{width} * firstSample;
        for (std::size_t i = 0; i < n; ++i, position += block)
            strategyDetail::scalerOf(*this, i)->scaleSamples(position, width, valueA, valueB, 0,
                                                             frameworkBuffer, format, status);
    }

    Element* data = nullptr;
};

// Sample j of channel i at perChannel[i] + j * w_i, each channel with its own width.
template <class T, class Element>
class tArrayPerChannelScalingStrategy : public tScalingStrategy, public strategyDetail::tOnTheStackOnly
{
public:
    explicit tArrayPerChannelScalingStrategy(int32_t format) : tScalingStrategy(format) {}

    void scale(uint64_t, uint64_t firstSample, void* frameworkBuffer, const uint64_t& valueA,
               const uint64_t& valueB, nQXTRAZ100::tStatus2& status) override
    {
        if (frameworkBuffer == nullptr) return;
        const std::size_t n = strategyDetail::channelsOf(*this);
        // A write sizes the pointer vector by the host adapter's channels, which can be fewer
        // than the task's: no scaler may then reach past the vector's end.
        if (n > (data == nullptr ? 0 : data->size()))
        {
            qxerr::raise(status, qxerr::kInvalidParameter, QX_HERE);
            return;
        }
        for (std::size_t i = 0; i < n; ++i)
        {
            iScaler* scaler = strategyDetail::scalerOf(*this, i);
            const uint32_t width = format < kFirstPerLineFormat
                                       ? static_cast<uint32_t>(sizeof(T))
                                       : scaler->getScaledDataWidth(format, status);
            unsigned char* position =
                strategyDetail::bytesOf((*data)[i]) + uint64_t{width} * firstSample;
            scaler->scaleSamples(position, width, valueA, valueB, 0, frameworkBuffer, format,
                                 status);
        }
    }

    const nQXZRTS100::vector<Element*>* data = nullptr;  // one pointer per channel position

private:
    static constexpr const char* kFile = "scalingStrategies.h";
};

template <class T>
class tInterleavedInputScalingStrategy final : public tInterleavedScalingStrategy<T, T>
{
public:
    using tInterleavedScalingStrategy<T, T>::tInterleavedScalingStrategy;
};

template <class T>
class tInterleavedOutputScalingStrategy final : public tInterleavedScalingStrategy<T, const T>
{
public:
    using tInterleavedScalingStrategy<T, const T>::tInterleavedScalingStrategy;
};

template <class T>
class tNoninterleavedInputScalingStrategy final : public tNoninterleavedScalingStrategy<T, T>
{
public:
    using tNoninterleavedScalingStrategy<T, T>::tNoninterleavedScalingStrategy;

    // After a short read of R < S samples per channel, moves each channel's block down so the
    // buffer holds n blocks of R, as the host's adapter shrunk to R expects. Channel k's source
    // and target overlap when 2R > S, hence memmove; in increasing k no block is overwritten
    // before it has moved. The width query's status reaches the caller's only by precedence.
    void endScaling(uint64_t samplesPerChannelInBuffer, uint64_t samplesTransferred,
                    nQXTRAZ100::tStatus2& status) override
    {
        if (samplesTransferred == 0 || samplesTransferred >= samplesPerChannelInBuffer) return;
        nQXTRAZ100::tStatus2 local;
        const uint64_t width = strategyDetail::sharedWidth<T>(*this, local);
        const std::size_t n = strategyDetail::channelsOf(*this);
        unsigned char* bytes = strategyDetail::bytesOf(this->data);
        const uint64_t moved = width * samplesTransferred;
        for (std::size_t k = 1; k < n; ++k)
            std::memmove(bytes + k * moved, bytes + k * width * samplesPerChannelInBuffer, moved);
        if (qxerr::takesPrecedence(status._code, local._code)) status._assign(local);
        local.releaseImplementation();
    }
};

template <class T>
class tNoninterleavedOutputScalingStrategy final
    : public tNoninterleavedScalingStrategy<T, const T>
{
public:
    using tNoninterleavedScalingStrategy<T, const T>::tNoninterleavedScalingStrategy;
};

template <class T>
class tArrayPerChannelInputScalingStrategy final : public tArrayPerChannelScalingStrategy<T, T>
{
public:
    using tArrayPerChannelScalingStrategy<T, T>::tArrayPerChannelScalingStrategy;
};

template <class T>
class tArrayPerChannelOutputScalingStrategy final
    : public tArrayPerChannelScalingStrategy<T, const T>
{
public:
    using tArrayPerChannelScalingStrategy<T, const T>::tArrayPerChannelScalingStrategy;
};
}
