// Test control of the attributes a task starts with: a test that builds its owners itself
// first takes the default ones away, and one that needs a task without an auto-start attribute
// (or with one of its own) replaces it. Used only by tests and benchmarks.
#pragma once
#include "qxzrtfu/api.h"
#include "qxzrtfu/attributes/tAttribute.h"

#include <memory>
#include <string>

namespace nQXZRTFUControl
{
// Takes every channel, device, timing object, reader and writer from the task's owners; its
// timing and trigger settings stay, kept by the task itself. False when there is no such task.
QXZRTFU_API bool removeAttributeOwners(const std::u16string& task);

// Replaces the task's auto-start attribute (null: the task has none). False when there is no
// such task.
QXZRTFU_API bool setAutoStartAttribute(const std::u16string& task,
                                       std::unique_ptr<nQXZEB200::tU32Attribute> attribute);

// What the task's owners hold: a line per owner (channels, devices, timing objects, reader,
// writer), its kind and name, then the identifiers of its entries in their order, a null
// entry's marked with '!'; names are given code unit by code unit. Empty when there is no such
// task.
QXZRTFU_API std::string attributeOwnersListing(const std::u16string& task);
}
