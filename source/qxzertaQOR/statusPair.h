// The host status record and one framework status held in step for the span of a read or a
// write: each side is brought up to date only when the other side was the last to be handed
// out, so a clean call never makes a framework implementation object or touches a buffer.
#pragma once
#include "qxzertaQOR.h"
#include "qxtrazu/tStatus2.h"

namespace qxzertaQOR
{
class StatusPair
{
public:
    // Opens the pair: the framework status starts as the record's status.
    explicit StatusPair(qxerr_Status* host);
    // Carries an unmerged framework outcome into the record and releases the framework status.
    ~StatusPair();
    StatusPair(const StatusPair&) = delete;
    StatusPair& operator=(const StatusPair&) = delete;

    // For a step that takes the framework status: refilled from the record first when a
    // host-side step came last. Inline: a read hands it out several times per call.
    nQXTRAZ100::tStatus2& framework()
    {
        if (frameworkBehind_) refillFramework();
        hostBehind_ = true;
        return framework_;
    }
    // For a step that takes the host record: the framework status merged into it first when a
    // framework-side step came last.
    qxerr_Status* host()
    {
        if (hostBehind_) mergeIntoHost();
        frameworkBehind_ = true;
        return host_;
    }
    // True when either side holds an error, whichever was handed out last.
    bool failed() const { return host_->code < 0 || framework_.isFatal(); }
    // True when both sides hold an error: what stops a loop over channels whose host-side
    // errors go into the record alone.
    bool bothFailed() const { return host_->code < 0 && framework_.isFatal(); }

private:
    void refillFramework();
    void mergeIntoHost();

    qxerr_Status* host_;
    nQXTRAZ100::tStatus2 framework_;
    bool frameworkBehind_ = false;
    bool hostBehind_ = false;
};
}
