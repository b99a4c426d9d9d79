// Number-to-text conversions with standard stream formatting.
#include "base/ToString.h"

#include <sstream>

namespace {

// T selects the operator<< overload: int 1234567 prints in full, while double 1234567.0 becomes
// 1.23457e+06.
template <typename T>
std::string
streamed(T value)
{
    // A new stream per call starts with default precision and flags.
    std::ostringstream out;
    out << value;
    return out.str();
}

} // namespace

std::string
toString(int value)
{
    return streamed(value);
}

std::string
toString(float value)
{
    return streamed(value);
}

std::string
toString(double value)
{
    return streamed(value);
}
