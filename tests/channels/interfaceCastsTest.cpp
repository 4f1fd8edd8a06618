// The casts to a task's channel manager and custom-attributes writer, which no export reaches
// with an object that refuses them: an error already held, a null object, an object of the
// other interface, and one of the wanted interface.
#include "qxzertaQOR/customWaveformAttributes.h"
#include "qxzrtfu/frameworkControl.h"
#include "qxzrtfu/taskLifecycle.h"

#include <gtest/gtest.h>

namespace
{
class InterfaceCasts : public ::testing::Test
{
protected:
    void SetUp() override
    {
        nQXZRTFUControl::reset();
        nQXTRAZ100::tStatus2 status;
        nQXZRTS100::tString name(u"casts");
        nQXVUNA100::MAPICreateTask(&task, name, {}, {}, nullptr, {}, nQXVUNA100::tCreateTaskFlag(0),
                                   status);
        ASSERT_NE(task, nullptr);
    }
    void TearDown() override { nQXZRTFUControl::reset(); }

    template <class Interface>
    nQXKEL100::tObject* offered()
    {
        int32_t code = 0;
        nQXTRAZ100::tStatus2 status;
        return task->getInterface(Interface::staticGetClass(code), status);
    }

    nQXVUNA100::tTask* task = nullptr;
};

TEST_F(InterfaceCasts, EachGivesItsInterfaceOrNullWithABareCode)
{
    nQXKEL100::tObject* manager = offered<nQXPIV100::iChannelManager>();
    nQXKEL100::tObject* writer = offered<nQXROSK200::iCustomAttributesWriterWide>();
    const struct
    {
        const char* label;
        nQXKEL100::tObject* object;
        int32_t codeBefore;
        bool found;
        int32_t codeAfter;
    } cases[] = {
        {"an error already held", manager, -7, false, -7},
        {"a null object", nullptr, 0, false, -89000},
        {"a warning gives way", nullptr, 5, false, -89000},
        {"the other interface", writer, 0, false, -89000},
        {"its own interface", manager, 0, true, 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.label);
        int32_t code = c.codeBefore;
        nQXPIV100::iChannelManager* found = qxzertaQOR::castToChannelManager(c.object, code);
        EXPECT_EQ(found != nullptr, c.found);
        EXPECT_EQ(code, c.codeAfter);
        // The same for the writer, with the two objects' parts swapped.
        nQXKEL100::tObject* other =
            c.object == manager ? writer : c.object == writer ? manager : nullptr;
        code = c.codeBefore;
        EXPECT_EQ(qxzertaQOR::castToCustomAttributesWriterWide(other, code) != nullptr, c.found);
        EXPECT_EQ(code, c.codeAfter);
    }
}
}
