// generated - do not edit: written by tools/codegen/generate.py from codegen/tables/readFunctions.json
// The raise places of the readFunctions helpers, each a line of its own in every export that calls one.
#pragma once
#include "qxerr/statusRecord.h"

namespace qxzertaQOR
{
struct VectorReadPlaces
{
    qxerr::tStatusLocation reserved;
    qxerr::tStatusLocation layout;
    qxerr::tStatusLocation channelCount;
    qxerr::tStatusLocation readMode;
    qxerr::tStatusLocation missingData;
};
struct ScalarReadPlaces
{
    qxerr::tStatusLocation readMode;
};
struct ScaledReadPlaces
{
    qxerr::tStatusLocation reserved;
    qxerr::tStatusLocation tableGrowth;
    qxerr::tStatusLocation layout;
    qxerr::tStatusLocation channelCount;
    qxerr::tStatusLocation readMode;
    qxerr::tStatusLocation durationTask;
    qxerr::tStatusLocation missingData;
};
struct RawReadPlaces
{
    qxerr::tStatusLocation readMode;
    qxerr::tStatusLocation missingData;
};
struct LineReadPlaces
{
    qxerr::tStatusLocation scratch;
    qxerr::tStatusLocation reserved;
    qxerr::tStatusLocation layout;
    qxerr::tStatusLocation channelCount;
    qxerr::tStatusLocation readMode;
    qxerr::tStatusLocation missingData;
};
struct DigitalWaveformReadPlaces
{
    qxerr::tStatusLocation scratch;
    qxerr::tStatusLocation reserved;
    qxerr::tStatusLocation tableGrowth;
    qxerr::tStatusLocation layout;
    qxerr::tStatusLocation channelCount;
    qxerr::tStatusLocation readMode;
    qxerr::tStatusLocation durationTask;
    qxerr::tStatusLocation missingData;
};
}
