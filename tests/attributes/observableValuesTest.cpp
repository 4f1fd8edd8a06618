// The observable sets and resets: the observer told with a snapshot (also of an unchanged
// set), a refusal putting every copied field back, a failed commit keeping the change, a
// locked guard, the plain operation's answer without observer or commit, the value strategy
// never copied, an error on entry, and a snapshot that cannot copy a string.
#include "attributeTestSupport.h"

#include "qxqoru/allocatorControl.h"
#include "qxzeb/tAttribute.h"
#include "qxzeb/tAttributeObservable.h"
#include "qxzrtfu/attributeControl.h"

#include <optional>

namespace
{
using namespace attributeTests;
using nQXZRTFUControl::tScriptedCommittal;
using nQXZRTFUControl::tScriptedGuard;
using nQXZRTFUControl::tScriptedObserver;
using nQXZRTFUControl::tScriptedValueStrategy;

// Everything a snapshot carries, taken from a record as it stood.
template <class A>
struct tCopied
{
    // The value strategy and its context are left out of this record because a snapshot does not
    // carry them. tWatcher checks them separately.
    tFields<A> values;
    nQXZRTA100::tAttributeID id;
    // The pointers are kept only to be compared by address. Nothing here owns or calls what they
    // point to.
    iGuard* guard;
    iCommittalStrategy* committal;
    iRetrievalStrategy* retrieval;
    iAttributeObserver* observer;
    decltype(A::defaultValue) defaultValue;

    explicit tCopied(const A& a)
        : values(a), id(a.id), guard(a.guard), committal(a.committalStrategy),
          retrieval(a.retrievalStrategy), observer(a.observer), defaultValue(a.defaultValue)
    {
    }
    // Every part has to agree, so one field that was changed or not put back is enough to fail the
    // comparison.
    bool matches(const A& a) const
    {
        return values.matches(a) && id == a.id && guard == a.guard &&
               committal == a.committalStrategy && retrieval == a.retrievalStrategy &&
               observer == a.observer && same(defaultValue, a.defaultValue);
    }
};

// An observer that keeps copies of the snapshot and the attribute as they were at its call.
template <class A>
struct tWatcher
{
    // The attribute points at this member and the callback captures this. A watcher must therefore
    // stay where it was built and outlive every set or reset on its attribute.
    tScriptedObserver observer;
    // Both copies stay empty until the observer is called, so a test should check has_value before
    // it reads them.
    std::optional<tCopied<A>> before;
    std::optional<tCopied<A>> after;
    bool snapshotHadValueStrategy = false;

    // A refusal of 0 lets the change through. Any other value is the code with which the observer
    // turns it down.
    explicit tWatcher(A& attribute, int32_t refusal = 0)
    {
        observer.refusal = refusal;
        observer.seen = [this](const tAttributeBase& was, tAttributeBase& is) {
            // The cast relies on the snapshot being of the same class as the watched attribute,
            // which has to be exactly A.
            const A& snapshot = static_cast<const A&>(was);
            before.emplace(snapshot);
            after.emplace(static_cast<const A&>(is));
            snapshotHadValueStrategy =
                snapshot.valueStrategy != nullptr || snapshot.valueStrategyContext != nullptr;
        };
        // Attaching the observer changes the attribute. Tests that compare against an earlier copy
        // take that copy after building the watcher, or the observer pointers would differ.
        attribute.observer = &observer;
    }
};

TEST(ObservableValues, TheObserverIsToldOfAnUnchangedSetWithTheCommitsAnswer)
{
    for (const bool committed : {true, false})
    {
        SCOPED_TRACE(committed);
        tObservableI32Attribute attribute(0x1760, 2);
        // The desired value is already 5 in the requested state, so setting 5 again changes no
        // field.
        attribute.desiredValue = 5;
        attribute.state = kStateRequested;
        tScriptedCommittal committal;
        // With a committal strategy the set returns that strategy's answer, here 5. Without one it
        // returns 0, the plain result for an unchanged value.
        committal.answer = 5;
        if (committed) attribute.committalStrategy = &committal;
        tWatcher<tObservableI32Attribute> watcher(attribute);
        const tCopied<tObservableI32Attribute> was(attribute);
        tStatus2 status;
        EXPECT_EQ(setObservableI32Attribute(attribute, 5, status), committed ? 5u : 0u);
        EXPECT_EQ(status._code, 0);
        EXPECT_EQ(watcher.observer.calls, 1u);
        ASSERT_TRUE(watcher.before.has_value());
        // Nothing changed, so the snapshot taken before the set also matches the attribute as it
        // stands afterwards.
        EXPECT_TRUE(watcher.before->matches(attribute));
        EXPECT_TRUE(was.matches(attribute));
        EXPECT_EQ(committal.calls, committed ? 1u : 0u);
    }
}

TEST(ObservableValues, TheSnapshotIsTheAttributeBeforeTheChange)
{
    tObservableF64Attribute attribute(0x1368, 1.5);
    // Default 1.5, desired 2.5 and actual 2.25 are all different, so a snapshot that mixed up two
    // fields would be noticed.
    attribute.desiredValue = 2.5;
    attribute.actualValue = 2.25;
    attribute.state = kStateRequested;
    attribute.flag = 7;
    tScriptedCommittal committal;
    tScriptedGuard guard;
    attribute.committalStrategy = &committal;
    attribute.guard = &guard;
    tWatcher<tObservableF64Attribute> watcher(attribute);
    tStatus2 status;
    EXPECT_EQ(resetObservableF64Attribute(attribute, status), 1u);
    ASSERT_TRUE(watcher.before.has_value());
    // The expected record is built anew, since the attribute itself has already been reset. It
    // carries the watcher's observer because the snapshot copies that pointer too.
    tObservableF64Attribute expected(0x1368, 1.5);
    expected.desiredValue = 2.5;
    expected.actualValue = 2.25;
    expected.state = kStateRequested;
    expected.flag = 7;
    expected.committalStrategy = &committal;
    expected.guard = &guard;
    expected.observer = &watcher.observer;
    EXPECT_TRUE(watcher.before->matches(expected));
    // The observer saw the attribute in its final form: the change was complete when it was
    // called, and nothing altered the copied fields later.
    EXPECT_TRUE(watcher.after->matches(attribute));
    EXPECT_EQ(attribute.desiredValue, 1.5);
    EXPECT_EQ(attribute.state, kStateDefault);
}

TEST(ObservableValues, ARefusalPutsEveryCopiedFieldBackAndCommitsNothing)
{
    // The first two cases share this strategy, so the single count at the end shows that neither
    // refusal was followed by a commit.
    tScriptedCommittal committal;
    {
        SCOPED_TRACE("I32 reset");
        tObservableI32Attribute attribute(0x3093, 1);
        attribute.desiredValue = 4;
        attribute.actualValue = 3;
        attribute.state = kStateRequested;
        attribute.flag = 9;
        attribute.committalStrategy = &committal;
        tWatcher<tObservableI32Attribute> watcher(attribute, -200077);
        // Default 1, desired 4, actual 3, the requested state and flag 9 are all recorded here.
        // The reset overwrites some of them, and the refusal must bring each one back.
        const tCopied<tObservableI32Attribute> was(attribute);
        tStatus2 status;
        EXPECT_EQ(resetObservableI32Attribute(attribute, status), 0u);
        EXPECT_EQ(status._code, -200077);
        EXPECT_TRUE(was.matches(attribute));
        status.releaseImplementation();
    }
    {
        SCOPED_TRACE("string set");
        tObservableStringAttribute attribute(0x22B8, text(u"Default"));
        attribute.desiredValue = text(u"Volts");
        attribute.actualValue = text(u"Volts");
        attribute.committalStrategy = &committal;
        tWatcher<tObservableStringAttribute> watcher(attribute, -200077);
        const tCopied<tObservableStringAttribute> was(attribute);
        tStatus2 status;
        EXPECT_EQ(setObservableStringAttribute(attribute, text(u"VOLTS"), status), 0u);
        EXPECT_EQ(status._code, -200077);
        // The observer was shown the new text, so the change is made first, then offered to the
        // observer, and undone only when it refuses.
        EXPECT_TRUE(same(watcher.after->values.desired, text(u"VOLTS")));
        EXPECT_TRUE(was.matches(attribute));  // "Volts", letter case and all
        status.releaseImplementation();
    }
    {
        SCOPED_TRACE("channel name reset");
        tObservableChannelNameAttribute attribute(0x1370, text(u"Dev1/PFI0"));
        attribute.desiredValue = text(u"Dev1/pfi1");
        // The reset would move the name from "Dev1/pfi1" to the default "Dev1/PFI0". Matching the
        // earlier copy shows that both the text and the state returned.
        attribute.state = kStateRequested;
        tWatcher<tObservableChannelNameAttribute> watcher(attribute, -200077);
        const tCopied<tObservableChannelNameAttribute> was(attribute);
        tStatus2 status;
        EXPECT_EQ(resetObservableChannelNameAttribute(attribute, status), 0u);
        EXPECT_TRUE(was.matches(attribute));
        status.releaseImplementation();
    }
    EXPECT_EQ(committal.calls, 0u);
}

TEST(ObservableValues, AFailedCommitKeepsTheNewValue)
{
    tObservableChannelNameAttribute attribute(0x1373, text(u"Dev1/PFI0"));
    tScriptedCommittal committal;
    // The answer 3 is returned even though the commit also reports an error, so the result alone
    // does not tell a caller that the commit worked.
    committal.answer = 3;
    committal.error = -200300;
    attribute.committalStrategy = &committal;
    tWatcher<tObservableChannelNameAttribute> watcher(attribute);
    tStatus2 status;
    EXPECT_EQ(setObservableChannelNameAttribute(attribute, text(u"Dev1/PFI4"), status), 3u);
    EXPECT_EQ(status._code, -200300);
    // Only an observer's refusal undoes a change. After a failed commit the new name and the
    // requested state stay.
    EXPECT_TRUE(same(attribute.desiredValue, text(u"Dev1/PFI4")));
    EXPECT_EQ(attribute.state, kStateRequested);
    EXPECT_EQ(watcher.observer.calls, 1u);
    status.releaseImplementation();
}

TEST(ObservableValues, ALockedGuardOrAnErrorOnEntryCallsNothing)
{
    tObservableF64Attribute attribute(0x1375, 1.0);
    tScriptedGuard guard;
    // An answer of 1 locks the guard. With no committal strategy attached yet, the set is refused
    // with -200557.
    guard.answer = 1;
    attribute.guard = &guard;
    // The strategy is there to be counted: a call would mean that the new value was processed
    // before the guard or the status was checked.
    tScriptedValueStrategy<double> strategy;
    attribute.valueStrategy = &strategy;
    tWatcher<tObservableF64Attribute> watcher(attribute);
    tStatus2 status;
    EXPECT_EQ(setObservableF64Attribute(attribute, 2.0, status), 0u);
    EXPECT_EQ(status._code, -200557);
    status.releaseImplementation();

    // Locked attributes with a committal strategy take changes; an error on entry stops all.
    tScriptedCommittal committal;
    // From here on the lock no longer refuses a change, so the error on entry is the only thing
    // that can stop these two calls.
    attribute.committalStrategy = &committal;
    status._code = 0;
    give(status, -7);
    EXPECT_EQ(setObservableF64Attribute(attribute, 2.0, status), 0u);
    EXPECT_EQ(resetObservableF64Attribute(attribute, status), 0u);
    // The error still names the place where it was given, so neither call replaced it with one of
    // its own.
    EXPECT_EQ(placeOf(status).file, "entry.cpp");
    // These counts cover the locked set as well as the two calls made with an error on entry.
    EXPECT_EQ(watcher.observer.calls, 0u);
    EXPECT_EQ(committal.calls, 0u);
    EXPECT_EQ(strategy.calls, 0u);
    EXPECT_EQ(attribute.desiredValue, 1.0);
    status.releaseImplementation();
}

TEST(ObservableValues, WithoutObserverOrCommitTheAnswerIsThePlainOperations)
{
    const struct
    {
        const char* name;
        int32_t desired;
        uint32_t state;
        std::optional<int32_t> set;  // none: a reset
        uint32_t result;
    } cases[] = {
        {"a new value", 1, kStateDefault, 2, 1},
        {"the same value in state 1", 2, kStateRequested, 2, 0},
        {"a reset", 2, kStateRequested, std::nullopt, 1},
    };
    // Each case runs on an observable and a plain attribute that start out equal. Going from 1 to
    // 2 gives 1, setting 2 again in the requested state gives 0, and the reset gives 1.
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        tObservableI32Attribute observable(0x1760, 0);
        tI32Attribute plain(0x1760, 0);
        observable.desiredValue = plain.desiredValue = c.desired;
        observable.state = plain.state = c.state;
        tStatus2 status;
        if (c.set)
        {
            EXPECT_EQ(setObservableI32Attribute(observable, *c.set, status), c.result);
            EXPECT_EQ(setU32AttributeValue(plain, *c.set, status), c.result);
        }
        else
        {
            EXPECT_EQ(resetObservableI32Attribute(observable, status), c.result);
            // Only the fields are compared after the plain reset, while the observable reset's
            // result is checked against the table.
            resetScalarAttributeValue(plain);
        }
        EXPECT_TRUE(tFields<tI32Attribute>(plain).matches(observable));
    }
}

TEST(ObservableValues, TheValueStrategyIsNeverCopied)
{
    tObservableStringAttribute attribute(0x301D, text(u"a"));
    tScriptedValueStrategy<tString> strategy;
    // The transform ignores its input, so the actual value becomes "coerced" while the set asked
    // for "b". That makes a run of the strategy easy to recognize.
    strategy.transform = [](tString& value) { value = tString(u"coerced"); };
    int context = 0;
    attribute.valueStrategy = &strategy;
    attribute.valueStrategyContext = &context;
    tWatcher<tObservableStringAttribute> watcher(attribute, -200077);
    tStatus2 status;
    EXPECT_EQ(setObservableStringAttribute(attribute, text(u"b"), status), 0u);
    EXPECT_FALSE(watcher.snapshotHadValueStrategy);
    // The observer already sees the transformed value, so the strategy runs before the observer is
    // told.
    EXPECT_TRUE(same(watcher.after->values.actual, text(u"coerced")));
    // The snapshot has no value strategy. Putting the copied fields back must therefore leave
    // these two pointers alone, or the refusal would clear them.
    EXPECT_EQ(attribute.valueStrategy, &strategy);
    EXPECT_EQ(attribute.valueStrategyContext, &context);
    // One call in all: restoring the old value does not run the strategy a second time.
    EXPECT_EQ(strategy.calls, 1u);
    EXPECT_TRUE(same(attribute.actualValue, text(u"a")));
    status.releaseImplementation();
}

// A string the snapshot cannot copy: -50352 at the class's line, and nothing changed or told.
TEST(ObservableValues, ASnapshotWithoutStorageChangesNothing)
{
    // 200 characters need a block well over the limit of 100 set below, so copying this text fails
    // while small allocations still succeed.
    const std::u16string longText(200, u'x');
    for (const bool channelName : {false, true})
    {
        SCOPED_TRACE(channelName);
        // Both attributes are built on every pass, before the limit is set, although only one of
        // them is reset.
        tObservableStringAttribute plain(0x22B8, tString(longText.c_str()));
        tObservableChannelNameAttribute named(0x1370, tString(longText.c_str()));
        plain.state = named.state = kStateRequested;
        tWatcher<tObservableStringAttribute> plainWatcher(plain);
        tWatcher<tObservableChannelNameAttribute> namedWatcher(named);
        nQXQORUControl::resetAllocator();
        nQXQORUControl::failAllocationsAbove(100);
        tStatus2 status;
        const uint32_t result = channelName ? resetObservableChannelNameAttribute(named, status)
                                            : resetObservableStringAttribute(plain, status);
        // The limit is lifted before the checks, so that reading the place out of the status
        // cannot run into it.
        nQXQORUControl::resetAllocator();
        EXPECT_EQ(result, 0u);
        const tPlace place = placeOf(status);
        EXPECT_EQ(place.code, -50352);
        EXPECT_EQ(place.file, "tAttribute.cpp");
        // Each class reports the failed copy from a line of its own: 445 for the string attribute
        // and 454 for the channel name.
        EXPECT_EQ(place.line, channelName ? 454u : 445u);
        // A reset that went through would have put the state back to the default, so the requested
        // state shows that it stopped at the snapshot.
        EXPECT_EQ(plain.state, kStateRequested);
        EXPECT_EQ(named.state, kStateRequested);
        EXPECT_EQ(plainWatcher.observer.calls + namedWatcher.observer.calls, 0u);
        status.releaseImplementation();
    }
}
}
