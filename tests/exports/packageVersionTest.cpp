// The version the build packages (pkg-config, CMake package, soname) is the one the version
// exports report.
#include "qxzertaQORVersion.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <cctype>
#include <string>

namespace
{
TEST(PackageVersion, IsTheReportedVersionAndItsMajorNumberIsTheSoname)
{
    int32_t status = 0;
    char text[tKQVersion::kTextSize];
    qxzertaQOR::getCurrentVersion(status).toString(text);
    const std::string reported(text);  // major.minor.update, then the stage and the build
    const std::string packaged(QX_PROJECT_VERSION);
    ASSERT_GT(reported.size(), packaged.size());
    EXPECT_EQ(reported.substr(0, packaged.size()), packaged);
    EXPECT_TRUE(std::isalpha(static_cast<unsigned char>(reported[packaged.size()]))) << reported;

    // Already loaded by this program, under its soname: RTLD_NOLOAD finds it by that name only.
    const std::string soname = "libqxzertaQOR.so." + reported.substr(0, reported.find('.'));
    void* loaded = dlopen(soname.c_str(), RTLD_NOW | RTLD_NOLOAD);
    EXPECT_NE(loaded, nullptr) << soname;
    if (loaded != nullptr) dlclose(loaded);
}
}
