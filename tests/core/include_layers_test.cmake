# The include-direction check of core/include_layers.cmake on small trees
# made here: each case is one file in a folder including one header, and
# what the check must answer (an empty expectation: it passes).
# Run as: cmake -DKOR_LAYERS_SCRIPT=... -DKOR_WORK_DIR=... -P include_layers_test.cmake
set(cases
    "scaling|core/designer/rebuild_knots.h|core/designer is not below core/scaling"
    "rails|core/converter/web_file.h|core/converter is not below core/rails"
    "text|core/units/format_length.h|core/units is not below core/text"
    "zzz|core/text/val.h|core/zzz has no layer"
    "board|core/zzz/thing.h|includes core/zzz, which has no layer"
    "designer|core/shapelib/board_shape.h|"
    "printing|core/company/company_details.h|"
    "shapelib|core/shapelib/knot_layout.h|"
    "text|core/result.h|")

set(failures 0)
set(index 0)
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" parts "${case}")
  list(GET parts 0 folder)
  list(GET parts 1 header)
  list(LENGTH parts count)
  set(expected "")
  if(count GREATER 2)
    list(GET parts 2 expected)
  endif()

  set(root ${KOR_WORK_DIR}/case_${index})
  file(REMOVE_RECURSE ${root})
  file(WRITE ${root}/${folder}/thing.cpp "#include \"${header}\"\n")
  execute_process(COMMAND ${CMAKE_COMMAND} -DKOR_CORE_DIR=${root} -P ${KOR_LAYERS_SCRIPT}
                  RESULT_VARIABLE result ERROR_VARIABLE output OUTPUT_VARIABLE output)
  string(REGEX REPLACE "[ \t\r\n]+" " " output "${output}")

  if(expected STREQUAL "")
    if(NOT result EQUAL 0)
      message(SEND_ERROR "core/${folder} including ${header} was refused: ${output}")
      math(EXPR failures "${failures} + 1")
    endif()
  elseif(result EQUAL 0)
    message(SEND_ERROR "core/${folder} including ${header} was let through")
    math(EXPR failures "${failures} + 1")
  else()
    string(FIND "${output}" "${expected}" at)
    if(at EQUAL -1)
      message(SEND_ERROR "core/${folder} including ${header}: expected \"${expected}\", got ${output}")
      math(EXPR failures "${failures} + 1")
    endif()
  endif()
  math(EXPR index "${index} + 1")
endforeach()

if(failures GREATER 0)
  message(FATAL_ERROR "${failures} include-layer case(s) failed")
endif()
