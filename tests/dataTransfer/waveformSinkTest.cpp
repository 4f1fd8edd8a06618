// The waveform attribute sink over both accessor kinds: what each operation forwards under an
// error, a warning or a clean framework status and with custom attributes on or off, a
// boolean's value, and an accessor error that stops every later forward.
#include "host/hostDataAdapter.h"
#include "qxzertaQOR/waveformAttributesCallback.h"

#include "qxtrazu/tStatus2.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using nQXTRAZ100::tStatus2;

template <class Recording>
class WaveformSink : public ::testing::Test
{
};
using Kinds = ::testing::Types<qxhost::RecordingAccessorUtf8, qxhost::RecordingAccessorMbcs>;
TYPED_TEST_SUITE(WaveformSink, Kinds);

// Makes one call of each of the six operations on a single status, so an error left by one is met
// by those after it. The expected lists in the tests rely on this order, with the two times before
// the four custom attributes.
template <class Sink>
void callAll(Sink& sink, tStatus2& status)
{
    const tKQTimeAbsolute t0{5, 2}, dt{7, 0};
    const double gain = 2.5;
    sink.setT0(0, t0, status);
    sink.setDt(0, dt, status);
    sink.setCustomAttributeString(0, "name", "value", status);
    sink.setCustomAttributeF64(0, "gain", gain, status);
    sink.setCustomAttributeBool(0, "flag", 2, status);
    sink.setCustomAttributeI32(0, "count", -3, status);
}

// Cuts each recorded call at its first space, which drops the channel and the values: "setDt 0
// ..." becomes "setDt". A call without a space stays whole, because substr then runs to the end.
std::vector<std::string> operations(const std::vector<std::string>& calls)
{
    std::vector<std::string> out;
    for (const std::string& call : calls) out.push_back(call.substr(0, call.find(' ')));
    return out;
}

TYPED_TEST(WaveformSink, ForwardsByStatusAndFlag)
{
    using Accessor = std::remove_reference_t<decltype(*TypeParam().get())>;
    const std::vector<std::string> times{"setT0", "setDt"};
    const std::vector<std::string> all{"setT0", "setDt", "setAttributeString", "setAttributeF64",
                                       "setAttributeBool", "setAttributeI32"};
    // A warning (7) forwards the same calls as a clean status, and the flag decides only about the
    // custom attributes. An error (-9) stops the times as well, whatever the flag says.
    struct tCase
    {
        int32_t code;
        bool custom;
        const std::vector<std::string>* expected;  // null: nothing
    } cases[] = {{0, false, &times}, {0, true, &all},  {7, false, &times},
                 {7, true, &all},    {-9, true, nullptr}, {-9, false, nullptr}};
    for (const tCase& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.code) + (c.custom ? " custom" : ""));
        TypeParam recording;
        qxzertaQOR::WaveformAttributesCallback<Accessor> sink(recording.get(), c.custom);
        tStatus2 status;
        if (c.code != 0) status.setCodeOnly(c.code);
        callAll(sink, status);
        EXPECT_EQ(operations(recording.calls()),
                  c.expected ? *c.expected : std::vector<std::string>{});
        // The accessor must be handed the caller's code, so a warning of 7 is visible to it. The
        // loop has nothing to check in the rows where nothing is forwarded.
        for (int32_t received : recording.codesReceived) EXPECT_EQ(received, c.code);
        EXPECT_EQ(status.getCode(), c.code);
        status.releaseImplementation();
    }
}

TYPED_TEST(WaveformSink, ABooleanIsForwardedAsZeroOrOne)
{
    using Accessor = std::remove_reference_t<decltype(*TypeParam().get())>;
    TypeParam recording;
    qxzertaQOR::WaveformAttributesCallback<Accessor> sink(recording.get(), true);
    tStatus2 status;
    // The value 2 tells a conversion to 0 or 1 apart from a plain pass-through, which an input of
    // 1 could not do.
    sink.setCustomAttributeBool(1, "flag", 2, status);
    sink.setCustomAttributeBool(1, "flag", 0, status);
    EXPECT_EQ(recording.calls(),
              (std::vector<std::string>{"setAttributeBool 1 flag 1", "setAttributeBool 1 flag 0"}));
}

TYPED_TEST(WaveformSink, AnAccessorErrorStopsEveryLaterForward)
{
    using Accessor = std::remove_reference_t<decltype(*TypeParam().get())>;
    TypeParam recording;
    // The first setDt reports -123. That call is still recorded because it reached the accessor,
    // so the expected list ends with it and the four custom attributes are missing.
    recording.recorder.failOperation = "setDt";
    recording.recorder.failOnCall = 1;
    recording.recorder.failCode = -123;
    qxzertaQOR::WaveformAttributesCallback<Accessor> sink(recording.get(), true);
    tStatus2 status;
    callAll(sink, status);
    EXPECT_EQ(status.getCode(), -123);
    EXPECT_EQ(operations(recording.calls()), (std::vector<std::string>{"setT0", "setDt"}));
    status.releaseImplementation();
}
}
