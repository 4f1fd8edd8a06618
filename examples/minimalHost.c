/* A whole acquisition: four voltage inputs of Dev1, 1000 samples each at 1 kHz, one read. */
#include "hostAdapters.h" /* the status record, a name printer and a block of samples */
#include "qxzertaQOR.h"
#include "qxzertaQORSimulationValues.h"

/* No call is checked on its own: the first negative code stays in status, the exports after it
   return at once, and that code decides the exit value. */
int main(void)
{
    qxerr_Status status = {0, 0, reallocJson, NULL}; /* an error in it stops every later call */
    qxzertaQOR_Context* context = qxzertaQOR_createContext("minimal", &status);
    qxzertaQOR_Task* task = qxzertaQOR_createTask(context, "acquisition", "", "",
                                                  QXZRTFU_CREATE_TASK_NO_FLAGS, &status);
    ItemAdderString names = {&kNamePrinterTable};
    qxzertaQOR_createAIVoltageChannel(task, "Dev1/ai0:3", "", QXZRTFU_TERMINAL_DEFAULT, -10.0,
                                      10.0, QXZRTFU_UNITS_VOLTS, "", &names, &status);
    /* 1000 samples at 1000 Hz take about one second, well within the read's 10 second timeout
       below. */
    qxzertaQOR_configureSampleClockTiming(task, "", 1000.0, QXZRTFU_EDGE_RISING,
                                          QXZRTFU_ACQUISITION_FINITE, 1000, &status);
    uint8_t changed = 0;
    qxzertaQOR_controlTask(task, QXZRTFU_ACTION_START, &changed, &status);

    SampleBlock block = emptySampleBlock();
    LayoutDescriptor layout = {QXZERTAQOR_LAYOUT_GROUPED_BY_CHANNEL, NULL};
    /* The result can be below 1000, since a timeout still returns what arrived, and it is 0 when
       an earlier error stops the call. */
    const uint64_t read = qxzertaQOR_readScaledVectorF64(task, QXZERTAQOR_READ_MODE_KIND_1,
                                                         &block.adapter,
                                                         &layout, 1000, 10.0, &status);
    printf("%-20s %llu samples per channel\n", "read", (unsigned long long)read);
    /* Three samples are printed per channel, so a shorter read prints none. */
    for (uint32_t channel = 0; channel < block.channels && read >= 3; ++channel)
    {
        /* Channels lie one after another in the block: with perChannel 1000, channel 2 starts at
           element 2000. */
        const double* samples = block.samples + channel * block.perChannel;
        printf("%-20s channel %u: %.6f %.6f %.6f ...\n", "first samples", (unsigned)channel,
               samples[0], samples[1], samples[2]);
    }

    qxzertaQOR_controlTask(task, QXZRTFU_ACTION_STOP, &changed, &status);
    qxzertaQOR_destroyTask(task, &status);
    qxzertaQOR_destroyContext(context, &status);
    printf("%-20s %d\n", "status", (int)status.code);
    if (status.code != 0 && status.json != NULL) printf("%s\n", status.json);
    /* A warning is positive, so it is printed above but still exits with 0. */
    const int failed = status.code < 0;
    free(block.samples);
    /* Capacity 0 frees the JSON buffer, and does no harm if none was allocated. */
    status.reallocJson(&status, 0);
    return failed;
}
