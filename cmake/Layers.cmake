# The program's layers and which others each may use; dependencies point one way:
# quantities <- store <- wording (how a store failure reads, and its message box); platform <-
# wording; platform <- forms <- printing (which words a file not written through wording); store,
# wording, quantities, platform, forms (and, for reference, printing) <- the windows
# <- shell <- app.
# The top CMakeLists checks every layer's links against this table, and the layer_includes test
# checks every #include in src/ against it, so a wrong-way include fails the build or the tests.
set(TAPWRIGHT_LAYERS quantities store wording platform forms printing search editor reference bar
  exchange shell)
set(TAPWRIGHT_LAYER_USES_quantities "")
set(TAPWRIGHT_LAYER_USES_store quantities)
set(TAPWRIGHT_LAYER_USES_wording store platform)
set(TAPWRIGHT_LAYER_USES_platform "")
set(TAPWRIGHT_LAYER_USES_forms platform)
set(TAPWRIGHT_LAYER_USES_printing platform quantities wording)
set(TAPWRIGHT_LAYER_USES_search store wording quantities platform forms)
set(TAPWRIGHT_LAYER_USES_editor store wording quantities platform forms)
set(TAPWRIGHT_LAYER_USES_reference store wording quantities platform forms printing)
set(TAPWRIGHT_LAYER_USES_bar store wording quantities platform forms)
set(TAPWRIGHT_LAYER_USES_exchange store wording quantities platform forms)
set(TAPWRIGHT_LAYER_USES_shell quantities store wording platform forms printing search editor reference
  bar exchange)

# Gives a layer's library its own include root: a folder in the build tree holding only a link
# named after the layer, so "layer/name.h" is found by the targets that link the layer and by
# no other.
# A layer made of several libraries names its layer: tapwright_layer_include_root(lib LAYER name).
function(tapwright_layer_include_root target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "LAYER" "")
  set(layer ${target})
  if(arg_LAYER)
    set(layer ${arg_LAYER})
  endif()
  set(root ${CMAKE_BINARY_DIR}/include-roots/${layer})
  file(MAKE_DIRECTORY ${root})
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${layer} SYMBOLIC)
  target_include_directories(${target} PUBLIC ${root})
endfunction()

# Fails the configure step when a layer links a layer that the table does not allow it.
function(tapwright_check_layer_links)
  foreach(layer IN LISTS TAPWRIGHT_LAYERS)
    if(NOT TARGET ${layer})
      continue()
    endif()
    get_target_property(links ${layer} LINK_LIBRARIES)
    if(NOT links)
      continue()
    endif()
    foreach(link IN LISTS links)
      string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" link "${link}")
      if(link IN_LIST TAPWRIGHT_LAYERS AND NOT link IN_LIST TAPWRIGHT_LAYER_USES_${layer})
        message(FATAL_ERROR "Layer '${layer}' links '${link}', which it may not use "
          "(cmake/Layers.cmake has the order).")
      endif()
    endforeach()
  endforeach()
endfunction()
