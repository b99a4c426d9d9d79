# Script behind the fuzz tests (cmake -P):
#   -DMODE=build -DSOURCE=<tests/fuzz> -DBUILD=<dir> -DCLANG=<clang> -DCLANGXX=<clang++>
#       configures and builds the fuzz targets in BUILD;
#   -DMODE=run -DSOURCE=<tests/fuzz> -DBUILD=<dir> -DTARGET=<reader> -DRUNS=<n>
#       runs fuzz_<reader> for RUNS inputs with a fixed seed, from its seed corpus and
#       dictionary, in a fresh working folder; any crash, leak or timeout fails.
cmake_minimum_required(VERSION 3.16)

function(run_or_fail)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "failed (${result}): ${ARGN}")
  endif()
endfunction()

if(MODE STREQUAL "build")
  run_or_fail("${CMAKE_COMMAND}" -S "${SOURCE}" -B "${BUILD}" -DCMAKE_BUILD_TYPE=RelWithDebInfo
              "-DCMAKE_C_COMPILER=${CLANG}" "-DCMAKE_CXX_COMPILER=${CLANGXX}")
  run_or_fail("${CMAKE_COMMAND}" --build "${BUILD}" -j 2)
elseif(MODE STREQUAL "run")
  # The working folder holds the inputs found, the scratch files the target writes
  # and any crashing input; the committed seed corpus is only read.
  set(work "${BUILD}/run-${TARGET}")
  file(REMOVE_RECURSE "${work}")
  file(MAKE_DIRECTORY "${work}/found")
  execute_process(
    COMMAND "${BUILD}/fuzz_${TARGET}" -runs=${RUNS} -seed=1 -timeout=20 -print_final_stats=1
            "-dict=${SOURCE}/dict/${TARGET}.dict" "-artifact_prefix=${work}/" found "${SOURCE}/corpus/${TARGET}"
    WORKING_DIRECTORY "${work}"
    RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    file(GLOB findings "${work}/crash-*" "${work}/leak-*" "${work}/timeout-*" "${work}/oom-*")
    message(FATAL_ERROR "fuzz_${TARGET} failed (${result}); inputs kept: ${findings}")
  endif()
else()
  message(FATAL_ERROR "MODE must be build or run")
endif()
