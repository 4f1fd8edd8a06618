# What `cmake --install` puts where: the host's two headers and the simulated framework's
# values, libqxzertaQOR.so with its soname, the stand-ins it needs at run time (their libraries
# only, never their other headers: they are not part of the module's interface), a CMake
# package giving qxzertaQOR::qxzertaQOR and a pkg-config file; both name the include folder
# that holds all three headers.
include(CMakePackageConfigHelpers)

set(qx_stand_ins qxzrtfu qxtrazu qxkelu qxqoru qxwin32)
set(qx_package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/qxzertaQOR)

install(FILES include/qxzertaQOR.h include/qxzertaQORVersion.h
        DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
# The simulated framework's values a host passes on through the library (the installed library
# runs that framework), under a name of the library's own beside its headers.
install(FILES platform/qxzrtfu/include/qxzrtfu/simulationValues.h
        DESTINATION ${CMAKE_INSTALL_INCLUDEDIR} RENAME qxzertaQORSimulationValues.h)
install(TARGETS qxzertaQOR ${qx_stand_ins} LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR})

# The package describes the one library itself: an exported target set would have to export
# the stand-ins as targets of their own, which a host must never link or include.
set(qx_library_file libqxzertaQOR.so.${PROJECT_VERSION})
set(qx_soname libqxzertaQOR.so.${PROJECT_VERSION_MAJOR})
configure_package_config_file(cmake/package/qxzertaQORConfig.cmake.in
  ${CMAKE_BINARY_DIR}/package/qxzertaQORConfig.cmake INSTALL_DESTINATION ${qx_package_dir}
  PATH_VARS CMAKE_INSTALL_LIBDIR CMAKE_INSTALL_INCLUDEDIR)
write_basic_package_version_file(${CMAKE_BINARY_DIR}/package/qxzertaQORConfigVersion.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_BINARY_DIR}/package/qxzertaQORConfig.cmake
              ${CMAKE_BINARY_DIR}/package/qxzertaQORConfigVersion.cmake
        DESTINATION ${qx_package_dir})

# What a link that names every library itself (pkg-config --static) needs besides the module:
# the stand-ins it loads from beside itself, libb64, which has no pkg-config file of its own
# to name in Requires.private, and the C++ runtime.
set(qx_pc_libs_private "")
foreach(lib ${qx_stand_ins} b64 stdc++)
  string(APPEND qx_pc_libs_private " -l${lib}")
endforeach()
string(STRIP "${qx_pc_libs_private}" qx_pc_libs_private)

set(qx_pc_file ${CMAKE_BINARY_DIR}/package/qxzertaQOR.pc)
install(CODE "
  set(QX_PC_LIBS_PRIVATE \"${qx_pc_libs_private}\")
  set(QX_VERSION \"${PROJECT_VERSION}\")
  set(QX_LIBDIR \"${CMAKE_INSTALL_LIBDIR}\")
  set(QX_INCLUDEDIR \"${CMAKE_INSTALL_INCLUDEDIR}\")
  set(QX_PC_IN \"${PROJECT_SOURCE_DIR}/cmake/package/qxzertaQOR.pc.in\")
  set(QX_PC_OUT \"${qx_pc_file}\")")
install(SCRIPT cmake/package/writePkgConfig.cmake)
install(FILES ${qx_pc_file} DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
