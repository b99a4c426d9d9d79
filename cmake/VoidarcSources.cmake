# Unlisted sources stop the configure step (pass -DVOIDARC_UNLISTED_SOURCE_LEVEL=WARNING
# to only warn while moving files around).
if(NOT DEFINED VOIDARC_UNLISTED_SOURCE_LEVEL)
  set(VOIDARC_UNLISTED_SOURCE_LEVEL FATAL_ERROR)
endif()

# Source lists are written out by hand in each folder's sources.cmake; this
# check makes a forgotten file fail at configure time instead of at link time.
function(voidarc_check_sources folder)
  file(GLOB found RELATIVE "${CMAKE_SOURCE_DIR}" "${CMAKE_SOURCE_DIR}/${folder}/*.cpp")
  set(listed ${ARGN})
  foreach(file IN LISTS found)
    if(NOT file IN_LIST listed)
      message(${VOIDARC_UNLISTED_SOURCE_LEVEL} "${file} exists but is not listed in ${folder}/sources.cmake")
    endif()
  endforeach()
  foreach(file IN LISTS listed)
    if(NOT EXISTS "${CMAKE_SOURCE_DIR}/${file}")
      message(FATAL_ERROR "${folder}/sources.cmake lists ${file}, which does not exist")
    endif()
  endforeach()
endfunction()

# Reads FOLDER/sources.cmake (which sets SOURCES, paths relative to the
# repository root), checks it and appends the files to OUT_VAR.
macro(voidarc_collect_sources out_var folder)
  set(SOURCES "")
  include("${CMAKE_SOURCE_DIR}/${folder}/sources.cmake")
  voidarc_check_sources(${folder} ${SOURCES})
  foreach(file IN LISTS SOURCES)
    list(APPEND ${out_var} "${CMAKE_SOURCE_DIR}/${file}")
  endforeach()
endmacro()
