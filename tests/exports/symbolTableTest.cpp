// The library exports exactly the names of its own symbol list: nothing of the module's
// internals, and no allocation operator that would replace the host's.
#include <gtest/gtest.h>

#include <cxxabi.h>
#include <elf.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace
{
std::vector<char> readFile(const char* path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string demangled(const char* name)
{
    int result = 0;
    char* plain = abi::__cxa_demangle(name, nullptr, nullptr, &result);
    if (result != 0 || plain == nullptr) return name;
    std::string text(plain);
    std::free(plain);
    return text;
}

// The global and weak symbols of the dynamic symbol table, C++ names demangled: those the
// library defines, or (`defined` false) those it imports.
std::set<std::string> dynamicSymbols(const std::vector<char>& image, bool defined = true)
{
    std::set<std::string> names;
    if (image.size() < sizeof(Elf64_Ehdr)) return names;
    Elf64_Ehdr header;
    std::memcpy(&header, image.data(), sizeof header);
    if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 || header.e_ident[EI_CLASS] != ELFCLASS64)
        return names;
    std::vector<Elf64_Shdr> sections(header.e_shnum);
    if (header.e_shoff + sections.size() * sizeof(Elf64_Shdr) > image.size()) return names;
    std::memcpy(sections.data(), image.data() + header.e_shoff, sections.size() * sizeof(Elf64_Shdr));
    for (const Elf64_Shdr& section : sections)
    {
        if (section.sh_type != SHT_DYNSYM || section.sh_link >= sections.size()) continue;
        const Elf64_Shdr& strings = sections[section.sh_link];
        for (uint64_t at = sizeof(Elf64_Sym); at + sizeof(Elf64_Sym) <= section.sh_size;
             at += sizeof(Elf64_Sym))
        {
            Elf64_Sym symbol;
            std::memcpy(&symbol, image.data() + section.sh_offset + at, sizeof symbol);
            const unsigned binding = ELF64_ST_BIND(symbol.st_info);
            if ((symbol.st_shndx == SHN_UNDEF) == defined || binding == STB_LOCAL) continue;
            if (symbol.st_name >= strings.sh_size) continue;
            names.insert(demangled(image.data() + strings.sh_offset + symbol.st_name));
        }
    }
    return names;
}

// One name per line; '#' starts a comment; blanks around a name do not count.
std::set<std::string> listedExports(const char* path)
{
    std::set<std::string> names;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line))
    {
        line = line.substr(0, line.find('#'));
        const size_t first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos) continue;
        const size_t last = line.find_last_not_of(" \t\r");
        names.insert(line.substr(first, last - first + 1));
    }
    return names;
}

TEST(SymbolTable, TheLibraryExportsExactlyItsSymbolList)
{
    const std::set<std::string> listed = listedExports(QX_SOURCE_DIR "/codegen/qxzertaQOR/exports.txt");
    ASSERT_FALSE(listed.empty());
    const std::set<std::string> exported = dynamicSymbols(readFile(QX_LIBRARY_PATH));
    ASSERT_FALSE(exported.empty());

    std::vector<std::string> missing, extra;
    for (const std::string& name : listed)
        if (exported.count(name) == 0) missing.push_back(name);
    for (const std::string& name : exported)
        if (listed.count(name) == 0) extra.push_back(name);
    EXPECT_TRUE(missing.empty()) << "listed but not exported: " << ::testing::PrintToString(missing);
    EXPECT_TRUE(extra.empty()) << "exported but not listed: " << ::testing::PrintToString(extra);
}

// Every module object is made and freed through the module's own allocation operators: an
// imported global operator new or delete would be the C++ runtime's (or the host's).
TEST(SymbolTable, TheLibraryImportsNoGlobalAllocationOperator)
{
    std::vector<std::string> imported;
    for (const std::string& name : dynamicSymbols(readFile(QX_LIBRARY_PATH), false))
        if (name.rfind("operator new", 0) == 0 || name.rfind("operator delete", 0) == 0)
            imported.push_back(name);
    EXPECT_TRUE(imported.empty()) << ::testing::PrintToString(imported);
}
}
