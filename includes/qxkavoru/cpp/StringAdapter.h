// The library's read-only string object: a view of one of the library's narrow texts, handed to
// the host for the length of one host call. Size, copyTo and constData work; the mutators
// report -52002 "qxaqorerr_featureUnsupported", each from its own line.
#pragma once
#include "qxzertaQOR.h"

namespace qxkavoru
{
struct StringAdapter
{
    StringObject object;  // first, so that the host's StringObject* leads back to the adapter
    void* context;
    const char* begin;
    const char* end;

    StringAdapter(const char* textBegin, const char* textEnd, void* adapterContext = nullptr);
    StringObject* get() { return &object; }

    static const StringObjectTable table;
};
}
