// This machine's own addresses, for the host to tell the other player.
#pragma once

#include <string>
#include <vector>

namespace net {

// The IPv4 addresses of the network interfaces that are up, leaving out the loopback
// one; empty when there are none or they cannot be read.
std::vector<std::string> localAddresses();

} // namespace net
