# `cmake --install` gives a package that `find_package(Vantorel)` finds: the decision engine with
# the foundation and the engine layer (Vantorel::Decision), the UI toolkit (Vantorel::Toolkit) and
# the runtime editor (Vantorel::Editor), static, with their headers. The adapters are used from a
# source tree.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set_target_properties(vantorel_decision PROPERTIES EXPORT_NAME Decision)
set_target_properties(vantorel_toolkit PROPERTIES EXPORT_NAME Toolkit)
set_target_properties(vantorel_editor PROPERTIES EXPORT_NAME Editor)

install(TARGETS vantorel_decision vantorel_toolkit vantorel_editor
    EXPORT VantorelTargets
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
    INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/vantorel/
    DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/vantorel
    FILES_MATCHING PATTERN "*.h"
    PATTERN "adapters" EXCLUDE)

set(VANTOREL_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/Vantorel)
install(EXPORT VantorelTargets NAMESPACE Vantorel:: DESTINATION ${VANTOREL_CMAKE_DIR})
configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/VantorelConfig.cmake.in
    ${PROJECT_BINARY_DIR}/VantorelConfig.cmake
    INSTALL_DESTINATION ${VANTOREL_CMAKE_DIR})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/VantorelConfigVersion.cmake
    COMPATIBILITY SameMinorVersion)
install(FILES ${PROJECT_BINARY_DIR}/VantorelConfig.cmake ${PROJECT_BINARY_DIR}/VantorelConfigVersion.cmake
    DESTINATION ${VANTOREL_CMAKE_DIR})
