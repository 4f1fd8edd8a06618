// The library opened as a host opens it, with dlopen: each of its 123 context, task, channel,
// timing and trigger exports and its 132 attribute exports is found by dlsym from a list of
// its own, written down apart from the generator's tables, and each is declared in the host's
// header and listed in the symbol list; so are the three version functions.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace
{
// The first test asserts this group's size of 20 before it opens the library. A new context or
// task export needs its name here, and that count and the total of 123 raised with it.
const std::vector<std::string> kContextAndTaskExports = {
    "qxzertaQOR_abortTask", "qxzertaQOR_configureLogging", "qxzertaQOR_controlTask",
    "qxzertaQOR_controlWatchdogTask", "qxzertaQOR_createContext",
    "qxzertaQOR_createSwitchScanlist", "qxzertaQOR_createTask",
    "qxzertaQOR_createTaskFromString", "qxzertaQOR_createWatchdogTimerTask",
    "qxzertaQOR_destroyContext", "qxzertaQOR_destroyTask", "qxzertaQOR_isTaskDone",
    "qxzertaQOR_loadTask", "qxzertaQOR_saveChannel", "qxzertaQOR_saveTask",
    "qxzertaQOR_saveTaskToString", "qxzertaQOR_startNewFile",
    "qxzertaQOR_waitForNextSampleClock", "qxzertaQOR_waitForValidTimestamp",
    "qxzertaQOR_waitUntilTaskDone",
};

// The 76 creators, the rollback of failed creations, cold-junction parameters and the four
// custom waveform attribute setters.
const std::vector<std::string> kChannelExports = {
    "qxzertaQOR_createAIAccel4WireDCVoltageChannel", "qxzertaQOR_createAIAccelChannel",
    "qxzertaQOR_createAIAccelChargeChannel", "qxzertaQOR_createAIBridgeChannel",
    "qxzertaQOR_createAIChargeChannel", "qxzertaQOR_createAICurrentChannel",
    "qxzertaQOR_createAICurrentRMSChannel", "qxzertaQOR_createAIForceBridgePolynomialChannel",
    "qxzertaQOR_createAIForceBridgeTableChannel",
    "qxzertaQOR_createAIForceBridgeTwoPointLinChannel", "qxzertaQOR_createAIForceIEPEChannel",
    "qxzertaQOR_createAIFreqVoltageChannel", "qxzertaQOR_createAIMicrophoneChannel",
    "qxzertaQOR_createAIPosEddyCurrProxProbeChannel", "qxzertaQOR_createAIPosLVDTChannel",
    "qxzertaQOR_createAIPosRVDTChannel", "qxzertaQOR_createAIPressureBridgePolynomialChannel",
    "qxzertaQOR_createAIPressureBridgeTableChannel",
    "qxzertaQOR_createAIPressureBridgeTwoPointLinChannel", "qxzertaQOR_createAIRTDChannel",
    "qxzertaQOR_createAIResistanceChannel", "qxzertaQOR_createAIRosetteStrainGageChannel",
    "qxzertaQOR_createAIStrainGageChannel", "qxzertaQOR_createAITempBuiltInSensorChannel",
    "qxzertaQOR_createAIThrmcplChannel", "qxzertaQOR_createAIThrmstrChannelIex",
    "qxzertaQOR_createAIThrmstrChannelVex", "qxzertaQOR_createAITorqueBridgePolynomialChannel",
    "qxzertaQOR_createAITorqueBridgeTableChannel",
    "qxzertaQOR_createAITorqueBridgeTwoPointLinChannel",
    "qxzertaQOR_createAIVelocityIEPEChannel", "qxzertaQOR_createAIVoltageChannel",
    "qxzertaQOR_createAIVoltageChannelWithExcit", "qxzertaQOR_createAIVoltageRMSChannel",
    "qxzertaQOR_createAOCurrentChannel", "qxzertaQOR_createAOFuncGenChannel",
    "qxzertaQOR_createAOVoltageChannel", "qxzertaQOR_createCIAngEncoderChannel",
    "qxzertaQOR_createCIAngVelocityChannel", "qxzertaQOR_createCICountEdgesChannel",
    "qxzertaQOR_createCIDutyCycleChannel", "qxzertaQOR_createCIFreqChannel",
    "qxzertaQOR_createCIGPSTimestampChannel", "qxzertaQOR_createCILinEncoderChannel",
    "qxzertaQOR_createCILinVelocityChannel", "qxzertaQOR_createCIPeriodChannel",
    "qxzertaQOR_createCIPulseChannelFreq", "qxzertaQOR_createCIPulseChannelTicks",
    "qxzertaQOR_createCIPulseChannelTime", "qxzertaQOR_createCIPulseWidthChannel",
    "qxzertaQOR_createCISemiPeriodChannel", "qxzertaQOR_createCITwoEdgeSepChannel",
    "qxzertaQOR_createCOPulseChannelFreq", "qxzertaQOR_createCOPulseChannelTicks",
    "qxzertaQOR_createCOPulseChannelTime", "qxzertaQOR_createChannel",
    "qxzertaQOR_createDIChannel", "qxzertaQOR_createDOChannel",
    "qxzertaQOR_createTEDSAIAccelChannel", "qxzertaQOR_createTEDSAIBridgeChannel",
    "qxzertaQOR_createTEDSAICurrentChannel", "qxzertaQOR_createTEDSAIForceBridgeChannel",
    "qxzertaQOR_createTEDSAIForceIEPEChannel", "qxzertaQOR_createTEDSAIMicrophoneChannel",
    "qxzertaQOR_createTEDSAIPosLVDTChannel", "qxzertaQOR_createTEDSAIPosRVDTChannel",
    "qxzertaQOR_createTEDSAIPressureBridgeChannel", "qxzertaQOR_createTEDSAIRTDChannel",
    "qxzertaQOR_createTEDSAIResistanceChannel", "qxzertaQOR_createTEDSAIStrainGageChannel",
    "qxzertaQOR_createTEDSAIThrmcplChannel", "qxzertaQOR_createTEDSAIThrmstrChannelIex",
    "qxzertaQOR_createTEDSAIThrmstrChannelVex", "qxzertaQOR_createTEDSAITorqueBridgeChannel",
    "qxzertaQOR_createTEDSAIVoltageChannel", "qxzertaQOR_createTEDSAIVoltageChannelWithExcit",
    "qxzertaQOR_rollbackFailedChannelCreations", "qxzertaQOR_setCJCParameters",
    "qxzertaQOR_setCustomWaveformAttributeBool", "qxzertaQOR_setCustomWaveformAttributeF64",
    "qxzertaQOR_setCustomWaveformAttributeI32", "qxzertaQOR_setCustomWaveformAttributeString",
};

// With the 20 names above and the 82 channel names, these 21 make the total of 123. A name may
// stand in one group only, because the total is counted over distinct names.
const std::vector<std::string> kTimingAndTriggerExports = {
    "qxzertaQOR_configureAnalogEdgeReferenceTrigger",
    "qxzertaQOR_configureAnalogEdgeStartTrigger",
    "qxzertaQOR_configureAnalogMultiEdgeReferenceTrigger",
    "qxzertaQOR_configureAnalogMultiEdgeStartTrigger",
    "qxzertaQOR_configureAnalogWindowReferenceTrigger",
    "qxzertaQOR_configureAnalogWindowStartTrigger",
    "qxzertaQOR_configureBurstHandshakingTimingExportClock",
    "qxzertaQOR_configureBurstHandshakingTimingImportClock",
    "qxzertaQOR_configureChangeDetectionTiming",
    "qxzertaQOR_configureDigitalEdgeReferenceTrigger",
    "qxzertaQOR_configureDigitalEdgeStartTrigger",
    "qxzertaQOR_configureDigitalPatternReferenceTrigger",
    "qxzertaQOR_configureDigitalPatternStartTrigger", "qxzertaQOR_configureHandshakingTiming",
    "qxzertaQOR_configureImplicitTiming", "qxzertaQOR_configurePipelinedSampleClockTiming",
    "qxzertaQOR_configureSampleClockTiming", "qxzertaQOR_configureTimeStartTrigger",
    "qxzertaQOR_disableReferenceTrigger", "qxzertaQOR_disableStartTrigger",
    "qxzertaQOR_sendSoftwareTrigger",
};

// C++ functions of namespace qxzertaQOR: the name a host looks up, and the one the list gives.
const std::pair<const char*, const char*> kVersionFunctions[] = {
    {"_ZN10qxzertaQOR17getCurrentVersionERi", "qxzertaQOR::getCurrentVersion(int&)"},
    {"_ZN10qxzertaQOR26getOldestCompatibleVersionERi",
     "qxzertaQOR::getOldestCompatibleVersion(int&)"},
    {"_ZN10qxzertaQOR14compareVersionERK10tKQVersionS2_RiPKc",
     "qxzertaQOR::compareVersion(tKQVersion const&, tKQVersion const&, int&, char const*)"}};

// The scope and type pairs that have a get, a reset and a set; the gets that have neither of
// the others; the desired-value gets.
const std::pair<const char*, const char*> kSettablePairs[] = {
    {"Buffer", "Size"}, {"Channel", "AbsoluteTime"}, {"Channel", "Bool"}, {"Channel", "F64"},
    {"Channel", "F64Vtr"}, {"Channel", "I32"}, {"Channel", "I32Vtr"}, {"Channel", "String"},
    {"Channel", "StringVtr"}, {"Channel", "U32"}, {"Channel", "U32Vtr"}, {"Device", "Bool"},
    {"Device", "F64"}, {"Device", "I32"}, {"Device", "Size"}, {"Device", "U32"},
    {"Task", "Bool"}, {"Task", "I32"}, {"Task", "String"}, {"Task", "StringVtr"},
    {"Timing", "AbsoluteTime"}, {"Timing", "Bool"}, {"Timing", "F64"}, {"Timing", "F64Vtr"},
    {"Timing", "I32"}, {"Timing", "I32Vtr"}, {"Timing", "String"}, {"Timing", "StringVtr"},
    {"Timing", "U32"}, {"Timing", "U64"}, {"Read", "Bool"}, {"Read", "I32"}, {"Read", "Offset"},
    {"Read", "Size"}, {"Read", "String"}, {"Read", "StringVtr"}, {"Read", "U32"},
    {"Read", "U64"}, {"Write", "I32"}, {"Write", "Offset"}};
// A pair here must not also stand in kSettablePairs: both would give the same get name, and the
// distinct names would fall short of 132.
const std::pair<const char*, const char*> kGetOnlyPairs[] = {
    {"Device", "StringVtr"}, {"Task", "U32"}, {"Write", "Bool"}, {"Write", "Size"},
    {"Write", "StringVtr"}, {"Write", "U32"}, {"Write", "U64"}};
// These pairs stand in kSettablePairs too, yet no name repeats: the operation is getDesired, so
// Channel and F64 give qxzertaQOR_getDesiredChannelAttributeF64 beside
// qxzertaQOR_getChannelAttributeF64.
const std::pair<const char*, const char*> kDesiredPairs[] = {
    {"Channel", "F64"}, {"Channel", "I32"}, {"Channel", "U32"}, {"Timing", "F64"},
    {"Timing", "U32"}};

// Builds the names from the three pair tables: 40 settable pairs times three operations give 120,
// and the 7 get-only and 5 desired-value pairs bring the list to 132. A new pair in kSettablePairs
// adds three names, so the number asserted in the second test moves by three.
std::vector<std::string> attributeExports()
{
    std::vector<std::string> names;
    // The tables are arrays of different lengths, hence of different types, so the lambda takes
    // them by generic reference. As an example of the joined name, get, Buffer and Size give
    // qxzertaQOR_getBufferAttributeSize.
    const auto add = [&](const char* operation, const auto& pairs) {
        for (const auto& [scope, type] : pairs)
            names.push_back(std::string("qxzertaQOR_") + operation + scope + "Attribute" + type);
    };
    for (const char* operation : {"get", "reset", "set"}) add(operation, kSettablePairs);
    add("get", kGetOnlyPairs);
    add("getDesired", kDesiredPairs);
    return names;
}

// Stream buffer iterators keep blanks and line ends, which the header search needs because it
// looks for a space before each name. A file that cannot be opened gives an empty string, so the
// trouble shows as every header check failing, not as an error here.
std::string fileText(const char* path)
{
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Each line is taken whole as one entry, so a trailing blank or carriage return in the file would
// make the lookup miss. An unreadable file gives an empty set, and every count is then 0. Repeated
// entries collapse into one.
std::set<std::string> listedExports()
{
    std::set<std::string> names;
    std::ifstream in(QX_SOURCE_DIR "/codegen/qxzertaQOR/exports.txt");
    for (std::string line; std::getline(in, line);) names.insert(line);
    return names;
}

TEST(LibraryExports, EveryContextTaskChannelTimingAndTriggerExportIsFoundDeclaredAndListed)
{
    // The group sizes are checked before the library is opened, so a name dropped from a list
    // stops the test instead of quietly narrowing it, and a failed ASSERT here leaves no handle
    // open.
    ASSERT_EQ(kContextAndTaskExports.size(), 20u);
    ASSERT_EQ(kChannelExports.size(), 82u);
    ASSERT_EQ(kTimingAndTriggerExports.size(), 21u);
    // RTLD_NOW resolves the library's undefined symbols during the load, so an unresolved one
    // fails here and not at a later call. RTLD_LOCAL keeps its symbols out of the global scope;
    // the lookups go through the handle.
    void* library = dlopen(QX_LIBRARY_PATH, RTLD_NOW | RTLD_LOCAL);
    // The test must stop on a null handle: with glibc that value is RTLD_DEFAULT, and dlsym would
    // go on to search the program's global scope.
    ASSERT_NE(library, nullptr) << dlerror();
    const std::string header = fileText(QX_SOURCE_DIR "/include/qxzertaQOR.h");
    const std::set<std::string> listed = listedExports();
    // Collects distinct names across the three groups. If one name were overwritten by a copy of
    // another, the sizes asserted above would still hold, but this set would have 122 entries.
    std::set<std::string> all;
    for (const auto* group : {&kContextAndTaskExports, &kChannelExports, &kTimingAndTriggerExports})
        for (const std::string& name : *group)
        {
            SCOPED_TRACE(name);
            all.insert(name);
            EXPECT_NE(dlsym(library, name.c_str()), nullptr);
            // The space in front and the parenthesis behind make this a whole-name match: without
            // the parenthesis, qxzertaQOR_saveTask would be found inside
            // qxzertaQOR_saveTaskToString. The header must therefore have a blank, not a star,
            // directly before the function name.
            EXPECT_NE(header.find(" " + name + "("), std::string::npos);
            EXPECT_EQ(listed.count(name), 1u);
        }
    EXPECT_EQ(all.size(), 123u);
    // dlsym needs the mangled symbol while exports.txt carries the readable signature, and the
    // pair ties the two together. The Ri that ends the first symbol stands for int&, so a changed
    // parameter list changes both strings.
    for (const auto& [symbol, name] : kVersionFunctions)
    {
        SCOPED_TRACE(name);
        EXPECT_NE(dlsym(library, symbol), nullptr);
        EXPECT_EQ(listed.count(name), 1u);
    }
    dlclose(library);
}

TEST(LibraryExports, EveryAttributeExportIsFoundDeclaredAndListed)
{
    const std::vector<std::string> names = attributeExports();
    // Counting distinct names instead of the length of the list means that a pair written twice
    // cannot make up for one that is missing.
    ASSERT_EQ(std::set<std::string>(names.begin(), names.end()).size(), 132u);
    void* library = dlopen(QX_LIBRARY_PATH, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(library, nullptr) << dlerror();
    const std::string header = fileText(QX_SOURCE_DIR "/include/qxzertaQOR.h");
    const std::set<std::string> listed = listedExports();
    for (const std::string& name : names)
    {
        SCOPED_TRACE(name);
        EXPECT_NE(dlsym(library, name.c_str()), nullptr);
        EXPECT_NE(header.find(" " + name + "("), std::string::npos);
        EXPECT_EQ(listed.count(name), 1u);
    }
    dlclose(library);
}
}
