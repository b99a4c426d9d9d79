# Runs PROGRAM (which leaks one surface) and passes only when it fails with a
# leak report whose every leak was allocated through SDL_CreateRGBSurface by
# the program's own leakOneSurface(): the surface is not suppressed, and the
# libraries' own start-up and shut-down leave nothing the suppressions miss.
execute_process(COMMAND "${PROGRAM}"
  RESULT_VARIABLE result
  OUTPUT_VARIABLE output
  ERROR_VARIABLE output)

if(result EQUAL 0)
  message(FATAL_ERROR "the leaking program exited cleanly: the leak was not reported\n${output}")
endif()
if(NOT output MATCHES "ERROR: LeakSanitizer: detected memory leaks")
  message(FATAL_ERROR "no leak report (exit ${result})\n${output}")
endif()

# Each leak is a paragraph opened by "Direct leak" or "Indirect leak"; the
# paragraphs become a list (characters that list splitting treats specially go first).
string(REGEX REPLACE "[][;]" "_" blocks "${output}")
string(REGEX REPLACE "\n(Direct|Indirect) leak" "\n;\\1 leak" blocks "${blocks}")
set(leaks 0)
foreach(block IN LISTS blocks)
  if(NOT block MATCHES "^(Direct|Indirect) leak")
    continue()
  endif()
  math(EXPR leaks "${leaks} + 1")
  if(NOT block MATCHES "in SDL_CreateRGBSurface" OR NOT block MATCHES "leakOneSurface")
    message(FATAL_ERROR "a leak not from the surface was reported:\n${block}\n\nWhole output:\n${output}")
  endif()
endforeach()
if(leaks EQUAL 0)
  message(FATAL_ERROR "the report lists no leak\n${output}")
endif()
message(STATUS "the leaked surface was reported (${leaks} leak records)")
