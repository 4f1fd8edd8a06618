// The module-file-name kernel call of the stand-in: names, cut names and unknown addresses.
#include "win32/module.h"

#include "qxqoru/memory.h"

#include <gtest/gtest.h>

#include <cstring>
#include <dlfcn.h>
#include <string>

namespace
{
// Uses the address of a library function as the handle, so the call has to accept an address
// anywhere inside a loaded object.
HMODULE platformLibrary() { return reinterpret_cast<HMODULE>(&_memDelete); }

bool endsWith(const std::string& text, const std::string& end)
{
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

TEST(ModuleFileName, NamesTheObjectHoldingTheAddress)
{
    char name[260];
    const DWORD length = GetModuleFileNameA(platformLibrary(), name, sizeof name);
    ASSERT_GT(length, 0u);
    // The returned length leaves out the terminator.
    EXPECT_EQ(length, std::strlen(name));
    EXPECT_TRUE(endsWith(name, "/libqxqoru.so")) << name;

    // The module entry is handed the object's base address, as a Windows module handle.
    Dl_info info;
    // dladdr returns zero on failure and would leave info unset, so the test stops before reading
    // dli_fbase.
    ASSERT_NE(dladdr(reinterpret_cast<void*>(&_memDelete), &info), 0);
    char byBase[260];
    EXPECT_EQ(GetModuleFileNameA(info.dli_fbase, byBase, sizeof byBase), length);
    EXPECT_STREQ(byBase, name);

    // A null handle stands for the running program, here the test executable.
    EXPECT_GT(GetModuleFileNameA(nullptr, name, sizeof name), 0u);
    EXPECT_TRUE(endsWith(name, "qxInternalTests")) << name;
}

TEST(ModuleFileName, CutsALongNameAndTerminatesIt)
{
    char full[260];
    const DWORD length = GetModuleFileNameA(platformLibrary(), full, sizeof full);
    ASSERT_GT(length, 5u);
    char cut[6];
    // The fill shows that the call itself writes the terminator: six bytes take five characters
    // and a zero, while the result is the buffer size 6, not 5.
    std::memset(cut, 'x', sizeof cut);
    EXPECT_EQ(GetModuleFileNameA(platformLibrary(), cut, sizeof cut), sizeof cut);
    EXPECT_EQ(std::string(cut), std::string(full, 5));
}

TEST(ModuleFileName, AnAddressOutsideEveryObjectGivesZero)
{
    int onTheStack = 0;
    char name[260] = "unchanged";
    EXPECT_EQ(GetModuleFileNameA(reinterpret_cast<HMODULE>(&onTheStack), name, sizeof name), 0u);
    // A valid handle still gives zero when there is no room or no buffer.
    EXPECT_EQ(GetModuleFileNameA(platformLibrary(), name, 0), 0u);
    EXPECT_EQ(GetModuleFileNameA(platformLibrary(), nullptr, 10), 0u);
}
}
