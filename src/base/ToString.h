// Number-to-text conversions used to build error messages.
#pragma once

#include <string>

// Plain decimal.
std::string toString(int value);
// Default stream formatting: general notation, six significant digits.
std::string toString(float value);
std::string toString(double value);
