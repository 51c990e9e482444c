# cmake [-DQUIET=ON] -P RunsCleanly.cmake -- COMMAND [ARG]...
# Runs the command and fails when it exits non-zero or prints anything on standard error,
# or also on standard output when QUIET is set: a validator's or a formatter's warnings
# fail the test as its errors do.
set(command)
set(seen OFF)
math(EXPR last "${CMAKE_ARGC} - 1")
foreach(i RANGE ${last})
    if(seen)
        list(APPEND command "${CMAKE_ARGV${i}}")
    elseif(CMAKE_ARGV${i} STREQUAL "--")
        set(seen ON)
    endif()
endforeach()
execute_process(COMMAND ${command} RESULT_VARIABLE result OUTPUT_VARIABLE out
                ERROR_VARIABLE err)
if(NOT result EQUAL 0 OR NOT err STREQUAL "" OR (QUIET AND NOT out STREQUAL ""))
    if(NOT QUIET)
        set(out "")
    endif()
    message(FATAL_ERROR "${command}: exit ${result}\n${out}${err}")
endif()
