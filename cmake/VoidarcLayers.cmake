# The game's code is built as one library per layer. A layer's library sees its own
# headers and, through what it links, those of the layers below it, and nothing
# else: an include that runs back up (graphics/ including match/, say) stops the
# build with "No such file or directory".
#
# Each layer's headers are reached through a folder of the build that holds one
# link, named like the layer, to its folder under src/; that folder is the only
# include directory the layer's library hands on.

# voidarc_add_layer LAYER BELOW
# Builds src/LAYER (its sources.cmake; a folder of headers only when it has none)
# as the library voidarc_layer_LAYER, linked to BELOW (the library of the layer under it,
# empty for the lowest).
function(voidarc_add_layer layer below)
  set(headers "${CMAKE_BINARY_DIR}/layers/${layer}")
  file(MAKE_DIRECTORY "${headers}")
  file(CREATE_LINK "${CMAKE_SOURCE_DIR}/src/${layer}" "${headers}/${layer}" SYMBOLIC)
  set(layer_sources "")
  if(EXISTS "${CMAKE_SOURCE_DIR}/src/${layer}/sources.cmake")
    voidarc_collect_sources(layer_sources src/${layer})
  endif()
  if(layer_sources)
    add_library(voidarc_layer_${layer} STATIC ${layer_sources})
    target_include_directories(voidarc_layer_${layer} PUBLIC "${headers}")
    target_link_libraries(voidarc_layer_${layer} PUBLIC ${below} PkgConfig::SDL ${CMAKE_DL_LIBS})
    voidarc_target_options(voidarc_layer_${layer})
  else()
    add_library(voidarc_layer_${layer} INTERFACE)
    target_include_directories(voidarc_layer_${layer} INTERFACE "${headers}")
    target_link_libraries(voidarc_layer_${layer} INTERFACE ${below} PkgConfig::SDL)
  endif()
endfunction()
