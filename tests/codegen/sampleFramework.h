// The operations the sample family calls, declared only: the sample is compiled, never linked,
// so that every kind it uses is proven to fit the adapters' framework arguments.
#pragma once
#include "qxzertaQOR/Context.h"
#include "qxzertaQOR/boundary/adapters.h"
#include "qxtrazu/tStatus2.h"
#include "qxzrtfu/tStringContainers.h"
#include "qxzrtfu/vocabulary.h"
#include "sampleFunctionsPlaces.h"

namespace nQXZRTA100
{
// An enum with a fixed underlying type and no enumerators: any int32_t value can be cast to it, so
// the sample needs no named units to pass one, alone or in a vector.
enum tSampleUnits : int32_t
{
};
}

namespace nQXSAMPLE
{
using nQXTRAZ100::tStatus2;
using nQXZRTS100::tString;
using nQXZRTS100::tStringList;
using nQXZRTS100::tStringVector;
using nQXZRTS100::vector;

// The plain string list is read and the later one, taken by non-const reference, is filled. The
// status comes last, as in the other operations that take a tStatus2.
void MAPICreateSampleChan(nQXVUNA100::tTask*, const tString&, const vector<double>&,
                          nQXZRTA100::tSampleUnits, const vector<nQXZRTA100::tSampleUnits>&,
                          const tStringList&, const vector<int32_t>&, const vector<uint32_t>&,
                          uint32_t, const tKQTimeAbsolute&, tStringList&, tStatus2&);
void MAPIReadSampleNames(nQXVUNA100::tTask*, const tStringVector&, tStringVector&, tString&,
                         uint32_t&, double&, tKQTimeAbsolute&, tStatus2&);
// Unlike the operations around it, this one takes the adapters' Context and a C status, and hands
// its task back as the return value.
qxzertaQOR_Task* sampleHelper(qxzertaQOR::Context*, tString&, qxerr_Status*,
                              const qxzertaQOR::tSampleHelperPlaces&);

// Takes the adapters' Task, not the framework's tTask; its three results go out through non-const
// references.
void sampleResultHelper(qxzertaQOR::Task*, uint32_t, nQXZRTS100::vector<double>&,
                        nQXZRTS100::vector<int32_t>&, double&, qxerr_Status*);
void GetClockAttributeF64(nQXVUNA100::tTask*, uint32_t, double&, tStatus2&);
// The result goes out through a pointer here but through a reference in GetTriggerAttributeU32, so
// the sample has to fit both forms.
void GetClockAttributeU32(nQXVUNA100::tTask*, uint32_t, uint32_t*, tStatus2&);
void GetTriggerAttributeF64(nQXVUNA100::tTask*, uint32_t, double&, tStatus2&);
void GetTriggerAttributeU32(nQXVUNA100::tTask*, uint32_t, uint32_t&, tStatus2&);
void SetClockAttributeF64(nQXVUNA100::tTask*, uint32_t, double, tStatus2&);
void SetClockAttributeU32(nQXVUNA100::tTask*, uint32_t, uint32_t, tStatus2&);
void SetTriggerAttributeF64(nQXVUNA100::tTask*, uint32_t, double, tStatus2&);
void SetTriggerAttributeU32(nQXVUNA100::tTask*, uint32_t, uint32_t, tStatus2&);
}
