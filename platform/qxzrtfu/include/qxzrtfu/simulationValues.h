/* The simulated framework's values: what a host passes on to the framework through the
   library (enumerations, actions, formats, flags), the identifiers of the attributes a host
   reads most, and the codes the simulation reports. Plain C, so that a C host can include it;
   it is installed beside the library's own header as qxzertaQORSimulationValues.h. Unless a
   section says the simulation keeps a value as it is given, any other value of an enumeration
   is refused by the operation that receives it (QXZRTFU_ERROR_VALUE_NOT_SUPPORTED). */
#ifndef QXZRTFU_SIMULATION_VALUES_H
#define QXZRTFU_SIMULATION_VALUES_H

/* tTerminalConfiguration, of every analog creation that takes one: how the channel's
   terminals are wired. The simulated devices sample the same values whichever it is. */
#define QXZRTFU_TERMINAL_DEFAULT 10083
#define QXZRTFU_TERMINAL_REFERENCED_SINGLE_ENDED 10084
#define QXZRTFU_TERMINAL_NONREFERENCED_SINGLE_ENDED 10085
#define QXZRTFU_TERMINAL_DIFFERENTIAL 10086
#define QXZRTFU_TERMINAL_PSEUDO_DIFFERENTIAL 10087

/* tVoltageUnits, of the voltage creations (analog input plain, RMS and with excitation, their
   sensor-description forms, and analog output): volts only. */
#define QXZRTFU_UNITS_VOLTS 10348

/* Kept as they are given (the simulation checks none of these), for the thermocouple
   creation and the cold-junction parameters. */
#define QXZRTFU_UNITS_DEGREES_C 10143
#define QXZRTFU_THERMOCOUPLE_TYPE_J 10072
#define QXZRTFU_CJC_SOURCE_BUILT_IN 10200
#define QXZRTFU_CJC_SOURCE_CONSTANT 10201
#define QXZRTFU_CJC_SOURCE_CHANNEL 10202

/* controlTask's actions. Its result flag becomes 1 when the action changed the task's state,
   0 when it did not (stopping a task that does not run). Verify, commit, reserve and start
   check the timing and triggers first; starting a running task, or unreserving one, is
   QXZRTFU_ERROR_TASK_RUNNING; stop returns the task to where it stood before its start, abort
   to the verified state. Any other action is QXZRTFU_ERROR_INVALID_ACTION. */
#define QXZRTFU_ACTION_START 0
#define QXZRTFU_ACTION_STOP 1
#define QXZRTFU_ACTION_VERIFY 2
#define QXZRTFU_ACTION_COMMIT 3
#define QXZRTFU_ACTION_RESERVE 4
#define QXZRTFU_ACTION_UNRESERVE 5
#define QXZRTFU_ACTION_ABORT 6

/* controlWatchdogTask's actions, on a watchdog timer task only (another task is
   QXZRTFU_ERROR_WRONG_TASK_KIND); any other action is QXZRTFU_ERROR_INVALID_ACTION. */
#define QXZRTFU_WATCHDOG_RESTART_TIMER 0
#define QXZRTFU_WATCHDOG_CLEAR_EXPIRATION 1

/* The file format of saveTaskToString and createTaskFromString: the simulation's own
   line-based text. Any other is QXZRTFU_ERROR_UNSUPPORTED_FORMAT. */
#define QXZRTFU_FILE_FORMAT_SIMULATION_TEXT 0

/* The creation flags of createTask and the other task creations: the simulation takes any
   value and keeps it in its call log only. It keeps createTask's task name (an empty one gets
   a name of the simulation's own; a live task of the same name, letter case aside, is
   QXZRTFU_ERROR_DUPLICATE_TASK) and ignores the two strings after it. */
#define QXZRTFU_CREATE_TASK_NO_FLAGS 0

/* The attributes a host reads most, by the owner the attribute exports select. */
/* Timing (getTimingAttribute...): */
#define QXZRTFU_ATTRIBUTE_SAMPLE_CLOCK_RATE 4932  /* f64, samples per second; what the
                                                     timebase gives, as the task runs */
#define QXZRTFU_ATTRIBUTE_SAMPLES_PER_CHANNEL 4880  /* u64, of a finite acquisition */
#define QXZRTFU_ATTRIBUTE_ACQUISITION_TYPE 4870     /* i32, QXZRTFU_ACQUISITION_... */
#define QXZRTFU_ATTRIBUTE_SAMPLE_CLOCK_SOURCE 4871  /* string; empty: the onboard clock */
#define QXZRTFU_ATTRIBUTE_TIMING_TYPE 4935          /* i32, QXZRTFU_TIMING_... */
/* Channel (getChannelAttribute...), of each channel the names select: */
#define QXZRTFU_ATTRIBUTE_CHANNEL_MAXIMUM 0x17DD  /* f64: the top of the range the device
                                                     applies, at or above the one asked for */
#define QXZRTFU_ATTRIBUTE_CHANNEL_MINIMUM 0x17DE  /* f64: the bottom of that range */
#define QXZRTFU_ATTRIBUTE_CHANNEL_PHYSICAL_CHANNEL 0x18F5  /* string */
#define QXZRTFU_ATTRIBUTE_CHANNEL_TERMINAL_CONFIGURATION 0x1097  /* i32, QXZRTFU_TERMINAL_... */
#define QXZRTFU_ATTRIBUTE_CHANNEL_UNITS 0x1094    /* i32, QXZRTFU_UNITS_... */
#define QXZRTFU_ATTRIBUTE_CHANNEL_CJC_VALUE 0x1036  /* f64, a thermocouple's cold junction */
/* Device (getDeviceAttribute...), each read only. A device get takes no names (any name is
   refused with -200452; only the multi-device identifiers 0x305F and 0x21A7 take device
   names): it answers for every device of the task's channels, and where Dev1 and Dev2 differ
   it gives the first one's value with -224506. */
#define QXZRTFU_ATTRIBUTE_DEVICE_PRODUCT_CATEGORY 0x3A00  /* i32, QXZRTFU_PRODUCT_... */
#define QXZRTFU_ATTRIBUTE_DEVICE_SERIAL_NUMBER 0x3A01     /* u32 */
#define QXZRTFU_ATTRIBUTE_DEVICE_MAX_SAMPLE_RATE 0x3A03   /* f64, samples per second */
#define QXZRTFU_ATTRIBUTE_DEVICE_ANALOG_INPUTS 0x3A06     /* string vector: "Dev1/ai0", ... */
#define QXZRTFU_PRODUCT_MULTIFUNCTION 14601  /* Dev1: inputs, outputs, counters and lines */
#define QXZRTFU_PRODUCT_SENSOR_INPUT 14602   /* Dev2: analog inputs only */
/* Read and write (getReadAttribute..., getWriteAttribute...): */
#define QXZRTFU_ATTRIBUTE_READ_TIMEOUT 4644   /* f64, seconds; 10 by default */
#define QXZRTFU_ATTRIBUTE_WRITE_TIMEOUT 5217  /* f64, seconds; 10 by default */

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

/* The codes the simulation reports (negative: errors), each with what it means. A refused
   channel creation names the physical channel or the channel name at fault in the status's
   description. */
/* Values and arguments */
#define QXZRTFU_ERROR_VALUE_NOT_SUPPORTED (-200010)  /* an enumeration value it lacks */
#define QXZRTFU_ERROR_RATE_OUT_OF_RANGE (-200011)    /* a rate not finite, not positive or above
                                                        what the devices take */
#define QXZRTFU_ERROR_INVALID_SAMPLE_COUNT (-200021) /* a finite acquisition of 0 samples */
#define QXZRTFU_ERROR_ALLOCATION_FAILED (-50352)     /* the simulation ran out of memory */
#define QXZRTFU_ERROR_TRANSACTION_OPEN (-50103)      /* another change of the same owner's
                                                        attributes is under way */
/* Devices, channel lists and channels */
#define QXZRTFU_ERROR_UNKNOWN_DEVICE (-200012)       /* a name on no known device */
#define QXZRTFU_ERROR_UNKNOWN_PHYSICAL_CHANNEL (-200013)  /* no such channel on the device */
#define QXZRTFU_ERROR_MALFORMED_CHANNEL_LIST (-200019)  /* a channel list that does not parse */
#define QXZRTFU_ERROR_CHANNEL_LIST_TOO_LONG (-200020)   /* a list of more than 65536 names */
#define QXZRTFU_ERROR_WRONG_CHANNEL_KIND (-200101)   /* e.g. an analog output as an input */
#define QXZRTFU_ERROR_MEASUREMENT_NOT_MADE (-200102) /* e.g. a thermocouple on Dev1 */
#define QXZRTFU_ERROR_RANGE_NOT_SUPPORTED (-200103)  /* a range outside every device range */
#define QXZRTFU_ERROR_MIN_NOT_BELOW_MAX (-200104)    /* a minimum not below the maximum */
#define QXZRTFU_ERROR_PHYSICAL_CHANNEL_IN_TASK (-200105)  /* already a channel (or line) of it */
#define QXZRTFU_ERROR_DUPLICATE_CHANNEL_NAME (-200106)    /* a name taken, letter case aside */
#define QXZRTFU_ERROR_CHANNEL_TYPE_MISMATCH (-200107)     /* another type than the task's */
#define QXZRTFU_ERROR_NAME_COUNT_MISMATCH (-200108)  /* names neither none, one nor one each */
#define QXZRTFU_ERROR_NO_SUCH_CHANNEL (-200109)      /* not a channel of the task */
#define QXZRTFU_ERROR_NO_PHYSICAL_CHANNEL (-200110)  /* an empty physical channel list */
#define QXZRTFU_ERROR_NOT_A_TERMINAL (-200111)       /* a source terminal of no device */
#define QXZRTFU_ERROR_NO_SENSOR_DESCRIPTION (-200112)  /* an input without a sensor description */
#define QXZRTFU_ERROR_SENSOR_KIND_MISMATCH (-200113)   /* a description of another sensor kind */
#define QXZRTFU_ERROR_NOT_A_THERMOCOUPLE (-200114)   /* cold-junction parameters elsewhere */
#define QXZRTFU_ERROR_EMPTY_ATTRIBUTE_NAME (-200115) /* a custom attribute without a name */
/* Timing, triggers and events */
#define QXZRTFU_ERROR_WRONG_SOURCE_KIND (-200014)    /* e.g. an analog trigger on a line */
#define QXZRTFU_ERROR_MULTI_EDGE_COUNT_MISMATCH (-200015)  /* names, slopes and levels differ */
#define QXZRTFU_ERROR_INVALID_PATTERN (-200016)      /* not one 0, 1 or X per line */
#define QXZRTFU_ERROR_REFERENCE_NEEDS_FINITE (-200017)  /* a reference trigger, not finite */
#define QXZRTFU_ERROR_TOO_MANY_PRETRIGGER_SAMPLES (-200018)  /* not below samples per channel */
#define QXZRTFU_ERROR_NO_LINES (-200022)             /* change detection on no line */
#define QXZRTFU_ERROR_LEVEL_OUTSIDE_CHANNEL_RANGE (-200265)  /* a trigger level outside it */
#define QXZRTFU_ERROR_EVENT_ALREADY_REGISTERED (-200023)  /* a second event of one type */
#define QXZRTFU_ERROR_UNKNOWN_SIGNAL (-200024)       /* a signal event of an unknown signal */
#define QXZRTFU_ERROR_EVENT_NOT_REGISTERED (-200025) /* unregistering a type without one */
#define QXZRTFU_ERROR_INVALID_EVENT_COUNT (-200026)  /* every 0 samples, or no action */
#define QXZRTFU_ERROR_OBSERVER_NOT_FOUND (-200478)   /* a signal-event observer not added */
/* Attributes */
#define QXZRTFU_ERROR_NAME_NOT_IN_TASK (-200030)     /* a name that selects no owner */
#define QXZRTFU_ERROR_NO_READER_OR_WRITER (-200092)  /* the task has no reader (writer) */
#define QXZRTFU_ERROR_ATTRIBUTE_NOT_APPLICABLE (-200452)  /* no selected owner has it */
#define QXZRTFU_ERROR_VALUE_OF_ANOTHER_TYPE (-89000) /* a task value asked for as another type */
/* Reads and writes: a refusal moves nothing */
#define QXZRTFU_ERROR_READ_TIMEOUT (-200040)         /* the timeout passed first: what was due
                                                        by then is delivered */
#define QXZRTFU_ERROR_SAMPLES_OVERWRITTEN (-200041)  /* a continuous task's buffer overwrote
                                                        unread samples: reported by every later
                                                        read of that run */
#define QXZRTFU_ERROR_CHANNEL_COUNT_MISMATCH (-200042)  /* other channels than the task's */
#define QXZRTFU_ERROR_SCALAR_ON_SEVERAL_CHANNELS (-200043)  /* one sample of a task of several */
#define QXZRTFU_ERROR_SCALAR_ON_SEVERAL_LINES (-200044)     /* one line of a channel of several */
#define QXZRTFU_ERROR_FORMAT_NOT_SUPPORTED (-200045) /* a format the channels do not deliver */
#define QXZRTFU_ERROR_READ_PAST_END (-200046)        /* more than a finite task has left: what
                                                        was left is delivered */
#define QXZRTFU_ERROR_UNKNOWN_TRANSFER_KIND (-200048)  /* a read or write kind it lacks */
#define QXZRTFU_ERROR_INVALID_TRANSFER_ARGUMENT (-200049)  /* a null pointer, a negative count */
/* Tasks */
#define QXZRTFU_ERROR_INVALID_TASK (-200088)         /* not a live task of the simulation */
#define QXZRTFU_ERROR_DUPLICATE_TASK (-200089)       /* a live task of that name already */
#define QXZRTFU_ERROR_TASK_RUNNING (-209001)         /* not allowed while the task runs */
#define QXZRTFU_ERROR_TASK_NOT_RUNNING (-209002)     /* needs a running task (a timed read too) */
#define QXZRTFU_ERROR_INVALID_ACTION (-209003)       /* an unknown control or watchdog action */
#define QXZRTFU_ERROR_WAIT_TIMED_OUT (-209004)       /* the timeout passed first */
#define QXZRTFU_ERROR_NEVER_DONE (-209005)           /* waiting without limit for a task that
                                                        never finishes by itself */
#define QXZRTFU_ERROR_NO_SAMPLE_CLOCK (-209006)      /* the task has no sample clock */
#define QXZRTFU_ERROR_WRONG_TASK_KIND (-209007)      /* e.g. a watchdog action on another task */
#define QXZRTFU_ERROR_UNSUPPORTED_FORMAT (-209008)   /* a file format the simulation lacks */
#define QXZRTFU_ERROR_SAVED_TASK_NOT_FOUND (-209009) /* no task saved under that name */
#define QXZRTFU_ERROR_SAVED_FILE_DAMAGED (-209010)   /* a saved text that does not parse */
#define QXZRTFU_ERROR_ALREADY_SAVED (-209011)        /* saving over a file without overwrite */
#define QXZRTFU_ERROR_STORAGE_FAILED (-209012)       /* the storage folder refused a file */
#define QXZRTFU_ERROR_INVALID_NAME (-209013)         /* empty, or too long for a file name */
#define QXZRTFU_ERROR_LOGGING_NOT_CONFIGURED (-209014)  /* a new log file without logging */

#endif
