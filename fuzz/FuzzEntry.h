#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

namespace tarnwick::fuzz {

// Stops the run at a fault the check found, so that libFuzzer keeps the input.
inline void stopOnFault(const std::string &fault)
{
    if (fault.empty())
        return;
    std::fprintf(stderr, "%s\n", fault.c_str());
    std::abort();
}

} // namespace tarnwick::fuzz
