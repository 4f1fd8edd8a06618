// The bench devices and a started task made through the exports of the opened library, as a
// host makes it: what the data and library-cost benchmarks share.
#pragma once
#include "hostLibrary.h"

#include "qxzertaQOR.h"
#include "qxzrtfu/deviceControl.h"
#include "qxzrtfu/frameworkControl.h"
#include "qxzrtfu/simulationValues.h"
#include "qxzrtfu/taskSimulationControl.h"

#include <cstdint>
#include <string>

namespace benchHost
{
constexpr double kRate = 1e6;

// A fresh simulation on the clock that never sleeps, with the two devices of 16 channels each.
inline void benchDevices()
{
    nQXZRTFUControl::reset();
    nQXZRTFUControl::setClockMode(nQXZRTFUControl::tClockMode::neverSleeps);
    for (const char16_t* name : {u"Bench1", u"Bench2"})
    {
        nQXZRTFUControl::tDeviceDescription device;
        device.name = name;
        device.analogInputs = device.analogOutputs = 16;
        device.ports = 16;
        device.linesPerPort = 8;
        device.voltageInputRanges = device.voltageOutputRanges = {{-10, 10}};
        device.maxSampleRate = 1e7;
        nQXZRTFUControl::addDevice(device);
    }
}

// The physical channels of a task of `channels` voltage channels on Bench1 and Bench2.
inline std::string benchChannels(uint32_t channels, bool output)
{
    std::string physical = output ? "Bench1/ao0:" : "Bench1/ai0:";
    physical += std::to_string((channels > 16 ? 16 : channels) - 1);
    if (channels > 16) physical += output ? ",Bench2/ao0:15" : ",Bench2/ai0:15";
    return physical;
}

// Digital input ports for tExportTask.
struct tDigitalPorts
{
    uint32_t channels;
};

// A task made, started and destroyed through the exports, as a host makes it, with one status
// record for every call.
struct tExportTask
{
    qxzertaQOR_Context* context = nullptr;
    qxzertaQOR_Task* task = nullptr;
    qxerr_Status status{0, 0, nullptr, nullptr};

    // A started continuous task of `channels` voltage inputs (outputs) through the exports of
    // the opened library.
    explicit tExportTask(uint32_t channels, bool output = false)
    {
        start([&] {
            const auto create = output ? QX_HOST_EXPORT(qxzertaQOR_createAOVoltageChannel)
                                       : QX_HOST_EXPORT(qxzertaQOR_createAIVoltageChannel);
            create(task, benchChannels(channels, output).c_str(), "", 10083, -10, 10, 10348, "",
                   &names, &status);
        });
    }
    // The same with `ports.channels` digital input ports of 8 lines (16 on each bench device).
    explicit tExportTask(tDigitalPorts ports)
    {
        start([&] {
            std::string physical =
                "Bench1/port0:" + std::to_string((ports.channels > 16 ? 16 : ports.channels) - 1);
            if (ports.channels > 16) physical += ",Bench2/port0:15";
            QX_HOST_EXPORT(qxzertaQOR_createDIChannel)(task, physical.c_str(), "", 1, &names,
                                                       &status);
        });
    }
    ~tExportTask()
    {
        qxerr_Status quiet{0, 0, nullptr, nullptr};
        QX_HOST_EXPORT(qxzertaQOR_destroyTask)(task, &quiet);
        QX_HOST_EXPORT(qxzertaQOR_destroyContext)(context, &quiet);
    }
    bool clean() const { return status.code == 0; }

    // The adder the channel creations hand their names to: it keeps none.
    static void reserve(ItemAdderString*, uint64_t, qxerr_Status*) {}
    static void add(ItemAdderString*, const char*, qxerr_Status*) {}
    static constexpr ItemAdderStringTable kNamesTable{reserve, nullptr, add, nullptr};
    ItemAdderString names{&kNamesTable};

private:
    // Makes the context and the task, `addChannels()` its channels, then times and starts it.
    template <class AddChannels>
    void start(AddChannels addChannels)
    {
        benchDevices();
        context = QX_HOST_EXPORT(qxzertaQOR_createContext)("bench", &status);
        task = QX_HOST_EXPORT(qxzertaQOR_createTask)(context, "bench", "", "", 0, &status);
        addChannels();
        QX_HOST_EXPORT(qxzertaQOR_configureSampleClockTiming)(
            task, "", kRate, QXZRTFU_EDGE_RISING, QXZRTFU_ACQUISITION_CONTINUOUS, 1000, &status);
        uint8_t changed = 0;
        QX_HOST_EXPORT(qxzertaQOR_controlTask)(task, 0, &changed, &status);
    }
};
}
