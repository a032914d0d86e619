// libFuzzer entry: arbitrary bytes as a file to open, save and build.
#include "FuzzEntry.h"
#include "ProjectRoundTrip.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static tarnwick::fuzz::ProjectRoundTrip roundTrip;
    tarnwick::fuzz::stopOnFault(roundTrip.check({reinterpret_cast<const char *>(data), size}));
    return 0;
}
