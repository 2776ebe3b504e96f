# The editor refuses a file that is no intelligence document, with exit status 2, before it looks for
# a display, and leaves the file as it was. Usage:
#   cmake -DARENA=path/to/arena -DWORK=scratch/folder -P CheckEditRefusal.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(document ${WORK}/notes.json)
set(text "{\"these\": [\"are\", \"notes\"],\n \"not\": \"an intelligence\"}\n")
file(WRITE ${document} "${text}")
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY ${ARENA} --edit ${document}
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
if(NOT status EQUAL 2)
    message(FATAL_ERROR "expected exit status 2, got ${status}:\n${err}")
endif()
if(NOT err MATCHES "cannot load '${document}'")
    message(FATAL_ERROR "the refusal should name the file:\n${err}")
endif()
file(READ ${document} after)
if(NOT after STREQUAL text)
    message(FATAL_ERROR "the file was changed:\n${after}")
endif()
file(REMOVE_RECURSE ${WORK})
