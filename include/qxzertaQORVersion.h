// qxzertaQOR: the version exports, for C++ hosts.
//
// A caller tells the library the range of library versions it was built for, and learns whether
// the installed library lies in it. The status is a plain code here: negative error, positive
// warning, 0 success.
#ifndef QXZERTAQOR_VERSION_H
#define QXZERTAQOR_VERSION_H

#include "qxzertaQOR.h"

#include <stdint.h>

/* The platform's version value, as the platform library defines it (the same guard keeps the
   two definitions from meeting): this header stands alone in an install. toString lives in
   the platform library; the exports below need only the value. */
#ifndef QX_TKQVERSION_DEFINED
#define QX_TKQVERSION_DEFINED
class tKQVersion
{
public:
    uint32_t _value;

    static constexpr uint32_t kTextSize = 16;

    void toString(char (&text)[kTextSize]) const;
};
#endif

namespace qxzertaQOR
{
// The library's version; the status is neither read nor written.
QXZERTAQOR_EXPORT tKQVersion getCurrentVersion(int32_t& status);
// The oldest version whose callers this library still serves; the status is neither read nor
// written.
QXZERTAQOR_EXPORT tKQVersion getOldestCompatibleVersion(int32_t& status);
// Checks the caller's range [oldest, newest] against the library's range. Does nothing when the
// status holds an error; otherwise merges -50000 (newest below oldest), -50253 (newest below the
// library's oldest compatible version) or -50252 (oldest above the library's version) into it
// and reports an error through the status library's check and trace. `component` names the
// caller and may be null.
QXZERTAQOR_EXPORT void compareVersion(const tKQVersion& newest, const tKQVersion& oldest,
                                      int32_t& status, const char* component);
}

#endif /* QXZERTAQOR_VERSION_H */
