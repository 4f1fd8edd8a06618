// The simulation's attribute objects: one class per value type and serialization strategy
// (I32 and U32 apart), an observable answering its own and its plain class's cast, the base's
// framework operations doing nothing on an error status, and the description of a refusal.
#include "qxzrtfu/attributeControl.h"
#include "qxzrtfu/attributes/tAttribute.h"
#include "qxtrazu/tPropertyReportables.h"
#include "qxtrazu/tStatus2Description.h"

#include <gtest/gtest.h>

namespace
{
using namespace nQXZEB200;
using nQXTRAZ100::tStatus2;

TEST(AttributeObjects, EachClassAnswersOnlyItsOwnCastAnObservableAlsoItsPlainOne)
{
    // All are built alike from an identifier and a value, so only the class identifiers can tell
    // them apart in the casts below.
    tI32Attribute i32(1, 0);
    tU32Attribute u32(1, 0);
    tStringAttribute string(1, tString());
    tChannelNameAttribute channelName(1, tString());
    tAttributeObservable<int32_t, tAttributeSerializationStrategy> observable(1, 0);

    EXPECT_EQ(i32.dynamicCast(&tI32Attribute::___classID), &i32);
    EXPECT_EQ(i32.dynamicCast(&tU32Attribute::___classID), nullptr);
    EXPECT_EQ(u32.dynamicCast(&tI32Attribute::___classID), nullptr);
    EXPECT_EQ(string.dynamicCast(&tChannelNameAttribute::___classID), nullptr);
    EXPECT_EQ(channelName.dynamicCast(&tStringAttribute::___classID), nullptr);
    // The relation runs one way: a plain attribute does not pass for an observable one.
    EXPECT_EQ(i32.dynamicCast(&decltype(observable)::___classID), nullptr);

    iAttribute& seen = observable;
    EXPECT_EQ(seen.dynamicCast(&decltype(observable)::___classID), &observable);
    // The plain cast must give the address of the tI32Attribute part of the observable, so the
    // expected pointer is converted to that type before the comparison.
    EXPECT_EQ(seen.dynamicCast(&tI32Attribute::___classID), static_cast<tI32Attribute*>(&observable));
    const iAttribute& constant = observable;
    EXPECT_EQ(constant.dynamicCast(&tI32Attribute::___classID), static_cast<tI32Attribute*>(&observable));
    EXPECT_EQ(seen.dynamicCast(&tU32Attribute::___classID), nullptr);
    // Casting leaves the state as the constructor set it.
    EXPECT_EQ(observable.state, kStateConstructed);
}

TEST(AttributeObjects, StrategiesRunOnlyWhileTheStatusHoldsNoError)
{
    nQXZRTFUControl::tScriptedCommittal committal;
    nQXZRTFUControl::tScriptedRetrieval retrieval;
    committal.answer = 3;
    tF64Attribute attribute(4932, 1.0);
    tStatus2 status;
    EXPECT_EQ(attribute._invokeCommittalStrategy(status), 0u);  // none: nothing to commit
    // With no retrieval strategy attached this call must simply return.
    attribute._invokeRetrievalStrategy(status);
    attribute.committalStrategy = &committal;
    attribute.retrievalStrategy = &retrieval;
    // The callback receives the base class. The downcast holds because this strategy is attached
    // to an F64 attribute only.
    retrieval.refresh = [](tAttributeBase& base) { static_cast<tF64Attribute&>(base).actualValue = 2; };
    EXPECT_EQ(attribute._invokeCommittalStrategy(status), 3u);
    attribute._invokeRetrievalStrategy(status);
    EXPECT_EQ(attribute.actualValue, 2.0);
    // From here on both strategies are attached, so the zero result and the unchanged call counts
    // below come from the error status alone.
    status._code = -1;
    EXPECT_EQ(attribute._invokeCommittalStrategy(status), 0u);
    attribute._invokeRetrievalStrategy(status);
    EXPECT_EQ(committal.calls, 1u);
    EXPECT_EQ(retrieval.calls, 1u);
    // The identifier is still answered while the status holds an error.
    EXPECT_EQ(attribute.getID(status), 4932u);
}

TEST(AttributeObjects, RefusalCarriesTheIdentifierAsUsage43UnderPrecedence)
{
    tU32Attribute attribute(5217, 0);
    tStatus2 status;
    status._code = 4;  // a warning gives way
    // A negative code is an error and replaces the positive warning 4, bringing a description with
    // one item.
    attribute.setStatusAndDescription(-200557, status);
    ASSERT_EQ(status._code, -200557);
    const auto* description =
        nQXKEL100::kelCast<nQXTRAZ100::tStatus2Description>(status.getDescription());
    ASSERT_NE(description, nullptr);
    ASSERT_EQ(description->getItemCount(), 1u);
    // The usage tells a reader of the description what the item is; the item itself has to be a
    // property identifier, not a number or text.
    EXPECT_EQ(description->getUsage(0), 43);
    const auto* id = nQXKEL100::kelCast<nQXTRAZ100::tPropertyIDReportable>(&description->getItem(0));
    ASSERT_NE(id, nullptr);
    EXPECT_EQ(id->getIdentifier(), 5217);

    // The first error wins: a second refusal changes neither the code nor the description that
    // goes with it.
    attribute.setStatusAndDescription(-1, status);  // an error stays
    EXPECT_EQ(status._code, -200557);
    status.releaseImplementation();
}
}
