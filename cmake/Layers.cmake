# The folders are layers that depend one way: engine/ <- journal/ <- windows/ <- viewer/, cross/,
# question/ <- app/. A library shows those above it its own headers only, still included by folder name
# ("engine/Keys.h"): its include directory, in the build tree, holds a single link named after
# its folder, so including another folder's header fails unless the target links that folder's
# library.
function(vp_expose_headers target folder)
  set(root ${CMAKE_BINARY_DIR}/include/${target})
  get_filename_component(parent ${root}/${folder} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE ${root})
  else()
    target_include_directories(${target} PUBLIC ${root})
  endif()
endfunction()
