// Set, get, reset and get again through the shared library, for every scope and type that has
// a set: the value set reads back (as desired value too, where a desired get exists), the
// reset brings back the default. Then the simulation's own timing attributes: the sample rate
// coerced by its timebase, and a running task's timing refused while its reader still takes
// a new value.
#include "attributeOwnersTask.h"

#include "host/hostItemAdder.h"
#include "host/hostStatusRecord.h"
#include "host/hostStringObject.h"

#include "qxzrtfu/attributeOwnersControl.h"
#include "qxzrtfu/attributes/tAttribute.h"
#include "qxzrtfu/defaultAttributes.h"
#include "qxzrtfu/frameworkControl.h"
#include "qxzrtfu/simulationValues.h"
#include "qxzrtfu/timingSettings.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace
{
using namespace nQXZEB200;
using nQXZRTFUControl::tOwnerKind;
using qxhost::HostStatusRecord;
using tCall = std::function<void(qxerr_Status*)>;
using tRead = std::function<std::string(qxerr_Status*)>;

// The refused rate set in the second test must fail with exactly this code, so a failure for
// another reason does not pass as the refusal.
constexpr int32_t kCannotChangeNow = -200557;

// An empty view, for calls whose owner is not picked by name. The trips keep the address of this
// view and of kChannelA in their closures, so both must outlive the table; at namespace scope they
// do.
const ArrayViewString kNoNames{nullptr, 0};
const char* const kA[] = {"a"};
const ArrayViewString kChannelA{kA, 1};

// Every value as text, so that one table compares them all.
std::string shown(const char* text) { return text; }
// A text literal matches this template as well as the overload above; the language then prefers
// the non-template one, so "text" is shown as text and not as a list of characters.
template <class T>
std::string shown(const T& value)
{
    std::ostringstream out;
    // A time becomes "fraction/seconds", so a zero time is "0/0". Numbers go through a unary plus,
    // which widens uint8_t to int: a Bool of 1 prints as "1" and not as the character with code 1.
    // Doubles print with the stream's default six significant digits, which the table's values
    // fit.
    if constexpr (std::is_same_v<T, qxzertaQOR_AbsoluteTime>)
        out << value.fractionalSeconds << "/" << value.seconds;
    else if constexpr (std::is_arithmetic_v<T>)
        out << +value;
    else
    {
        // A list closes each item with a semicolon, so {2.5, -3.5} becomes "2.5;-3.5;" and a
        // missing or extra item changes the text. An empty list gives an empty text.
        for (const auto& each : value) out << each << ";";
    }
    return out.str();
}
// A view is copied into a vector and shown by the list branch above, so what was set and what was
// read back get the same form. Character pointers become std::string on the way, which makes the
// items texts and not addresses.
template <class T>
std::string shown(const ArrayView<T>& view)
{
    return shown(std::vector<std::conditional_t<std::is_same_v<T, const char*>, std::string, T>>(
        view.data, view.data + view.count));
}

// One set, get and reset with the texts expected after the set and after the reset. The calls are
// closures over the task, names and identifier, so one loop can run exports whose signatures
// differ.
struct tTrip
{
    std::string label;
    tCall set;
    tRead get;
    tCall reset;
    std::string setValue;
    std::string defaultValue;
    // Stays null for a trip without a desired get, and the loop then skips that comparison.
    tRead desired = nullptr;
};

class AttributeRoundTrips : public AttributeOwnersTask
{
protected:
    AttributeRoundTrips()
        : AttributeOwnersTask("trips", tSetUpCalls::kept,
                              {{tOwnerKind::channel, u"a"}, {tOwnerKind::device, u"d1"},
                               {tOwnerKind::timingObject, u"clock"}, {tOwnerKind::reader, u""},
                               {tOwnerKind::writer, u""}}, tBlockWatch::none)
    {
    }

    // A number or a time: given to `owner` under `id` with `initial` as default.
    template <class A, class Set, class Get, class Reset, class V>
    tTrip scalar(const char* label, tOwnerKind kind, const char16_t* owner, Set set, Get get,
                 Reset reset, const ArrayViewString* names, uint32_t id, V value, V initial)
    {
        // The attribute is registered while the table is being built, before any closure runs. A
        // failure is recorded here but the trip is still returned, so the remaining entries are
        // built too. Value and default share the type V, which is why the table spells out
        // uint8_t{1} and uint8_t{0}.
        EXPECT_NE(nQXZRTFUControl::addAttribute<A>(u"t", kind, owner, id, initial), nullptr);
        // A local copy lets the closures capture the task pointer itself; naming the member inside
        // them would capture the fixture's this pointer instead.
        qxzertaQOR_Task* t = task;
        return {label, [=](qxerr_Status* s) { set(t, names, id, value, s); },
                [=](qxerr_Status* s) { return shown(get(t, names, id, s)); },
                [=](qxerr_Status* s) { reset(t, names, id, s); }, shown(value), shown(initial)};
    }
    // A value by pointer, read back through the output `Out` of the get.
    template <class A, class Out, class Set, class Get, class Reset, class V, class Held>
    tTrip pointed(const char* label, tOwnerKind kind, const char16_t* owner, Set set, Get get,
                  Reset reset, const ArrayViewString* names, uint32_t id, const V& value,
                  const Held& initial, std::string initialShown)
    {
        // The default comes in the type the attribute holds, which differs from the type the
        // export takes, so its expected text is handed in separately.
        EXPECT_NE(nQXZRTFUControl::addAttribute<A>(u"t", kind, owner, id, initial), nullptr);
        qxzertaQOR_Task* t = task;
        // The value is captured by reference, so the export receives the address of the caller's
        // own object; whatever is passed here must outlive the trip. Each get fills a fresh Out,
        // so nothing from the read after the set can remain in the read after the reset.
        return {label, [=, &value](qxerr_Status* s) { set(t, names, id, passed(value), s); },
                [=](qxerr_Status* s) { Out out; get(t, names, id, out.get(), s); return out.shown(); },
                [=](qxerr_Status* s) { reset(t, names, id, s); }, shown(value),
                std::move(initialShown)};
    }

    // Views and times are classes and go by address. A text arrives as a character array, which
    // the auto return type turns into a pointer to its first character: f64View gives &f64View,
    // kText gives a const char*.
    template <class V>
    static auto passed(const V& value)
    {
        if constexpr (std::is_class_v<V>)
            return &value;
        else
            return value;
    }
};

// The outputs of the gets, each shown as its value.
struct tTimeOut
{
    qxzertaQOR_AbsoluteTime time{};
    qxzertaQOR_AbsoluteTime* get() { return &time; }
    // The member hides the free functions of the same name, so the call needs the leading colons;
    // without them it would look for a member that takes an argument.
    std::string shown() const { return ::shown(time); }
};
struct tTextOut : qxhost::RecordingStringObject
{
    std::string shown() const { return text(); }
};
template <class T>
struct tItemsOut : qxhost::RecordingItemAdder<T>
{
    // The base depends on T, so its items are reached through this; a bare name would not be
    // looked up there.
    std::string shown() const { return ::shown(this->items); }
};

TEST_F(AttributeRoundTrips, EverySetReadsBackAndEveryResetBringsBackTheDefault)
{
    // Short names for the owner kinds, to keep the table rows below readable.
    const auto ch = tOwnerKind::channel;
    const auto tm = tOwnerKind::timingObject;
    const auto dv = tOwnerKind::device;
    const auto rd = tOwnerKind::reader;
    const auto wr = tOwnerKind::writer;
    // The values are static because the trips hold references to them and the views hold pointers
    // into the arrays. The bytes of the fraction all differ and the seconds are small, so swapped
    // fields or a lost half would change the text.
    static const qxzertaQOR_AbsoluteTime time{0x0102030405060708u, 99};
    static const double f64s[] = {2.5, -3.5};
    static const int32_t i32s[] = {-7, 9};
    static const uint32_t u32s[] = {46, 47};
    static const char* const words[] = {"one", "two"};
    static const ArrayViewF64 f64View{f64s, 2};
    static const ArrayViewI32 i32View{i32s, 2};
    static const ArrayViewU32 u32View{u32s, 2};
    static const ArrayViewString wordView{words, 2};
    static const char kText[] = "text";
    tKQTimeAbsolute zero{};
    // The list defaults hold one item where the set lists hold two. A reset therefore has to
    // restore the length as well as the values, and one that merely emptied the list would fail.
    tF64Vector oneF64;
    oneF64.push_back(1.0);
    tI32Vector oneI32;
    oneI32.push_back(1);
    tU32Vector oneU32;
    oneU32.push_back(1u);
    tStringVector oneWord;
    oneWord.push_back(tString(u"w"));
    const tString d(u"d");

// Scope and Type are pasted into the names of the set, get and reset exports and also form the
// label: Channel and F64 give qxzertaQOR_setChannelAttributeF64 and "Channel F64". The desired
// gets below are attached by that label.
#define QX_NUMBER(A, kind, owner, Scope, Type, names, id, value, initial)                         \
    scalar<A>(#Scope " " #Type, kind, owner, qxzertaQOR_set##Scope##Attribute##Type,                \
              qxzertaQOR_get##Scope##Attribute##Type, qxzertaQOR_reset##Scope##Attribute##Type,     \
              names, id, value, initial)
// The same pasting for values passed by pointer, with the output type that receives the get and
// the default's text in addition.
#define QX_POINTED(A, Out, kind, owner, Scope, Type, names, id, value, initial, initialShown)    \
    pointed<A, Out>(#Scope " " #Type, kind, owner, qxzertaQOR_set##Scope##Attribute##Type,          \
                    qxzertaQOR_get##Scope##Attribute##Type,                                          \
                    qxzertaQOR_reset##Scope##Attribute##Type, names, id, value, initial,             \
                    initialShown)
// The nine types that channel and timing share, at fixed offsets 0 to 8 from base. With base
// 0x7100 the F64 attribute is 0x7102 and the U32 one 0x7108; the desired gets repeat these
// numbers, so reordering the offsets means changing them too.
#define QX_EVERY_FORM(kind, owner, Scope, names, base)                                             \
    QX_POINTED(tAbsoluteTimeAttribute, tTimeOut, kind, owner, Scope, AbsoluteTime, names, base,  \
               time, zero, "0/0"),                                                                \
        QX_NUMBER(tU32Attribute, kind, owner, Scope, Bool, names, base + 1, uint8_t{1}, uint8_t{0}), \
        QX_NUMBER(tF64Attribute, kind, owner, Scope, F64, names, base + 2, 8.25, 1.5),              \
        QX_POINTED(tF64VectorAttribute, tItemsOut<double>, kind, owner, Scope, F64Vtr, names,      \
                   base + 3, f64View, oneF64, "1;"),                                              \
        QX_NUMBER(tI32Attribute, kind, owner, Scope, I32, names, base + 4, int32_t{-41}, int32_t{3}), \
        QX_POINTED(tI32VectorAttribute, tItemsOut<int32_t>, kind, owner, Scope, I32Vtr, names,     \
                   base + 5, i32View, oneI32, "1;"),                                              \
        QX_POINTED(tStringAttribute, tTextOut, kind, owner, Scope, String, names, base + 6, kText, \
                   d, "d"),                                                                       \
        QX_POINTED(tStringVectorAttribute, tItemsOut<const char*>, kind, owner, Scope, StringVtr,  \
                   names, base + 7, wordView, oneWord, "w;"),                                     \
        QX_NUMBER(tU32Attribute, kind, owner, Scope, U32, names, base + 8, uint32_t{45}, uint32_t{4})

    // Identifiers do not repeat across the scopes. The 64-bit values are single bits above the
    // lower 32, such as 1 << 40, so a value cut to 32 bits would read back as 0. In each row the
    // value differs from the default, so neither a set nor a reset that does nothing can pass.
    std::vector<tTrip> trips = {
        QX_EVERY_FORM(ch, u"a", Channel, &kChannelA, 0x7100),
        QX_POINTED(tU32VectorAttribute, tItemsOut<uint32_t>, ch, u"a", Channel, U32Vtr, &kChannelA,
                   0x7109, u32View, oneU32, "1;"),
        QX_EVERY_FORM(tm, u"clock", Timing, &kNoNames, 0x7200),
        QX_NUMBER(tU64Attribute, tm, u"clock", Timing, U64, &kNoNames, 0x7209, uint64_t{1} << 40, uint64_t{6}),
        QX_NUMBER(tU32Attribute, dv, u"d1", Device, Bool, &kNoNames, 0x7300, uint8_t{1}, uint8_t{0}),
        QX_NUMBER(tF64Attribute, dv, u"d1", Device, F64, &kNoNames, 0x7301, 9.5, 0.5),
        QX_NUMBER(tI32Attribute, dv, u"d1", Device, I32, &kNoNames, 0x7302, int32_t{-51}, int32_t{2}),
        QX_NUMBER(tU64Attribute, dv, u"d1", Device, Size, &kNoNames, 0x7303, uint64_t{1} << 33, uint64_t{8}),
        QX_NUMBER(tU32Attribute, dv, u"d1", Device, U32, &kNoNames, 0x7304, uint32_t{53}, uint32_t{5}),
        QX_NUMBER(tU32Attribute, rd, u"", Read, Bool, &kNoNames, 0x7400, uint8_t{1}, uint8_t{0}),
        QX_NUMBER(tI32Attribute, rd, u"", Read, I32, &kNoNames, 0x7401, int32_t{-61}, int32_t{1}),
        QX_NUMBER(tOffsetAttribute, rd, u"", Read, Offset, &kNoNames, 0x7402, -(int64_t{1} << 40), int64_t{3}),
        QX_NUMBER(tU64Attribute, rd, u"", Read, Size, &kNoNames, 0x7403, uint64_t{1} << 34, uint64_t{9}),
        QX_POINTED(tStringAttribute, tTextOut, rd, u"", Read, String, &kNoNames, 0x7404, kText, d, "d"),
        QX_POINTED(tStringVectorAttribute, tItemsOut<const char*>, rd, u"", Read, StringVtr,
                   &kNoNames, 0x7405, wordView, oneWord, "w;"),
        QX_NUMBER(tU32Attribute, rd, u"", Read, U32, &kNoNames, 0x7406, uint32_t{63}, uint32_t{6}),
        QX_NUMBER(tU64Attribute, rd, u"", Read, U64, &kNoNames, 0x7407, uint64_t{1} << 35, uint64_t{7}),
        QX_NUMBER(tI32Attribute, wr, u"", Write, I32, &kNoNames, 0x7500, int32_t{-71}, int32_t{4}),
        QX_NUMBER(tOffsetAttribute, wr, u"", Write, Offset, &kNoNames, 0x7501, -(int64_t{1} << 41), int64_t{5}),
    };
#undef QX_EVERY_FORM
#undef QX_POINTED
#undef QX_NUMBER
    // The desired gets: the value as requested.
    qxzertaQOR_Task* t = task;
    // Finds the trip by its label and gives it a desired get. The inner closure copies its
    // parameters, because it runs long after this call has returned. The label must be spelled as
    // the macros build it, since one that matches no trip attaches nothing.
    const auto desired = [&](const char* label, auto get, const ArrayViewString* names, uint32_t id) {
        for (tTrip& trip : trips)
            if (trip.label == label)
                trip.desired = [=](qxerr_Status* s) { return shown(get(t, names, id, s)); };
    };
    // The identifier must be the one the trip's set uses: base 0x7100 plus offset 2 for F64.
    desired("Channel F64", qxzertaQOR_getDesiredChannelAttributeF64, &kChannelA, 0x7102);
    desired("Channel I32", qxzertaQOR_getDesiredChannelAttributeI32, &kChannelA, 0x7104);
    desired("Channel U32", qxzertaQOR_getDesiredChannelAttributeU32, &kChannelA, 0x7108);
    desired("Timing F64", qxzertaQOR_getDesiredTimingAttributeF64, &kNoNames, 0x7202);
    desired("Timing U32", qxzertaQOR_getDesiredTimingAttributeU32, &kNoNames, 0x7208);

    // The task's own values and the buffer size, which reset to their type's default.
    ASSERT_TRUE(nQXZRTFUControl::setTaskValue(u"t", 0x7600, uint32_t{0}));
    ASSERT_TRUE(nQXZRTFUControl::setTaskValue(u"t", 0x7601, int32_t{0}));
    ASSERT_TRUE(nQXZRTFUControl::setTaskValue(u"t", 0x7602, std::u16string()));
    ASSERT_TRUE(nQXZRTFUControl::setTaskValue(u"t", 0x7603, std::vector<std::u16string>{}));
    // The task's exports take no names argument, so these trips do not fit the helpers above and
    // are written out. The Bool is stored as a uint32_t of 0 while the export is given 1.
    trips.push_back({"Task Bool", [=](qxerr_Status* s) { qxzertaQOR_setTaskAttributeBool(t, 0x7600, 1, s); },
                     [=](qxerr_Status* s) { return shown(qxzertaQOR_getTaskAttributeBool(t, 0x7600, s)); },
                     [=](qxerr_Status* s) { qxzertaQOR_resetTaskAttributeBool(t, 0x7600, s); }, "1", "0"});
    trips.push_back({"Task I32", [=](qxerr_Status* s) { qxzertaQOR_setTaskAttributeI32(t, 0x7601, -81, s); },
                     [=](qxerr_Status* s) { return shown(qxzertaQOR_getTaskAttributeI32(t, 0x7601, s)); },
                     [=](qxerr_Status* s) { qxzertaQOR_resetTaskAttributeI32(t, 0x7601, s); }, "-81", "0"});
    trips.push_back({"Task String", [=](qxerr_Status* s) { qxzertaQOR_setTaskAttributeString(t, 0x7602, "text", s); },
                     [=](qxerr_Status* s) { tTextOut out; qxzertaQOR_getTaskAttributeString(t, 0x7602, out.get(), s); return out.shown(); },
                     [=](qxerr_Status* s) { qxzertaQOR_resetTaskAttributeString(t, 0x7602, s); }, "text", ""});
    // wordView is static, so the closure can use its address without capturing it. The default
    // shows as an empty text because an empty list has no items.
    trips.push_back({"Task StringVtr", [=](qxerr_Status* s) { qxzertaQOR_setTaskAttributeStringVtr(t, 0x7603, &wordView, s); },
                     [=](qxerr_Status* s) { tItemsOut<const char*> out; qxzertaQOR_getTaskAttributeStringVtr(t, 0x7603, out.get(), s); return out.shown(); },
                     [=](qxerr_Status* s) { qxzertaQOR_resetTaskAttributeStringVtr(t, 0x7603, s); }, "one;two;", ""});
    // One export serves three identifiers, so the label carries the number in decimal: 0x186C
    // appears as "Buffer Size 6252". No value is stored beforehand; the expected default is 0.
    for (uint32_t id : {0x186Cu, 0x186Du, 0x230Bu})
        trips.push_back({"Buffer Size " + std::to_string(id),
                         [=](qxerr_Status* s) { qxzertaQOR_setBufferAttributeSize(t, &kNoNames, id, uint64_t{1} << 36, s); },
                         [=](qxerr_Status* s) { return shown(qxzertaQOR_getBufferAttributeSize(t, &kNoNames, id, s)); },
                         [=](qxerr_Status* s) { qxzertaQOR_resetBufferAttributeSize(t, &kNoNames, id, s); },
                         shown(uint64_t{1} << 36), "0"});
    // The table gives 35 trips, the task's own values 4 and the buffer 3. The fixed count keeps a
    // dropped row from passing unnoticed.
    ASSERT_EQ(trips.size(), 42u);  // the 40 sets, the buffer's with each of its three identifiers

    for (const tTrip& trip : trips)
    {
        // The comparisons below are shared by all trips, so the label is what tells which one
        // failed.
        SCOPED_TRACE(trip.label);
        // A new record for each trip keeps an error in one from showing up in the next. Within a
        // trip it goes through all calls and is checked at the end.
        HostStatusRecord status;
        trip.set(status);
        EXPECT_EQ(trip.get(status), trip.setValue);
        if (trip.desired)
        {
            EXPECT_EQ(trip.desired(status), trip.setValue);
        }
        // Must follow the reads of the set value, since it replaces both the value and the desired
        // value they compare.
        trip.reset(status);
        EXPECT_EQ(trip.get(status), trip.defaultValue);
        if (trip.desired)
        {
            EXPECT_EQ(trip.desired(status), trip.defaultValue);
        }
        EXPECT_EQ(status.status.code, 0) << status.text();
    }
}

// The task's own timing, as the simulation makes it for every task: the rate is what its
// timebase can divide to, and a running task's timing stays as it started while its reader
// takes a new value.
TEST_F(AttributeRoundTrips, TheSimulationCoercesItsRateAndRefusesTimingWhileRunning)
{
    HostStatusRecord status;
    qxhost::RecordingItemAdder<const char*> names;
    qxzertaQOR_Task* running = qxzertaQOR_createTask(context, "r", "", "", 0, status);
    qxzertaQOR_createAIVoltageChannel(running, "Dev1/ai0", "", QXZRTFU_TERMINAL_DEFAULT, -1, 1, QXZRTFU_UNITS_VOLTS, "", names.get(), status);
    ASSERT_EQ(status.status.code, 0) << status.text();
    const uint32_t rate = nQXZRTFU::kSettingSampleClockRate;
    qxzertaQOR_setTimingAttributeF64(running, &kNoNames, rate, 2999.0, status);
    ASSERT_EQ(status.status.code, 0) << status.text();
    EXPECT_EQ(qxzertaQOR_getDesiredTimingAttributeF64(running, &kNoNames, rate, status), 2999.0);
    EXPECT_EQ(qxzertaQOR_getTimingAttributeF64(running, &kNoNames, rate, status), 100e6 / 33344);
    qxzertaQOR_resetTimingAttributeF64(running, &kNoNames, rate, status);
    EXPECT_EQ(qxzertaQOR_getTimingAttributeF64(running, &kNoNames, rate, status), 1000.0);

    qxzertaQOR_configureSampleClockTiming(running, "", 1000, QXZRTFU_EDGE_RISING,
                                          QXZRTFU_ACQUISITION_CONTINUOUS, 1000, status);
    uint8_t changed = 0;
    qxzertaQOR_controlTask(running, 0, &changed, status);  // start
    ASSERT_EQ(status.status.code, 0) << status.text();
    HostStatusRecord refused;
    qxzertaQOR_setTimingAttributeF64(running, &kNoNames, rate, 2000.0, refused);
    EXPECT_EQ(refused.status.code, kCannotChangeNow) << refused.text();
    EXPECT_EQ(qxzertaQOR_getTimingAttributeF64(running, &kNoNames, rate, status), 1000.0);
    qxzertaQOR_setReadAttributeBool(running, &kNoNames, nQXZRTFU::kReadAttribute4629, 1, status);
    EXPECT_EQ(status.status.code, 0) << status.text();
    EXPECT_EQ(qxzertaQOR_getReadAttributeBool(running, &kNoNames, nQXZRTFU::kReadAttribute4629, status), 1);
    qxzertaQOR_destroyTask(running, status);
}
}
