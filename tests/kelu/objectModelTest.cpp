// The object model stand-in: casts to interfaces, the class registry, clone and failed allocation.
#include "qxkelu/classControl.h"
#include "qxkelu/tObject.h"
#include "qxqoru/allocatorControl.h"
#include "qxtrazu/tPropertyReportables.h"
#include "qxtrazu/tStatus2Description.h"

#include <gtest/gtest.h>

using namespace nQXKEL100;
using namespace nQXTRAZ100;

// Checks casts, class lookup, instance creation and cloning with tStatus2Description as the sample
// class. Instances are made on the stack or by the tClass that the registry finds by number.
// Creation and clone report failure through both a null result and the status, and control
// functions force the failures: a refused allocation or an instance of another class.
TEST(ObjectModel, CastFindsEveryInterfaceOfAnObjectAndNoOther)
{
    tStatus2Description description;
    tObject* object = &description;
    EXPECT_EQ(kelCast<tStatus2Description>(object), &description);
    // Compared with a static_cast because an interface base can lie at another address than the
    // object itself.
    EXPECT_EQ(kelCast<iStatus2Description>(object), static_cast<iStatus2Description*>(&description));
    EXPECT_EQ(kelCast<iCloneable>(object), static_cast<iCloneable*>(&description));
    EXPECT_EQ(kelCast<iExternalizable>(object), static_cast<iExternalizable*>(&description));
    EXPECT_EQ(kelCast<tObject>(object), object);
    EXPECT_EQ(kelCast<tJSONStatusDescription>(object), nullptr);
    EXPECT_EQ(kelCast<iVariantReportable>(object), nullptr);
    const tObject* constant = object;
    EXPECT_EQ(kelCast<iStatus2Description>(constant), static_cast<const iStatus2Description*>(&description));
    EXPECT_EQ(kelCast<tObject>(static_cast<tObject*>(nullptr)), nullptr);
}

TEST(ObjectModel, RegistryFindsClassesByNumberOnly)
{
    const tClass* found = tClass::find(tStatus2Description::___classID.number);
    ASSERT_EQ(found, &tStatus2Description::staticGetClass());
    EXPECT_EQ(tClass::find(0), nullptr);
    EXPECT_EQ(tClass::find(0xDEADBEEF), nullptr);

    int32_t status = 0;
    tObject* made = found->newInstance(status);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(&made->getClass(), found);
    found->deleteInstance(made);

    // A status that is already negative on entry makes newInstance give null.
    status = -1;
    EXPECT_EQ(found->newInstance(status), nullptr);
}

TEST(ObjectModel, FailedAllocationOfAnInstanceGivesAllocationFailure)
{
    nQXQORUControl::resetAllocator();
    nQXQORUControl::failAllocationNumber(1);
    int32_t status = 0;
    EXPECT_EQ(tStatus2Description::staticGetClass().newInstance(status), nullptr);
    nQXQORUControl::resetAllocator();
    EXPECT_EQ(status, -50352);
}

TEST(ObjectModel, CloneRefusesAnInstanceOfAnotherClass)
{
    const int64_t before = nQXQORUControl::liveBlocks();
    tStatus2Description description;
    // The next instance made is of the other class, so clone gets a wrong object from its creation
    // step.
    nQXKELUControl::substituteNextInstance(&tJSONStatusDescription::staticGetClass());
    int32_t status = 0;
    EXPECT_EQ(description.clone(status), nullptr);
    EXPECT_EQ(status, -89000);
    // description is still alive here, so the count matches only if the wrong instance was freed
    // and description holds no block itself.
    EXPECT_EQ(nQXQORUControl::liveBlocks(), before);
}
