// The framework's vocabulary: its integer widths, its absolute time, its enumerations and the
// interfaces that the library always passes as null.
//
// The framework is specified for 64-bit Windows, where long is 32 bits: its long and unsigned
// long are int32_t and uint32_t here, never the 64-bit Linux long. Enumerations have a fixed
// 32-bit underlying type and no enumerators the library relies on, so every 32-bit value the
// host passes travels unchanged.
#pragma once
#include <cstdint>

// The platform's absolute time: 16 bytes, copied whole.
struct tKQTimeAbsolute
{
    uint64_t fractionalSeconds;
    int64_t seconds;
};
static_assert(sizeof(tKQTimeAbsolute) == 16, "tKQTimeAbsolute is 16 bytes");

inline bool operator==(const tKQTimeAbsolute& a, const tKQTimeAbsolute& b)
{
    return a.fractionalSeconds == b.fractionalSeconds && a.seconds == b.seconds;
}
inline bool operator!=(const tKQTimeAbsolute& a, const tKQTimeAbsolute& b) { return !(a == b); }

namespace nQXVUNA100
{
typedef int32_t tLong;
typedef uint32_t tULong;

// Creation flags of a task.
enum tCreateTaskFlag : uint32_t
{
};

// Passed by the library as null; the simulation never looks at them.
class iTaskRegistrar;
class iLocalizedStringResourceCallback;

class tTask;
}

namespace nQXZRTA100
{
enum tAcquisitionType : int32_t {};
enum tEdge : int32_t {};
enum tLevel : int32_t {};
enum tPolarity : int32_t {};
enum tSlope : int32_t {};
enum tWindowTriggerCondition1 : int32_t {};
enum tTimescale : int32_t {};
enum tLoggingMode : int32_t {};
enum tLoggingOperation : int32_t {};
enum tTimestampEvent : int32_t {};
enum tChannelType : int32_t {};
enum tLineGrouping : int32_t {};
}
