#pragma once
// A fuzz target run by hand writes what it finds into the system's temporary
// directory, never into the work tree: unless -artifact_prefix is given, one
// pointing there is added before libFuzzer reads its flags.
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    for (int i = 1; i < *argc; ++i)
        if (std::strncmp((*argv)[i], "-artifact_prefix=", 17) == 0)
            return 0;
    const char* tmp = std::getenv("TMPDIR");
    static std::string prefix = std::string("-artifact_prefix=") + (tmp && *tmp ? tmp : "/tmp") + "/tessaline-fuzz-";
    static std::vector<char*> arguments;
    arguments.assign(*argv, *argv + *argc);
    arguments.push_back(prefix.data());
    arguments.push_back(nullptr);
    *argc += 1;
    *argv = arguments.data();
    return 0;
}
