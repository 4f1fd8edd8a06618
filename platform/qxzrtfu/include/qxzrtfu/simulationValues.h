/* The values the simulated framework accepts for its enumerations, and the timing and trigger
   types its settings report. Plain C, so that a C host can include it too. Any other value of
   these enumerations is refused by the operation that receives it. */
#ifndef QXZRTFU_SIMULATION_VALUES_H
#define QXZRTFU_SIMULATION_VALUES_H

/* tAcquisitionType */
#define QXZRTFU_ACQUISITION_FINITE 14001
#define QXZRTFU_ACQUISITION_CONTINUOUS 14002
#define QXZRTFU_ACQUISITION_HW_TIMED_SINGLE_POINT 14003

/* tEdge */
#define QXZRTFU_EDGE_RISING 14101
#define QXZRTFU_EDGE_FALLING 14102

/* tSlope */
#define QXZRTFU_SLOPE_RISING 14111
#define QXZRTFU_SLOPE_FALLING 14112

/* tLevel */
#define QXZRTFU_LEVEL_HIGH 14121
#define QXZRTFU_LEVEL_LOW 14122

/* tPolarity */
#define QXZRTFU_POLARITY_ACTIVE_HIGH 14131
#define QXZRTFU_POLARITY_ACTIVE_LOW 14132

/* tWindowTriggerCondition1 */
#define QXZRTFU_WINDOW_ENTERING 14141
#define QXZRTFU_WINDOW_LEAVING 14142
#define QXZRTFU_WINDOW_INSIDE 14143
#define QXZRTFU_WINDOW_OUTSIDE 14144

/* tTimescale */
#define QXZRTFU_TIMESCALE_HOST 14151
#define QXZRTFU_TIMESCALE_DEVICE 14152

/* When a digital pattern trigger fires (its signed 32-bit argument). */
#define QXZRTFU_PATTERN_MATCHES 14161
#define QXZRTFU_PATTERN_DOES_NOT_MATCH 14162

/* Which trigger a software trigger sends (its signed 32-bit argument). */
#define QXZRTFU_SOFTWARE_TRIGGER_ADVANCE 14171

/* The signals a signal event can follow (its signed 32-bit identifier); any other is
   refused. The sample clock's event comes once per sample clock. */
#define QXZRTFU_SIGNAL_SAMPLE_CLOCK 14181

/* The timing source a timed loop follows (setting 12560): the task's sample clock until one of
   the configureTimingSource... operations names another. The source's signal and value are
   settings 12562 and 12563; its text (12561) is kept and not read. While the task runs, its
   signal-event observers tick on the task's own clock (so exactly, in the clock that never
   sleeps) as the source says; tick k is the k-th of the run, and a task that is not running
   gives none:
     SAMPLE_CLOCK          at each sample clock.
     SIGNAL_FROM_TASK      at each event of the task's signal `signal`. A simulated task has one
                           signal, QXZRTFU_SIGNAL_SAMPLE_CLOCK, with an event at each sample
                           clock; any other signal never comes, and the observers never tick.
     FREQUENCY             periodically, `signal` times a second (tick k at k / signal seconds
                           after the start); 0 never ticks.
     DIGITAL_EDGE_USING_COUNTER
                           at every `value`-th edge the counter counts of the task's signal
                           `signal` (one edge per event, as for SIGNAL_FROM_TASK); 0 never ticks.
     DIGITAL_CHANGE_DETECTION
                           at each change of the watched lines, which the task's signal
                           `signal` toggles at each of its events (as for SIGNAL_FROM_TASK). */
#define QXZRTFU_TIMING_SOURCE_SAMPLE_CLOCK 0
#define QXZRTFU_TIMING_SOURCE_SIGNAL_FROM_TASK 1
#define QXZRTFU_TIMING_SOURCE_FREQUENCY 2
#define QXZRTFU_TIMING_SOURCE_DIGITAL_EDGE_USING_COUNTER 3
#define QXZRTFU_TIMING_SOURCE_DIGITAL_CHANGE_DETECTION 4

/* The option bit of a done event's registration that makes it call onDone, without the
   task's status, instead of onDoneWithStatus. Other bits are passed on and ignored. */
#define QXZRTFU_DONE_EVENT_WITHOUT_STATUS 0x04

/* The timing type setting (4935): what the last timing operation configured. Sample-clock
   timing is 10388. */
#define QXZRTFU_TIMING_ON_DEMAND 10380
#define QXZRTFU_TIMING_SAMPLE_CLOCK 10388
#define QXZRTFU_TIMING_PIPELINED_SAMPLE_CLOCK 10389
#define QXZRTFU_TIMING_BURST_HANDSHAKE_IMPORT_CLOCK 10390
#define QXZRTFU_TIMING_BURST_HANDSHAKE_EXPORT_CLOCK 10391
#define QXZRTFU_TIMING_CHANGE_DETECTION 10392
#define QXZRTFU_TIMING_HANDSHAKE 10393
#define QXZRTFU_TIMING_IMPLICIT 10394

/* The trigger type settings: what the last trigger operation of the start or reference
   trigger configured. */
#define QXZRTFU_TRIGGER_NONE 10400
#define QXZRTFU_TRIGGER_ANALOG_EDGE 10401
#define QXZRTFU_TRIGGER_ANALOG_MULTI_EDGE 10402
#define QXZRTFU_TRIGGER_ANALOG_WINDOW 10403
#define QXZRTFU_TRIGGER_DIGITAL_EDGE 10404
#define QXZRTFU_TRIGGER_DIGITAL_PATTERN 10405
#define QXZRTFU_TRIGGER_TIME 10406

#endif
