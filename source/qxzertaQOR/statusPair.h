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
    // Opens the pair: the framework status starts as the record's status. Inline, as is the
    // close: on a clean record neither side has anything to carry, and a read opens one pair
    // per call.
    explicit StatusPair(qxerr_Status* host) : host_(host)
    {
        if (host_->code != 0) refillFramework();
    }
    // Carries an unmerged framework outcome into the record and releases the framework status.
    ~StatusPair()
    {
        if (hostBehind_ && framework_.getCode() != 0) mergeIntoHost();
        if (framework_._implementation != nullptr) framework_.releaseImplementation();
    }
    StatusPair(const StatusPair&) = delete;
    StatusPair& operator=(const StatusPair&) = delete;

    // For a step that takes the framework status: refilled from the record first when a
    // host-side step came last. Inline: a read hands it out several times per call.
    nQXTRAZ100::tStatus2& framework()
    {
        // A record that holds no code has nothing to give the framework status.
        if (frameworkBehind_ && host_->code != 0) refillFramework();
        frameworkBehind_ = false;
        hostBehind_ = true;
        return framework_;
    }
    // For a step that takes the host record: the framework status merged into it first when a
    // framework-side step came last.
    qxerr_Status* host()
    {
        // A framework status without a code has nothing to give the record.
        if (hostBehind_ && framework_.getCode() != 0) mergeIntoHost();
        hostBehind_ = false;
        frameworkBehind_ = true;
        return host_;
    }
    // True when either side holds an error, whichever was handed out last.
    bool failed() const { return host_->code < 0 || framework_.isFatal(); }
    // True when both sides hold an error: what stops a loop over channels whose host-side
    // errors go into the record alone.
    bool bothFailed() const { return host_->code < 0 && framework_.isFatal(); }

private:
    // The two bridge calls, out of line: only a side that holds a code needs them.
    void refillFramework();
    void mergeIntoHost();

    qxerr_Status* host_;
    nQXTRAZ100::tStatus2 framework_;
    bool frameworkBehind_ = false;
    bool hostBehind_ = false;
};
}
