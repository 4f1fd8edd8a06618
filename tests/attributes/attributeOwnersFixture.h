// A fixture for tests over a task's attribute owners: a fresh simulation with the call log on,
// one task "t" without the owners it starts with, helpers that give its owners attributes, build name lists, and read back a
// status's code, place and the attribute its description names.
#pragma once
#include "attributes/attributeTestSupport.h"

#include "qxzrtfu/attributeLookups.h"
#include "qxzrtfu/attributeOwnersControl.h"
#include "qxzrtfu/defaultAttributesControl.h"
#include "qxzrtfu/frameworkControl.h"
#include "qxzrtfu/taskLifecycle.h"
#include "qxzrtfu/taskSimulationControl.h"
#include "qxtrazu/statusControl.h"
#include "qxtrazu/tPropertyReportables.h"
#include "qxtrazu/tStatus2Description.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

class AttributeOwners : public ::testing::Test
{
public:
    using tOwnerKind = nQXZRTFUControl::tOwnerKind;

    static nQXZRTS100::tStringList namesOf(std::initializer_list<const char16_t*> names)
    {
        nQXZRTS100::tStringList list;
        for (const char16_t* name : names) list.push_back(nQXZRTS100::tString(name));
        return list;
    }

    // The identifier the status's description names as usage 43, or -1 without one.
    static int32_t attributeNamed(const nQXTRAZ100::tStatus2& status)
    {
        const auto* description =
            nQXKEL100::kelCast<nQXTRAZ100::tStatus2Description>(status.getDescription());
        if (description == nullptr || description->getItemCount() != 1 || description->getUsage(0) != 43)
            return -1;
        const auto* id = nQXKEL100::kelCast<nQXTRAZ100::tPropertyIDReportable>(&description->getItem(0));
        return id != nullptr ? id->getIdentifier() : -1;
    }

    // Operations in the call log, in order.
    static std::vector<std::string> operationsCalled()
    {
        std::vector<std::string> names;
        for (const auto& call : nQXZRTFUControl::callLog()) names.push_back(call.operation);
        return names;
    }

protected:
    void SetUp() override
    {
        nQXZRTFUControl::reset();
        nQXZRTFUControl::setCallLogging(true);
        implementations = nQXTRAZUControl::liveImplementations();
        nQXZRTS100::tString name(u"t");
        nQXTRAZ100::tStatus2 status;
        nQXVUNA100::MAPICreateTask(&task, name, {}, {}, nullptr, nQXZRTS100::tString(u"lab"),
                                   nQXVUNA100::tCreateTaskFlag(0), status);
        ASSERT_EQ(status._code, 0);
        ASSERT_NE(task, nullptr);
        // Each test builds the owners it needs.
        ASSERT_TRUE(nQXZRTFUControl::removeAttributeOwners(u"t"));
        nQXZRTFUControl::clearCallLog();
    }
    void TearDown() override
    {
        nQXZRTFUControl::reset();
        EXPECT_EQ(nQXTRAZUControl::liveImplementations(), implementations);
    }

    void addOwner(tOwnerKind kind, const char16_t* name,
                  nQXZRTFUControl::tTimingRole role = nQXZRTFUControl::tTimingRole::both)
    {
        ASSERT_TRUE(nQXZRTFUControl::addAttributeOwner(u"t", kind, name, role));
    }
    template <class A, class V>
    A& add(tOwnerKind kind, const char16_t* owner, uint32_t id, const V& value)
    {
        A* added = nQXZRTFUControl::addAttribute<A>(u"t", kind, owner, id, value);
        EXPECT_NE(added, nullptr);
        return *added;
    }
    void addNull(tOwnerKind kind, const char16_t* owner, uint32_t id)
    {
        EXPECT_TRUE(nQXZRTFUControl::giveAttribute(u"t", kind, owner, id, nullptr));
    }

    int64_t implementations = 0;
    nQXVUNA100::tTask* task = nullptr;
};
