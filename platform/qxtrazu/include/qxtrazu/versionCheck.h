// The check, notification and trace services of the status library, with which a component
// reports a failed consistency check. Each names the place it is called from: a category, a
// component, the component's version, a line and a file.
#pragma once
#include <cstdint>

namespace nQXTRAZ100
{
// Whether the check at this place is to be reported; false silences it.
bool evalCheck(const char* category, const char* component, uint32_t version, uint32_t line,
               const char* file);
// Notifies whoever watches checks that `condition` did not hold.
void notificationAction(const char* category, const char* component, uint32_t version,
                        uint32_t line, const char* file, const char* condition);
// Decides how the component goes on after a failed check; it always goes on.
void continuationAction(const char* category, const char* component, uint32_t version,
                        uint32_t line, const char* file);

// The trace: one line is a prefix, any number of putf pieces, then endl.
class tTrace
{
public:
    // The trace of `selector` (null: the default trace).
    static tTrace* getInstance(const void* selector);

    tTrace& putPrefix(const char* component, uint32_t version, uint32_t line, const char* file,
                      uint32_t traceNumber, uint32_t traceType);
    tTrace& putf(const char* format, ...) __attribute__((format(printf, 2, 3)));
    tTrace& endl();

private:
    tTrace() = default;
};
}
