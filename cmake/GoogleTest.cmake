# GoogleTest for the test programs: the installed one, or built here from its sources, which a
# cross build or a build on another standard library needs (the installed one is compiled for the
# host's libstdc++).
set(VANTOREL_GTEST_SOURCE_DIR "" CACHE PATH "GoogleTest sources to build instead of the installed GoogleTest")

if(TARGET GTest::gtest)
    return()
endif()
if(VANTOREL_GTEST_SOURCE_DIR)
    set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    add_subdirectory(${VANTOREL_GTEST_SOURCE_DIR} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
else()
    find_package(GTest REQUIRED)
endif()
include(GoogleTest)
