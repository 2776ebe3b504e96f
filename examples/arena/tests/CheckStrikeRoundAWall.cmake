# Runs the level headless and passes when a guard struck a thief in reach after a pursuit in which a
# wall stood between them: the guard had no straight path and went round. Usage:
#   cmake -DARENA=path/to/arena [-DFRAMES=N] -P CheckStrikeRoundAWall.cmake
if(NOT DEFINED FRAMES)
    set(FRAMES 10800) # three minutes of game time
endif()
execute_process(COMMAND ${ARENA} --headless --frames ${FRAMES} --report-strikes
    OUTPUT_VARIABLE trace ERROR_VARIABLE log RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "the arena failed (${status}):\n${log}")
endif()

set(reach 1.8)
string(REGEX MATCHALL "strike [0-9]+ [A-Za-z0-9]+ [A-Za-z0-9]+ [0-9.e+-]+ [0-9]+" strikes "${trace}")
list(LENGTH strikes count)
set(roundWall "")
foreach(strike IN LISTS strikes)
    string(REPLACE " " ";" fields "${strike}")
    list(GET fields 4 distance)
    list(GET fields 5 blocked)
    if(distance LESS_EQUAL reach AND blocked GREATER 0)
        set(roundWall "${strike}")
        break()
    endif()
endforeach()
if(roundWall STREQUAL "")
    message(FATAL_ERROR "no guard reached a thief round a wall in ${FRAMES} frames; strikes (${count}):\n${strikes}")
endif()
message(STATUS "${count} strikes; round a wall: ${roundWall}")
