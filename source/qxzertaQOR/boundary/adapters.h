// Every parameter adapter of the export road; the generated export families include this.
#pragma once
#include "qxzertaQOR/boundary/handleAdapters.h"
#include "qxzertaQOR/boundary/outputAdapters.h"
#include "qxzertaQOR/boundary/stringAdapters.h"
#include "qxzertaQOR/boundary/valueAdapters.h"
#include "qxzertaQOR/boundary/viewAdapters.h"
