// Test helper: draws a test asks for, handed to the game's rules (and looks) in
// order before the streams go on with their own.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <vector>

#include "base/Random.h"

namespace testsupport {

// A stream that hands out a script, then the unbound stream's own draws.
class ScriptedRandom final : public Random {
public:
    void assign(std::initializer_list<int> draws)
    {
        script.assign(draws.begin(), draws.end());
        position = 0;
    }

    int next() override
    {
        if (position < script.size()) {
            const int draw = script[position++];
            return ((draw % (RANDOM_MAX + 1)) + RANDOM_MAX + 1) % (RANDOM_MAX + 1);
        }
        return unboundRandom().next();
    }

private:
    std::vector<int> script;
    std::size_t position = 0;
};

} // namespace testsupport

// The next draws of the rules and the looks, wherever no fight has bound its own
// streams, are these values (each taken into 0 .. RANDOM_MAX) in order; then the
// unbound stream resumes. The script stays bound for the rest of the test run.
inline void
scriptRandom(std::initializer_list<int> draws)
{
    static testsupport::ScriptedRandom script;
    static const RandomBinding binding(script, script);
    script.assign(draws);
}
