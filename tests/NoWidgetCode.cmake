# Run as: cmake -DNM=<nm> -DOBJDUMP=<objdump> -P NoWidgetCode.cmake -- <archive or program>...
#
# The model libraries, the tool and the fuzz targets stand beneath the window
# library: none of them may name a widget. A service declared among the
# windows would bring the widgets in with it.
# With -DLINKS=<target->library;...> it reports the link lines that reach
# the window library instead.
if(DEFINED LINKS)
  if(LINKS)
    message(FATAL_ERROR "linked with the window library: ${LINKS}")
  endif()
  return()
endif()
if(NOT NM)
  message(FATAL_ERROR "NM is not set")
endif()
set(found "")
math(EXPR last "${CMAKE_ARGC} - 1")
set(started OFF)
foreach(i RANGE 0 ${last})
  if(CMAKE_ARGV${i} STREQUAL "--")
    set(started ON)
    continue()
  endif()
  if(NOT started)
    continue()
  endif()
  set(file "${CMAKE_ARGV${i}}")
  execute_process(COMMAND ${NM} -C "${file}"
                  OUTPUT_VARIABLE listing RESULT_VARIABLE failed ERROR_QUIET)
  if(failed)
    message(FATAL_ERROR "${NM} could not read ${file}")
  endif()
  if(listing MATCHES "QWidget|QApplication")
    list(APPEND found "${file}")
  elseif(OBJDUMP AND NOT file MATCHES "\\.a$")
    # A program may also load the widget library without calling it.
    execute_process(COMMAND ${OBJDUMP} -p "${file}" OUTPUT_VARIABLE headers ERROR_QUIET)
    if(headers MATCHES "NEEDED[ \t]+libQt6Widgets")
      list(APPEND found "${file} (loads libQt6Widgets)")
    endif()
  endif()
endforeach()
if(found)
  list(JOIN found "\n  " names)
  message(FATAL_ERROR "widget code in:\n  ${names}")
endif()
