// libFuzzer entry: arbitrary bytes as an XML record to import and export.
#include "FuzzEntry.h"
#include "XmlRoundTrip.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static tarnwick::fuzz::XmlRoundTrip roundTrip;
    tarnwick::fuzz::stopOnFault(roundTrip.check({reinterpret_cast<const char *>(data), size}));
    return 0;
}
