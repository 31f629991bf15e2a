# Which core folders may include which. The folders stand in layers, lowest
# first; a file may include its own folder and any folder of a lower layer,
# never a folder of its own layer or above, so the layers stay a one-way
# stack and a subsystem never reaches up into the ones built on it. Headers
# at the top of core/ (result.h) are open to all. A new folder must be given
# a layer here.
set(KOR_CORE_LAYERS
    "text files prompts"
    "units settings"
    "board canvas company"
    "shapelib"
    "analysis scaling view3d rails converter"
    "interop printing"
    "manager designer")

# Stops the configure step when one of `sources` (files under `core_dir`)
# includes a core folder that is not below its own.
function(kor_check_include_layers core_dir sources)
  set(layer 0)
  foreach(folders IN LISTS KOR_CORE_LAYERS)
    string(REPLACE " " ";" folders "${folders}")
    foreach(folder IN LISTS folders)
      set(layer_of_${folder} ${layer})
    endforeach()
    math(EXPR layer "${layer} + 1")
  endforeach()

  foreach(source IN LISTS sources)
    file(RELATIVE_PATH relative ${core_dir} ${source})
    if(NOT relative MATCHES "^([a-z0-9_]+)/")
      continue()
    endif()
    set(own ${CMAKE_MATCH_1})
    if(NOT DEFINED layer_of_${own})
      message(FATAL_ERROR "core/${own} has no layer: give it one in KOR_CORE_LAYERS "
                          "(core/include_layers.cmake)")
    endif()
    file(STRINGS ${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"core/[a-z0-9_]+/")
    foreach(line IN LISTS includes)
      string(REGEX MATCH "\"core/([a-z0-9_]+)/" _ "${line}")
      set(included ${CMAKE_MATCH_1})
      if(included STREQUAL own)
        continue()
      endif()
      if(NOT DEFINED layer_of_${included})
        message(FATAL_ERROR "core/${relative} includes core/${included}, which has no layer "
                            "in KOR_CORE_LAYERS (core/include_layers.cmake)")
      endif()
      if(NOT layer_of_${included} LESS layer_of_${own})
        string(STRIP "${line}" line)
        message(FATAL_ERROR "core/${relative} has ${line}: core/${included} is not below "
                            "core/${own} in KOR_CORE_LAYERS (core/include_layers.cmake)")
      endif()
    endforeach()
  endforeach()
endfunction()

# As a script (cmake -DKOR_CORE_DIR=folder -P include_layers.cmake) it checks
# the sources under that folder.
if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE AND DEFINED KOR_CORE_DIR)
  file(GLOB_RECURSE sources ${KOR_CORE_DIR}/*.cpp ${KOR_CORE_DIR}/*.h)
  kor_check_include_layers(${KOR_CORE_DIR} "${sources}")
endif()
