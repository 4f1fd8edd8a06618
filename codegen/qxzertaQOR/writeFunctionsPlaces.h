// generated - do not edit: written by tools/codegen/generate.py from codegen/tables/writeFunctions.json
// The raise places of the writeFunctions helpers, each a line of its own in every export that calls one.
#pragma once
#include "qxerr/statusRecord.h"

namespace qxzertaQOR
{
struct VectorWritePlaces
{
    qxerr::tStatusLocation reserved;
    qxerr::tStatusLocation layout;
    qxerr::tStatusLocation missingData;
};
struct WaveformWritePlaces
{
    qxerr::tStatusLocation reserved;
    qxerr::tStatusLocation layout;
    qxerr::tStatusLocation growth;
    qxerr::tStatusLocation missingData;
    qxerr::tStatusLocation shortChannel;
    qxerr::tStatusLocation channelCount;
};
struct RawWritePlaces
{
    qxerr::tStatusLocation sampleCount;
    qxerr::tStatusLocation missingData;
};
}
