# Registers the fuzz targets with the test suite when clang's libFuzzer works here:
# fuzz.build configures and builds them in <build>/fuzz with clang (the game's own
# build may use another compiler and its sanitizer runtime), and fuzz.<reader> runs
# each for a fixed number of inputs from its seed corpus, failing on any crash.

# Inputs per target: each run stays well under a minute in a loaded sanitized build.
set(VOIDARC_FUZZ_RUNS 4000)
set(VOIDARC_FUZZ_DIR "${CMAKE_CURRENT_LIST_DIR}")
set(VOIDARC_FUZZ_BUILD "${CMAKE_BINARY_DIR}/fuzz")

find_program(VOIDARC_FUZZ_CLANG NAMES clang)
find_program(VOIDARC_FUZZ_CLANGXX NAMES clang++)

# Try-compiles a fuzzer until one links (then once per compiler): clang alone is not
# enough, the libFuzzer and sanitizer runtimes must be installed too.
if(VOIDARC_FUZZ_CLANG AND VOIDARC_FUZZ_CLANGXX
   AND (NOT VOIDARC_FUZZ_WORKS OR NOT "${VOIDARC_FUZZ_PROBED_WITH}" STREQUAL "${VOIDARC_FUZZ_CLANGXX}"))
  set(probe "${CMAKE_BINARY_DIR}/fuzz-probe")
  file(MAKE_DIRECTORY "${probe}")
  file(WRITE "${probe}/probe.cpp"
    "#include <cstddef>\n#include <cstdint>\n"
    "extern \"C\" int LLVMFuzzerTestOneInput(const std::uint8_t*, std::size_t) { return 0; }\n")
  execute_process(
    COMMAND "${VOIDARC_FUZZ_CLANGXX}" -fsanitize=fuzzer,address,undefined probe.cpp -o probe
    WORKING_DIRECTORY "${probe}"
    RESULT_VARIABLE probe_result
    OUTPUT_QUIET ERROR_QUIET)
  if(probe_result EQUAL 0)
    set(VOIDARC_FUZZ_WORKS ON CACHE INTERNAL "clang links libFuzzer with the sanitizers")
  else()
    set(VOIDARC_FUZZ_WORKS OFF CACHE INTERNAL "clang links libFuzzer with the sanitizers")
  endif()
  set(VOIDARC_FUZZ_PROBED_WITH "${VOIDARC_FUZZ_CLANGXX}" CACHE INTERNAL "clang++ the fuzz probe used")
endif()

if(NOT VOIDARC_FUZZ_CLANGXX OR NOT VOIDARC_FUZZ_WORKS)
  message(STATUS "No clang with libFuzzer: the fuzz tests are left out")
  return()
endif()

add_test(NAME fuzz.build
  COMMAND "${CMAKE_COMMAND}" -DMODE=build -DSOURCE=${VOIDARC_FUZZ_DIR} -DBUILD=${VOIDARC_FUZZ_BUILD}
          -DCLANG=${VOIDARC_FUZZ_CLANG} -DCLANGXX=${VOIDARC_FUZZ_CLANGXX}
          -P "${VOIDARC_FUZZ_DIR}/RunFuzzTest.cmake")
set_tests_properties(fuzz.build PROPERTIES FIXTURES_SETUP voidarc_fuzzers TIMEOUT 900)

foreach(reader settings animation image replay packet)
  add_test(NAME fuzz.${reader}
    COMMAND "${CMAKE_COMMAND}" -DMODE=run -DSOURCE=${VOIDARC_FUZZ_DIR} -DBUILD=${VOIDARC_FUZZ_BUILD}
            -DTARGET=${reader} -DRUNS=${VOIDARC_FUZZ_RUNS}
            -P "${VOIDARC_FUZZ_DIR}/RunFuzzTest.cmake")
  # The leak checker's suppressions hold for the fuzzers' SDL too; a leak is a finding.
  set_tests_properties(fuzz.${reader} PROPERTIES
    FIXTURES_REQUIRED voidarc_fuzzers
    ENVIRONMENT "${VOIDARC_TEST_ENVIRONMENT}"
    TIMEOUT 300)
endforeach()
