// SPDX-License-Identifier: MIT
#include "TestRegistry.h"

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

// Function-local, so that it exists before the first test's static registers.
std::map<std::string, TestRegistry::Entry>& entries()
{
    static std::map<std::string, TestRegistry::Entry> all;
    return all;
}

std::string baseName(const std::string& path)
{
    const std::string::size_type slash = path.find_last_of("/\\");
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const std::string::size_type dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

} // namespace

bool TestRegistry::add(const char* sourceFile, Entry entry)
{
    entries()[baseName(sourceFile)] = entry;
    return true;
}

int TestRegistry::run(int argc, char* argv[])
{
    const auto found = argc > 1 ? entries().find(argv[1]) : entries().end();
    if (found == entries().end()) {
        std::fprintf(stderr, "usage: %s TEST [QTest options]\ntests:\n", argc > 0 ? argv[0] : "tests");
        for (const auto& [name, entry] : entries())
            std::fprintf(stderr, "  %s\n", name.c_str());
        return 2;
    }
    // QTest reads its options from the arguments after the test's name, and names the test by the program.
    std::vector<char*> arguments{argv[0]};
    arguments.insert(arguments.end(), argv + 2, argv + argc);
    arguments.push_back(nullptr);
    return found->second(argc - 1, arguments.data());
}
